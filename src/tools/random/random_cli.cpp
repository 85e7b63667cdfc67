/*
 * Runs the random sets command line. It requires the five named options and no positional words,
 * and reads each as a number in the order sets, numbers, low, high, seed. It refuses requests
 * whose S × N exceeds a grid's capacity, then draws the sets with a new UniformSequence. The sets
 * are printed one tab-separated line each, or as a single JSON object.
 */
#include "tools/random/random_cli.h"

#include <QJsonArray>
#include <QTextStream>

#include "tools/random/random_sets.h"
#include "tools/tool_cli.h"
#include "workspace/flex_grid.h"
#include "workspace/number_text.h"
#include "workspace/uniform_sequence.h"

namespace vorn {

int runRandomCommand(const QStringList& arguments, QTextStream& out, QTextStream& err) {
    const QStringList names{QStringLiteral("sets"), QStringLiteral("numbers"),
                            QStringLiteral("low"), QStringLiteral("high"), QStringLiteral("seed")};
    const std::optional<ToolArguments> args = parseToolArguments(arguments, names);
    // Any positional word, or an option count other than the five names, is a misuse rather than a
    // failure.
    if (!args || !args->positional.isEmpty() || args->options.size() != names.size()) {
        return kCliMisused;
    }
    std::vector<double> values;
    for (const QString& name : names) {
        const std::optional<double> value = args->number(name);
        if (!value) {
            err << QStringLiteral("--%1 must be a number.").arg(name) << Qt::endl;
            return kCliFailed;
        }
        values.push_back(*value);
    }
    // The values come in the order of `names`, which is the field order of RandomRequest.
    const RandomRequest request{values[0], values[1], values[2], values[3], values[4]};
    // As many numbers as a grid holds, so the output stays within what can be loaded again.
    if (request.sets * request.numbers > static_cast<double>(FlexGrid::kMaxCells)) {
        err << "That many numbers do not fit a matrix." << Qt::endl;
        return kCliFailed;
    }
    // A fresh sequence for each run, not the session's RandomSequence that the window uses.
    UniformSequence sequence;
    const std::optional<RandomSets> sets = drawRandomSets(request, sequence);
    if (!sets) {
        err << "Input error detected - Correct and Continue" << Qt::endl;
        return kCliFailed;
    }
    QJsonArray rows;
    for (const std::vector<double>& set : *sets) {
        QStringList texts;
        QJsonArray row;
        for (double number : set) {
            texts << plainNumberText(number);
            row.append(number);
        }
        // In JSON mode the rows are only collected, so one object holding every set is written
        // after the loop.
        if (args->json) {
            rows.append(row);
        } else {
            out << texts.join(QLatin1Char('\t')) << Qt::endl;
        }
    }
    if (args->json) {
        writeJson(out, {{QStringLiteral("sets"), rows}});
    }
    return kCliDone;
}

}  // namespace vorn
