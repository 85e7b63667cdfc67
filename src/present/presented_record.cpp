/*
 * Builds what the presentation window draws: the field identifiers from row 0, and the values and
 * marked cell of the PresentRow record when that row and column exist, reading texts only.
 */
#include "present/presented_record.h"

namespace vorn {

namespace {

// Column 0, the record identifier, is skipped, so item i-1 is field i.
QStringList rowTexts(const FlexGrid& grid, int row) {
    QStringList texts;
    texts.reserve(grid.cols() - 1);
    for (int c = 1; c < grid.cols(); ++c) {
        texts << grid.textAt(row, c);
    }
    return texts;
}

}  // namespace

PresentedRecord presentedRecord(const Workspace& ws, const FlexGrid& grid) {
    PresentedRecord shown;
    shown.fieldIds = rowTexts(grid, 0);
    shown.matrixHasRecords = grid.rows() > 1;
    const int row = ws.PresentRow;
    shown.hasRecord = gridHasRow(grid, row);
    if (shown.hasRecord) {
        shown.values = rowTexts(grid, row);
        if (gridHasCol(grid, ws.MarkCol)) {
            shown.markedValue = grid.textAt(row, ws.MarkCol);
        }
    }
    return shown;
}

}  // namespace vorn
