#pragma once

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

#include "workspace/text_matrix.h"

namespace vorn::cli {

// A matrix read for the command line: row 0 the field identifiers, column 0 the record
// identifiers, as in the console.
struct DataFile {
    TextMatrix matrix;

    int records() const { return matrix.rows() - 1; }
    int fields() const { return matrix.cols() - 1; }
    QString fieldId(int field) const { return matrix.at(0, field); }
};

// Fields named on a command line: each an identifier (exactly as written) or else a number
// counted from 1; the first column, which holds the record identifiers, by its heading only. When
// an input is read for them, only they are kept, in the order named, so a command on one field of a
// wide file holds one column.
struct FieldPick {
    QStringList names;
    // After the read: why the names do not pick fields (a name that is no field, a field named
    // twice); the input itself was fine.
    QString problem;

    // The columns of a first line (column 0 the record identifiers) the names pick, after a -1
    // that stands for an empty column 0 (the identifiers are not kept); nothing after setting
    // `problem`.
    std::optional<std::vector<int>> columnsIn(const QStringList& firstLine);
};

// Reads every kind of input the windows read, told apart by content, never by name: a tabrix
// database file, delimited text (what spreadsheets and scripts write, or tabrix's own export), a
// workbook (FILE.xlsx[:SHEET], the first sheet by default) and an Access table
// (FILE.mdb[:TABLE], "Orders" by default). "-" is standard input. An input that is not a regular
// file (a pipe, a device) is read with the same limits as a file, never without end.
//
// With `pick`, only the picked fields are kept (and when they do not name fields, nothing comes
// back and pick->problem says why). On failure `problem` says why, for a message after the
// input's name.
std::optional<DataFile> readDataFile(const QString& source, QString& problem,
                                     FieldPick* pick = nullptr);

}  // namespace vorn::cli
