/*
 * Reads the fields a command names from its input and runs per-field work over them. readFields
 * hands the names to readDataFile as a FieldPick, so the matrix comes back holding only the picked
 * columns, in the order named. It then copies their identifiers from row 0 into `fields`.
 * readNamedFields takes the first argument as the file and the rest as names, and also insists on
 * at least one record. runOnEachField gathers each field's JSON object and plain lines and writes
 * nothing until every field has succeeded.
 */
#include "cli/field_input.h"

#include <QJsonArray>
#include <QTextStream>

#include "cli/command.h"
#include "cli/exit_status.h"
#include "workspace/number_text.h"

namespace vorn::cli {

// One ColumnCells per named field, in the order named; empty when no field was named.
std::vector<stats::ColumnCells> FieldInput::allCells() const {
    std::vector<stats::ColumnCells> columns;
    for (int field = 0; field < count(); ++field) {
        columns.push_back(cells(field));
    }
    return columns;
}

// Stops at the first cell readNumber rejects, so `problem` names only that cell. Cell index r is
// record r + 1: if the third cell holds "abc", the record is 3 and the text is "abc".
std::optional<std::vector<double>> FieldInput::numbers(int field,
                                                       stats::DataProblem& problem) const {
    const stats::ColumnCells column = cells(field);
    std::vector<double> values;
    values.reserve(static_cast<std::size_t>(column.size()));
    for (qsizetype r = 0; r < column.size(); ++r) {
        const QString text = column[r];
        const std::optional<double> value = readNumber(text);
        if (!value) {
            problem = stats::DataProblem::of(stats::DataProblem::Kind::NotANumber, field);
            problem.record = static_cast<int>(r + 1);
            problem.text = text;
            return std::nullopt;
        }
        values.push_back(*value);
    }
    return values;
}

// The field list is passed so the message can name the field by its identifier, not its position;
// the status is whatever the invocation's failed gives.
int FieldInput::badData(Invocation& invocation, const stats::DataProblem& problem) const {
    return invocation.failed(fileName, stats::describeProblem(problem, fields));
}

std::optional<FieldInput> readFields(Invocation& invocation, const QString& source,
                                     const QStringList& names) {
    QString problem;
    FieldPick pick{names, {}};
    std::optional<DataFile> file = readDataFile(source, problem, &pick);
    // The reader tells a bad input before the names are looked for, so a name is misuse only in
    // an input that was read.
    if (!file && !problem.isEmpty()) {
        invocation.failed(source, problem);
        return std::nullopt;
    }
    // No matrix and no read problem means the input was fine but the names picked nothing;
    // pick.problem says why, reported as "SOURCE: reason" misuse.
    if (!file) {
        invocation.misused(QStringLiteral("%1: %2").arg(source, pick.problem));
        return std::nullopt;
    }
    // The picked matrix keeps the named order, so fieldId(1..fields()) lines up with `names` and
    // with cells(0..count()-1).
    FieldInput input{source, std::move(*file), {}};
    for (int column = 1; column <= input.file.fields(); ++column) {
        input.fields << input.file.fieldId(column);
    }
    return input;
}

// A file holding only its heading row gives records() == 0 and is turned into a NoRecords bad-data
// failure here, not left to each command.
std::optional<FieldInput> readNamedFields(Invocation& invocation) {
    std::optional<FieldInput> input =
        readFields(invocation, invocation.arguments().front(), invocation.arguments().mid(1));
    if (input && input->file.records() == 0) {
        input->badData(invocation, stats::DataProblem::of(stats::DataProblem::Kind::NoRecords));
        return std::nullopt;
    }
    return input;
}

// Plain lines pile up in `plain` through the QTextStream; a run that gives nothing ends the
// command with the invocation's status before anything reaches out.
int runOnEachField(Invocation& invocation, const QString& listKey, const FieldRun& run) {
    const std::optional<FieldInput> input = readNamedFields(invocation);
    if (!input) {
        return invocation.status();
    }
    QJsonArray objects;
    QString plain;
    QTextStream text(&plain);
    for (int field = 0; field < input->count(); ++field) {
        const std::optional<QJsonObject> object = run(*input, field, text);
        if (!object) {
            return invocation.status();
        }
        objects.append(*object);
    }
    if (invocation.json()) {
        invocation.writeJson({{listKey, objects}});
    } else {
        // The stream buffers, so it must be flushed before `plain` is read or its last lines would
        // be missing.
        text.flush();
        invocation.out << plain;
    }
    return kDone;
}

}  // namespace vorn::cli

namespace vorn::cli {

QString fileAndFieldsHelp() {
    return QStringLiteral(
        "\nFILE is a tabrix database, delimited text, FILE.xlsx|.ods|.xls[:SHEET] or\n"
        "FILE.mdb[:TABLE], told apart by content; - reads standard input. FIELD is a field\n"
        "identifier as written, or a field number counted from 1.\n");
}

}  // namespace vorn::cli
