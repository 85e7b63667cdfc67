/*
 * Runs the prime sets from the command line. --sets, --numbers and --start must all be given, with
 * no positional arguments, or the misuse code is returned. The values go straight to primeSets,
 * with no grid-size check and no lowering of the entries. Errors print the window's messages to
 * the error stream. Each row is written as one tab-separated line, or with --json all rows are
 * collected into one object under "sets".
 */
#include "tools/primes/primes_cli.h"

#include <QJsonArray>
#include <QTextStream>

#include "tools/primes/prime_sets.h"
#include "tools/tool_cli.h"
#include "tools/whole_number.h"

namespace vorn {

int runPrimesCommand(const QStringList& arguments, QTextStream& out, QTextStream& err) {
    const QStringList names{QStringLiteral("sets"), QStringLiteral("numbers"),
                            QStringLiteral("start")};
    const std::optional<ToolArguments> args = parseToolArguments(arguments, names);
    // The count must equal three, so one missing option counts as misuse.
    if (!args || !args->positional.isEmpty() || args->options.size() != names.size()) {
        return kCliMisused;
    }
    const std::optional<qint64> sets = toWholeNumber(args->options.value(names[0]));
    const std::optional<qint64> numbers = toWholeNumber(args->options.value(names[1]));
    const std::optional<qint64> start = toWholeNumber(args->options.value(names[2]));
    if (!sets || !numbers || !start) {
        err << "Input error detected - Correct and Continue" << Qt::endl;
        return kCliFailed;
    }
    const PrimeSets result = primeSets(*sets, *numbers, *start);
    if (result.status != PrimeStatus::Ok) {
        err << (result.status == PrimeStatus::TooMany
                    ? QStringLiteral(" Requested number of primes exceeds 300000")
                    : QStringLiteral("Input error detected - Correct and Continue"))
            << Qt::endl;
        return kCliFailed;
    }
    QJsonArray rows;
    for (const std::vector<qint64>& primes : result.rows) {
        QStringList texts;
        QJsonArray row;
        for (qint64 p : primes) {
            texts << QString::number(p);
            // A double holds every integer up to 2^53 exactly, far above any prime a
            // 3,000,000-entry list can reach.
            row.append(static_cast<double>(p));
        }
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
