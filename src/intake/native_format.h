#pragma once

#include <QByteArrayView>
#include <QString>
#include <optional>

#include "workspace/progress_report.h"
#include "workspace/text_matrix.h"

namespace vorn {

class FlexGrid;
class SequentialFiles;

// The matrix as the native database file holds it, laid out as the grid shows it: record
// identifiers in column 0, field identifiers in row 0, data cells below and right of them, the
// corner cell empty.
struct NativeMatrix {
    int records = 0;
    int fields = 0;
    TextMatrix texts;  // (records + 1) x (fields + 1)

    QString recordId(int record) const { return texts.at(record, 0); }
    QString fieldId(int field) const { return texts.at(0, field); }
    QString cell(int record, int field) const { return texts.at(record, field); }
};

// Whether the first bytes of a file are those of a native database file: two lines of bare
// digits (the record and the field count), then a quoted item or nothing more. A column of
// numbers in delimited text has a third line of digits, so it is not taken for one.
bool looksLikeNativeFile(QByteArrayView head);

// The file number each direction uses.
inline constexpr int kNativeInputFile = 1;
inline constexpr int kNativeOutputFile = 2;

// Reads a native database file through file number 1 and closes all files. Nothing when the
// file cannot be read or is not one: counts that are not plain non-negative numbers, that claim
// more items than the file has bytes, a matrix larger than a grid holds, or a file that ends
// before the last cell.
//
// The file is read a piece at a time straight into the compact texts, and reading stops at the
// last cell the counts call for: bytes after it are never read and play no part (they were
// never part of the matrix; a file with a long tail of anything loads as fast as without it).
// The records read are the steps of the progress.
std::optional<NativeMatrix> readNativeMatrix(SequentialFiles& files, const QString& path,
                                             ProgressReport progress = {});

// Writes the grid as a native database file through file number 2 and commits it over path.
// Throws FileError; the file that was at path then stays as it was. The records written are the
// steps of the progress.
void writeNativeMatrix(SequentialFiles& files, const FlexGrid& grid, const QString& path,
                       ProgressReport progress = {});

}  // namespace vorn
