/*
 * Helpers shared by the mark and clipboard commands. They check whether a row, column or cell
 * exists, enter or paint a remembered cell without reading past the grid, fill a record or field
 * with one text, and remove one row or column. A removal the grid refuses with a GridError becomes
 * a message to the user and a false result.
 */
#include "console/matrix_edit.h"

#include <algorithm>

#include "workspace/cell_entry.h"
#include "workspace/flex_grid.h"
#include "workspace/services.h"
#include "workspace/tabrix_session.h"

namespace vorn {

bool hasRow(const FlexGrid& grid, int row) {
    return row >= 0 && row < grid.rows();
}

bool hasCol(const FlexGrid& grid, int col) {
    return col >= 0 && col < grid.cols();
}

bool hasCell(const FlexGrid& grid, int row, int col) {
    return hasRow(grid, row) && hasCol(grid, col);
}

void enterNear(Workspace& ws, FlexGrid& grid, int row, int col) {
    // Each coordinate is clamped into the grid. For example, in a grid of 1 row by 3 columns, (1,
    // 1) enters (0, 1).
    enterCell(ws, grid, std::clamp(row, 0, grid.rows() - 1), std::clamp(col, 0, grid.cols() - 1));
}

void paintIfPresent(FlexGrid& grid, int row, int col, OleColor color) {
    if (hasCell(grid, row, col)) {
        grid.setBackColorAt(row, col, color);
    }
}

void fillRow(FlexGrid& grid, int row, const QString& text) {
    for (int c = 0; c < grid.cols(); ++c) {
        grid.setTextAt(row, c, text);
    }
}

void fillCol(FlexGrid& grid, int col, const QString& text, ProgressReport progress) {
    // The progress has one step per row, reached just before that row's cell is written.
    progress.start(grid.rows());
    for (int r = 0; r < grid.rows(); ++r) {
        progress.reach(r);
        grid.setTextAt(r, col, text);
    }
    progress.finish();
}

bool removeRecordRow(Session& session, FlexGrid& grid, int row) {
    // The grid throws GridError when it refuses the removal. The catch turns that into a message
    // and a false result, so callers act only on true.
    try {
        grid.removeRows(row, 1);
        return true;
    } catch (const GridError&) {
        session.services.msgBox(QStringLiteral("Dimensioning error, Cannot delete last row"),
                                Buttons::Ok, Icon::Exclamation, QStringLiteral("Dimension error"));
        return false;
    }
}

bool removeFieldColumn(Session& session, FlexGrid& grid, int col) {
    try {
        grid.removeCols(col, 1);
        return true;
    } catch (const GridError&) {
        session.services.msgBox(QStringLiteral("Dimensioning error - cannot delete last column"),
                                Buttons::Ok, Icon::Exclamation, QStringLiteral("Dimension Error"));
        return false;
    }
}

}  // namespace vorn
