#pragma once

#include <QString>
#include <QStringList>
#include <optional>

#include "workspace/text_matrix.h"

namespace vorn::stats {

// A matrix read from a file for the command line: row 0 the field identifiers, column 0 the
// record identifiers, as in the console.
struct DataFile {
    TextMatrix matrix;

    int records() const { return matrix.rows() - 1; }
    int fields() const { return matrix.cols() - 1; }
    QString fieldId(int field) const { return matrix.at(0, field); }
    // The cells of records 1..R of a field (1-based).
    QStringList column(int field) const;
    // A field given by its identifier (exactly as written) or else by its 1-based number;
    // nothing when neither names a field.
    std::optional<int> findField(const QString& name) const;
};

// Reads a native database file or a delimited text file in the importer's read form, told apart
// by their content: a native file starts with two lines of bare digits (the record and field
// counts), followed by quoted items. Neither form's size limits of the windows apply. On failure
// `problem` says why, for a message after the file's name.
std::optional<DataFile> readDataFile(const QString& path, QString& problem);

}  // namespace vorn::stats
