/*
 * Runs the corr command. It reads the named fields, passes all their cells to stats::correlate,
 * and prints Pearson's r for every pair as a starred text matrix or as one JSON object.
 * runCorrelation owns the flow: a failed read returns the recorded status, and a problem found by
 * the analysis is reported against the file. writeCorrelation marks significance from the p matrix
 * and notes when too few records leave no degrees of freedom.
 */
#include <QTextStream>

#include "cli/command.h"
#include "cli/commands.h"
#include "cli/exit_status.h"
#include "cli/field_input.h"
#include "cli/json_output.h"
#include "cli/text_layout.h"
#include "tools/correlation/correlation_format.h"
#include "tools/correlation/correlation_matrix.h"

namespace vorn::cli {

namespace {

// A k x k matrix becomes a JSON list of rows, each a list of numbers, in field order.
QJsonArray matrixJson(const std::vector<std::vector<double>>& m) {
    return jsonArray(m, [](const std::vector<double>& row) {
        return jsonArray(row, [](double v) { return jsonNumber(v); });
    });
}

void writeCorrelation(QTextStream& out, const FieldInput& input,
                      const stats::CorrelationResult& r) {
    out << "Pearson r (" << input.fileName << ", " << r.n << " records, df " << r.df << ")\n";
    // Header row: an empty corner cell, then the field names.
    std::vector<QStringList> rows{QStringList{QString()} + input.fields};
    for (std::size_t a = 0; a < r.r.size(); ++a) {
        QStringList row{input.fields[static_cast<qsizetype>(a)]};
        for (std::size_t b = 0; b < r.r.size(); ++b) {
            const double p = r.p[a][b];
            // Marks come from p: 0.03 gets one star and 0.004 two, while the diagonal and any p
            // above .05 or NaN get two spaces, so the columns stay aligned.
            const QString mark = a == b || !(p <= 0.05) ? QStringLiteral("  ")
                                 : p <= 0.01            ? QStringLiteral("**")
                                                        : QStringLiteral("* ");
            row << stats::correlationText(r.r[a][b]) + mark;
        }
        rows.push_back(row);
    }
    writeTable(out, rows);
    // df is records minus two, so two records give df 0 and no critical values are shown.
    if (r.df >= 1) {
        out << "  critical |r|: " << stats::correlationText(r.critical95) << " at 95% (*), "
            << stats::correlationText(r.critical99) << " at 99% (**)\n\n";
    } else {
        out << "  two records leave no degrees of freedom: significance cannot be judged\n\n";
    }
}

int runCorrelation(Invocation& invocation) {
    const std::optional<FieldInput> input = readNamedFields(invocation);
    if (!input) {
        return invocation.status();
    }
    const stats::CorrelationOutcome outcome = stats::correlate({input->fields, input->allCells()});
    if (outcome.problem) {
        return input->badData(invocation, *outcome.problem);
    }
    const stats::CorrelationResult& r = outcome.result;
    // The text form returns here; otherwise the JSON object carries n, df, both matrices and the
    // critical values.
    if (!invocation.json()) {
        writeCorrelation(invocation.out, *input, r);
        return kDone;
    }
    invocation.writeJson({{QStringLiteral("fields"), jsonStrings(input->fields)},
                          {QStringLiteral("n"), r.n},
                          {QStringLiteral("df"), r.df},
                          {QStringLiteral("r"), matrixJson(r.r)},
                          {QStringLiteral("p"), matrixJson(r.p)},
                          {QStringLiteral("critical95"), jsonNumber(r.critical95)},
                          {QStringLiteral("critical99"), jsonNumber(r.critical99)}});
    return kDone;
}

}  // namespace

// Needs the file and at least two fields; there is no upper bound.
const CommandSpec& corrCommand() {
    static const CommandSpec command{
        QStringLiteral("corr"),
        QStringLiteral("FILE FIELD FIELD..."),
        QStringLiteral("Pearson's r for every pair of the fields"),
        QStringLiteral(
            "The correlation matrix of the FIELDs, judged at df = records - 2: * marks |r|\n"
            "beyond the 95% critical value, ** beyond the 99% one.\n") +
            fileAndFieldsHelp() +
            QStringLiteral(
                "\nJSON: fields (the identifiers), n, df, r and p (k x k lists of lists; p the\n"
                "two-tailed probability, 0 on the diagonal), critical95, critical99.\n"),
        {},
        3,
        CommandSpec::kAnyNumber,
        runCorrelation};
    return command;
}

}  // namespace vorn::cli
