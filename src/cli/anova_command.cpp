/*
 * Runs the one-way ANOVA command. It reads the named fields of a file, hands all their cells to
 * stats::oneWayAnova, and prints the outcome either as one JSON object or as three text tables.
 * runAnova is the function that anovaCommand's spec registers. A failed read or a problem found in
 * the data ends it with the status the Invocation recorded. The text form shows each group's size
 * and mean, the variance table, one HSD line or a note, and the table of pairs; the JSON form
 * carries the same numbers under the keys the help lists.
 */
#include <QTextStream>
#include <algorithm>

#include "cli/command.h"
#include "cli/commands.h"
#include "cli/exit_status.h"
#include "cli/field_input.h"
#include "cli/json_output.h"
#include "cli/text_layout.h"
#include "tools/anova/anova_format.h"
#include "tools/anova/one_way_anova.h"

namespace vorn::cli {

namespace {

// The keys follow the JSON section of the command's help; n and the degrees of freedom go in as
// plain integers, every other figure through jsonNumber.
QJsonObject anovaJson(const FieldInput& input, const stats::AnovaResult& r) {
    return {{QStringLiteral("fields"), jsonStrings(input.fields)},
            {QStringLiteral("n"), jsonArray(r.n, [](int n) { return n; })},
            {QStringLiteral("mean"), jsonArray(r.mean, [](double m) { return jsonNumber(m); })},
            {QStringLiteral("ss_between"), jsonNumber(r.ssBetween)},
            {QStringLiteral("ss_within"), jsonNumber(r.ssWithin)},
            {QStringLiteral("df_between"), r.dfBetween},
            {QStringLiteral("df_within"), r.dfWithin},
            {QStringLiteral("ms_between"), jsonNumber(r.msBetween)},
            {QStringLiteral("ms_within"), jsonNumber(r.msWithin)},
            {QStringLiteral("f"), jsonNumber(r.f)},
            {QStringLiteral("p"), jsonNumber(r.p)},
            {QStringLiteral("q05"), jsonNumber(r.q05)},
            {QStringLiteral("q01"), jsonNumber(r.q01)},
            {QStringLiteral("pairs"), jsonArray(r.pairs, [](const stats::AnovaPair& p) {
                 // Pairs are 0-based in the result; adding one gives the 1-based field positions
                 // the help promises, so groups 0 and 2 come out as a=1, b=3.
                 return QJsonObject{{QStringLiteral("a"), p.a + 1},
                                    {QStringLiteral("b"), p.b + 1},
                                    {QStringLiteral("diff"), jsonNumber(p.diff)},
                                    {QStringLiteral("hsd05"), jsonNumber(p.hsd05)},
                                    {QStringLiteral("hsd01"), jsonNumber(p.hsd01)},
                                    {QStringLiteral("p"), jsonNumber(p.p)}};
             })}};
}

void writeAnova(QTextStream& out, const FieldInput& input, const stats::AnovaResult& r) {
    using namespace stats;
    out << "One-way ANOVA (" << input.fileName << ")\n";
    std::vector<QStringList> rows{
        {QStringLiteral("Variable"), QStringLiteral("N"), QStringLiteral("Mean")}};
    // r.n and r.mean hold one entry per group in the order of input.fields, so index g names its
    // own field.
    for (std::size_t g = 0; g < r.n.size(); ++g) {
        rows.push_back({input.fields[static_cast<qsizetype>(g)], QString::number(r.n[g]),
                        anovaMeanText(r.mean[g])});
    }
    writeTable(out, rows);
    out << '\n';
    // The Within Groups row has four cells against six headings: it has no F or Alpha entry.
    writeTable(out,
               {{QStringLiteral("Source of Variance"), QStringLiteral("SS"), QStringLiteral("df"),
                 QStringLiteral("MS"), QStringLiteral("F"), QStringLiteral("Alpha")},
                {QStringLiteral("Between Groups"), anovaSumOfSquaresText(r.ssBetween),
                 anovaDegreesText(r.dfBetween), anovaMeanSquareText(r.msBetween), anovaFText(r.f),
                 anovaProbabilityText(r.p)},
                {QStringLiteral("Within Groups"), anovaSumOfSquaresText(r.ssWithin),
                 anovaDegreesText(r.dfWithin), anovaMeanSquareText(r.msWithin)}});
    // One HSD holds for every pair only when the groups are equal in size; otherwise each pair
    // has its own (Tukey-Kramer), and one figure here would contradict the table below.
    if (std::adjacent_find(r.n.begin(), r.n.end(), std::not_equal_to<>()) == r.n.end()) {
        // Reached when adjacent_find finds no two neighbouring sizes that differ: n = {5, 5, 5}
        // prints the HSDs, while {5, 6, 5} takes the note below.
        out << "\n  HSD(.05)=" << anovaDifferenceText(r.hsd05)
            << "   HSD(.01)=" << anovaDifferenceText(r.hsd01) << '\n';
    } else {
        out << "\n  The groups differ in size: each pair has its own HSD (Tukey-Kramer).\n";
    }
    // rows is reused for the pair table, replacing the group rows already written.
    rows = {{QStringLiteral("Pair"), QStringLiteral("Difference"), QStringLiteral("HSD(.05)"),
             QStringLiteral("HSD(.01)"), QStringLiteral("Tukey p")}};
    for (const AnovaPair& p : r.pairs) {
        // Unlike the JSON form, the labels use the 0-based a and b directly as indexes into the
        // field names.
        rows.push_back({input.fields[p.a] + QStringLiteral(" - ") + input.fields[p.b],
                        anovaDifferenceText(p.diff), anovaDifferenceText(p.hsd05),
                        anovaDifferenceText(p.hsd01), anovaProbabilityText(p.p)});
    }
    writeTable(out, rows);
    out << '\n';
}

// readNamedFields has already reported any trouble, so its status is passed on unchanged.
int runAnova(Invocation& invocation) {
    const std::optional<FieldInput> input = readNamedFields(invocation);
    if (!input) {
        return invocation.status();
    }
    const stats::AnovaOutcome outcome =
        stats::oneWayAnova({input->fields, input->allCells(), true});
    // A problem found by the analysis is reported against the input and ends the command with the
    // status badData answers.
    if (outcome.problem) {
        return input->badData(invocation, *outcome.problem);
    }
    if (invocation.json()) {
        invocation.writeJson(anovaJson(*input, outcome.result));
    } else {
        writeAnova(invocation.out, *input, outcome.result);
    }
    return kDone;
}

}  // namespace

// Built once on first call and kept; at least three arguments (the file and two fields) and no
// upper bound.
const CommandSpec& anovaCommand() {
    static const CommandSpec command{
        QStringLiteral("anova"),
        QStringLiteral("FILE FIELD FIELD..."),
        QStringLiteral("one-way ANOVA with Tukey's HSD"),
        QStringLiteral(
            "One group per FIELD (two or more; a group's values end at its first empty cell):\n"
            "sums of squares, F and its probability, Tukey's HSD at .05 and .01 (Tukey-Kramer\n"
            "for each pair when the groups differ in size).\n") +
            fileAndFieldsHelp() +
            QStringLiteral(
                "\nJSON: fields, n, mean (lists, one entry for each FIELD), ss_between, "
                "ss_within,\n"
                "df_between, df_within, ms_between, ms_within, f, p, q05, q01 (the studentized\n"
                "range's critical values) and pairs, a list of {a, b, diff, hsd05, hsd01, p} with\n"
                "a < b the 1-based positions of the fields as given and p the Tukey-adjusted\n"
                "probability of the pair.\n"),
        {},
        3,
        CommandSpec::kAnyNumber,
        runAnova};
    return command;
}

}  // namespace vorn::cli
