#pragma once

#include <QString>
#include <optional>
#include <vector>

namespace vorn {

class FlexGrid;
class SequentialFiles;

// The matrix as the native database file holds it: identifiers and data cells, without the
// grid's corner cell.
struct NativeMatrix {
    int records = 0;
    int fields = 0;
    std::vector<QString> recordIds;  // record 1 first
    std::vector<QString> fieldIds;   // field 1 first
    std::vector<QString> cells;      // record by record: record 1 fields 1..F, then record 2 ...

    QString& cell(int record, int field) {
        return cells[static_cast<std::size_t>(record - 1) * static_cast<std::size_t>(fields) +
                     static_cast<std::size_t>(field - 1)];
    }
};

// The file number each direction uses.
inline constexpr int kNativeInputFile = 1;
inline constexpr int kNativeOutputFile = 2;

// Reads a native database file through file number 1 and closes all files. Nothing when the
// file cannot be read or is not one: counts that are not plain non-negative numbers, that claim
// more items than the file has bytes, a matrix larger than a grid holds, or a file that ends
// before the last cell.
std::optional<NativeMatrix> readNativeMatrix(SequentialFiles& files, const QString& path);

// Writes the grid as a native database file through file number 2 and commits it over path.
// Throws FileError; the file that was at path then stays as it was.
void writeNativeMatrix(SequentialFiles& files, const FlexGrid& grid, const QString& path);

}  // namespace vorn
