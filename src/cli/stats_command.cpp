/*
 * Runs the stats command: for each named field of a file, summarize computes the summary measures.
 * The result is written both as a captioned plain block and as a JSON object. runOnEachField
 * drives the loop, giving the callback the read input, the field index and a plain stream. The
 * objects the callback returns are gathered under "summaries", and nullopt marks a field whose
 * data was refused.
 */
#include <QJsonArray>
#include <QTextStream>

#include "cli/command.h"
#include "cli/commands.h"
#include "cli/exit_status.h"
#include "cli/field_input.h"
#include "cli/json_output.h"
#include "cli/text_layout.h"
#include "tools/summary/summary_format.h"
#include "tools/summary/summary_statistics.h"

namespace vorn::cli {

namespace {

// The key names are the JSON contract listed in the help. Every measure goes through jsonNumber,
// so one that cannot be computed comes out as null. n is written as it is.
QJsonObject summaryJson(const QString& field, const stats::SummaryResult& r) {
    return {{QStringLiteral("field"), field},
            {QStringLiteral("n"), r.n},
            {QStringLiteral("mean"), jsonNumber(r.mean)},
            {QStringLiteral("geomean"), jsonNumber(r.geometricMean)},
            {QStringLiteral("harmean"), jsonNumber(r.harmonicMean)},
            {QStringLiteral("median"), jsonNumber(r.median)},
            {QStringLiteral("variance"), jsonNumber(r.variance)},
            {QStringLiteral("sd"), jsonNumber(r.sd)},
            {QStringLiteral("probable_error"), jsonNumber(r.probableError)},
            {QStringLiteral("min"), jsonNumber(r.min)},
            {QStringLiteral("max"), jsonNumber(r.max)},
            {QStringLiteral("range"), jsonNumber(r.range)},
            {QStringLiteral("pearson_skew"), jsonNumber(r.pearsonSkewness)},
            {QStringLiteral("m3"), jsonNumber(r.m3)},
            {QStringLiteral("m4"), jsonNumber(r.m4)},
            {QStringLiteral("skew_std"), jsonNumber(r.skewness)},
            {QStringLiteral("kurt_std"), jsonNumber(r.kurtosis)}};
}

// Captions from summaryFigures are trimmed because writeCaptioned does its own padding to line up
// the values. An empty figure text is shown as "-" so no value column is left blank.
void writeSummary(QTextStream& out, const FieldInput& input, const QString& field,
                  const stats::SummaryResult& r) {
    out << "Summary statistics of \"" << field << "\" (" << input.fileName << ")\n";
    std::vector<std::pair<QString, QString>> rows;
    for (const stats::SummaryFigure& figure : stats::summaryFigures(r)) {
        rows.emplace_back(figure.caption.trimmed(),
                          figure.text.isEmpty() ? QStringLiteral("-") : figure.text);
    }
    writeCaptioned(out, rows);
    // The blank line keeps successive fields' blocks apart.
    out << '\n';
}

int runStats(Invocation& invocation) {
    return runOnEachField(invocation, QStringLiteral("summaries"),
                          [&invocation](const FieldInput& input, int field,
                                        QTextStream& plain) -> std::optional<QJsonObject> {
                              // summarize gets the field's name and its cells as one input; the
                              // false flag is fixed for this command.
                              const stats::SummaryOutcome outcome = stats::summarize(
                                  {input.fields[field], input.cells(field)}, false);
                              // The problem comes back without a field index, so the index is set
                              // on a copy before badData reports it. The field then contributes no
                              // JSON object.
                              if (outcome.problem) {
                                  stats::DataProblem problem = *outcome.problem;
                                  problem.field = field;
                                  input.badData(invocation, problem);
                                  return std::nullopt;
                              }
                              // Each good field yields both forms; the plain stream and the
                              // returned object are left to runOnEachField to use.
                              writeSummary(plain, input, input.fields[field], outcome.result);
                              return summaryJson(input.fields[field], outcome.result);
                          });
}

}  // namespace

// Needs at least two arguments, the file and one field, with no upper bound. The sixteen measures
// the help promises match the sixteen keys after "field" in summaryJson.
const CommandSpec& statsCommand() {
    static const CommandSpec command{
        QStringLiteral("stats"),
        QStringLiteral("FILE FIELD..."),
        QStringLiteral("summary statistics of each field"),
        QStringLiteral(
            "The sixteen measures of the summary statistics window for each FIELD, shown as the\n"
            "window shows them; every record of a field must hold a number.\n") +
            fileAndFieldsHelp() +
            QStringLiteral(
                "\nJSON: {\"summaries\": [...]}, one object for each FIELD in the order given, "
                "with\n"
                "the keys field, n, mean, geomean, harmean, median, variance, sd, probable_error,\n"
                "min, max, range, pearson_skew, m3, m4, skew_std, kurt_std (null where a measure\n"
                "cannot be computed).\n"),
        {},
        2,
        CommandSpec::kAnyNumber,
        runStats};
    return command;
}

}  // namespace vorn::cli
