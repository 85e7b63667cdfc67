/*
 * Runs the ttest command. It reads the named fields of a file and has tTests compute per-field
 * counts, means and standard deviations, plus a pooled t for each pair. It then writes either one
 * JSON object or two plain tables. A data problem from tTests is reported through the input's
 * badData, and the run ends with its status.
 */
#include <QTextStream>

#include "cli/command.h"
#include "cli/commands.h"
#include "cli/exit_status.h"
#include "cli/field_input.h"
#include "cli/json_output.h"
#include "cli/text_layout.h"
#include "tools/ttest/ttest_format.h"
#include "tools/ttest/two_sample_t.h"
#include "workspace/number_text.h"

namespace vorn::cli {

namespace {

// The per-field figures are parallel lists in field order. mean and sd go through jsonNumber so
// that uncomputable values become null; n and df are written as they are.
QJsonObject tTestJson(const FieldInput& input, const stats::TTestResult& r) {
    using stats::TTestField;
    return {{QStringLiteral("fields"), jsonStrings(input.fields)},
            {QStringLiteral("n"), jsonArray(r.fields, [](const TTestField& f) { return f.n; })},
            {QStringLiteral("mean"),
             jsonArray(r.fields, [](const TTestField& f) { return jsonNumber(f.mean); })},
            {QStringLiteral("sd"),
             jsonArray(r.fields, [](const TTestField& f) { return jsonNumber(f.sd); })},
            {QStringLiteral("pairs"), jsonArray(r.pairs, [](const stats::TTestPair& p) {
                 // Pair indices are zero-based in the result and written 1-based, so the first two
                 // fields appear as a = 1, b = 2.
                 return QJsonObject{{QStringLiteral("a"), p.a + 1},
                                    {QStringLiteral("b"), p.b + 1},
                                    {QStringLiteral("t"), jsonNumber(p.t)},
                                    {QStringLiteral("df"), p.df},
                                    {QStringLiteral("p"), jsonNumber(p.p)}};
             })}};
}

void writeTTests(QTextStream& out, const FieldInput& input, const stats::TTestResult& r) {
    out << "Two-sample t-tests (" << input.fileName << ")\n";
    // First table: one row for each field result, named from input.fields at the same index.
    std::vector<QStringList> rows{{QStringLiteral("Variable"), QStringLiteral("N"),
                                   QStringLiteral("Mean"), QStringLiteral("Standard Deviation")}};
    for (std::size_t i = 0; i < r.fields.size(); ++i) {
        rows.push_back({input.fields[static_cast<qsizetype>(i)], QString::number(r.fields[i].n),
                        stats::tTestMeanText(r.fields[i].mean),
                        stats::tTestSdText(r.fields[i].sd)});
    }
    writeTable(out, rows);
    out << '\n';
    rows = {{QStringLiteral("Pair"), QStringLiteral("t-Computed"), QStringLiteral("df"),
             QStringLiteral("Alpha Computed")}};
    for (const stats::TTestPair& p : r.pairs) {
        // Pair rows are labelled with both field names, such as "x - y". t and p share one
        // formatter, while df is plain text.
        rows.push_back({input.fields[p.a] + QStringLiteral(" - ") + input.fields[p.b],
                        stats::tTestPairText(p.t), plainNumberText(p.df),
                        stats::tTestPairText(p.p)});
    }
    writeTable(out, rows);
    out << '\n';
}

int runTTests(Invocation& invocation) {
    const std::optional<FieldInput> input = readNamedFields(invocation);
    if (!input) {
        return invocation.status();
    }
    // All fields' cells go in together, because every pair needs both of its fields at once.
    const stats::TTestOutcome outcome = stats::tTests({input->fields, input->allCells()});
    if (outcome.problem) {
        // badData's return value becomes the exit status.
        return input->badData(invocation, *outcome.problem);
    }
    // Only one form is written: JSON when it is asked for, the two tables otherwise.
    if (invocation.json()) {
        invocation.writeJson(tTestJson(*input, outcome.result));
    } else {
        writeTTests(invocation.out, *input, outcome.result);
    }
    return kDone;
}

}  // namespace

// At least three arguments: the file and two fields, the fewest that make one pair.
const CommandSpec& ttestCommand() {
    static const CommandSpec command{
        QStringLiteral("ttest"),
        QStringLiteral("FILE FIELD FIELD..."),
        QStringLiteral("pooled two-sample t for every pair of the fields"),
        QStringLiteral(
            "For every pair of FIELDs the pooled Student t, its degrees of freedom and its\n"
            "two-tailed probability (alpha). A field's values end at its first empty cell.\n") +
            fileAndFieldsHelp() +
            QStringLiteral(
                "\nJSON: fields, n, mean, sd (lists, one entry for each FIELD) and pairs, a list "
                "of\n"
                "{a, b, t, df, p} with a < b the 1-based positions of the fields as given.\n"),
        {},
        3,
        CommandSpec::kAnyNumber,
        runTTests};
    return command;
}

}  // namespace vorn::cli
