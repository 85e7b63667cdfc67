/*
 * Writes sets of numbers either as JSON, a "sets" array of arrays in which non-finite values
 * become null, or as one tab-separated line per set; an empty set gives an empty line.
 */
#include "cli/number_sets.h"

#include <QTextStream>

#include "cli/command.h"
#include "cli/json_output.h"
#include "workspace/number_text.h"

namespace vorn::cli {

void writeNumberSets(Invocation& invocation, const std::vector<std::vector<double>>& sets) {
    if (invocation.json()) {
        invocation.writeJson(
            {{QStringLiteral("sets"), jsonArray(sets, [](const std::vector<double>& set) {
                  return jsonArray(set, [](double v) { return jsonNumber(v); });
              })}});
        return;
    }
    for (const std::vector<double>& set : sets) {
        QStringList texts;
        for (double number : set) {
            texts << plainNumberText(number);
        }
        invocation.out << texts.join(QLatin1Char('\t')) << '\n';
    }
}

}  // namespace vorn::cli
