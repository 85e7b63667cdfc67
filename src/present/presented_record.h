#pragma once

#include <QString>
#include <QStringList>
#include <limits>

#include "workspace/flex_grid.h"
#include "workspace/workspace.h"

namespace vorn {

// What the record presentation window shows, read from PresentRow, the mark and the grid without
// moving the grid's current cell.
struct PresentedRecord {
    QStringList fieldIds;    // row 0, fields 1 .. Cols-1 (item i-1 = field i)
    bool hasRecord = false;  // PresentRow names a row of the grid
    QStringList values;      // the presented row, fields 1 .. Cols-1; empty without a record
    QString markedValue;     // the presented row in the marked field; empty when either is gone
    bool matrixHasRecords = false;
};

PresentedRecord presentedRecord(const Workspace& ws, const FlexGrid& grid);

inline bool gridHasRow(const FlexGrid& grid, long long row) {
    return row >= 0 && row < grid.rows();
}

inline bool gridHasCol(const FlexGrid& grid, long long col) {
    return col >= 0 && col < grid.cols();
}

// Stores a row in PresentRow. A row the variable cannot hold is stored as a value no grid has,
// so a narrow PresentRow can never silently present (and let the user change) another record.
inline void storePresentRow(Workspace& ws, long long row) {
    using Stored = decltype(ws.PresentRow);
    constexpr long long lowest = std::numeric_limits<Stored>::min();
    constexpr long long highest = std::numeric_limits<Stored>::max();
    ws.PresentRow = static_cast<Stored>(row < lowest || row > highest ? lowest : row);
}

}  // namespace vorn
