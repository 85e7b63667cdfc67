#pragma once

#include <QJsonObject>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <vector>

#include "cli/data_file.h"
#include "tools/numeric/column_cells.h"
#include "tools/numeric/data_problem.h"

class QTextStream;

namespace vorn::cli {

class Invocation;

// The fields a command names, read from its input: only they are kept, in the order named.
struct FieldInput {
    QString fileName;
    DataFile file;
    QStringList fields;  // their identifiers, as the file gives them

    int count() const { return static_cast<int>(fields.size()); }
    // Field i (0-based, in the order named): its records 1..n.
    stats::ColumnCells cells(int field) const { return {file.matrix, field + 1}; }
    std::vector<stats::ColumnCells> allCells() const;
    // Every record of field i as a number; nothing after setting `problem` for the first one that
    // is not.
    std::optional<std::vector<double>> numbers(int field, stats::DataProblem& problem) const;

    // "FILE: field "X", record 3: "abc" is not a number"; answers kBadData.
    int badData(Invocation& invocation, const stats::DataProblem& problem) const;
};

// The one way every command finds its fields: each name an identifier exactly as written, else a
// number counted from 1 (tools' first column, the record identifiers, by its heading only). A
// name that is no field is misuse; an input that cannot be read is bad data. Nothing after telling
// the invocation's err.
std::optional<FieldInput> readFields(Invocation& invocation, const QString& source,
                                     const QStringList& names);
// The same for a command called "FILE FIELD...", which needs at least one record.
std::optional<FieldInput> readNamedFields(Invocation& invocation);

// What a command that treats each field alone does with one: gives its JSON object and writes
// its plain lines to `plain`, or gives nothing after telling the invocation why.
using FieldRun = std::function<std::optional<QJsonObject>(const FieldInput& input, int field,
                                                          QTextStream& plain)>;

// Runs a "FILE FIELD..." command field by field; the JSON form is {listKey: [one object for each
// field]}. Nothing is written until every field is done, so a failure leaves no partial output.
int runOnEachField(Invocation& invocation, const QString& listKey, const FieldRun& run);

}  // namespace vorn::cli

namespace vorn::cli {

// The help's lines on FILE and FIELD, the same for every command that reads fields.
QString fileAndFieldsHelp();

}  // namespace vorn::cli
