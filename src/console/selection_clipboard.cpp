#include <algorithm>
#include <optional>

#include "console/clipboard_operations.h"
#include "console/matrix_edit.h"
#include "workspace/cell_entry.h"
#include "workspace/console_model.h"
#include "workspace/services.h"
#include "workspace/tabrix_session.h"
#include "workspace/workspace.h"

namespace vorn::ClipboardOperations {

namespace {

struct Cell {
    int row;
    int col;
};

struct CellRange {
    int top;
    int left;
    int bottom;
    int right;
};

CellRange heldSelection(const Workspace& ws) {
    return {ws.SelTop, ws.SelLeft, ws.SelBottom, ws.SelRight};
}

// Walks a rectangle row by row in increasing order only, so one dragged upwards or to the left
// holds no cell, and only over the part that is still in the grid. Answers the last cell
// visited, if any.
template <typename Visit>
std::optional<Cell> forEachCell(const FlexGrid& grid, CellRange range, Visit visit) {
    std::optional<Cell> last;
    const int bottom = std::min(range.bottom, grid.rows() - 1);
    const int right = std::min(range.right, grid.cols() - 1);
    for (int r = std::max(range.top, 0); r <= bottom; ++r) {
        for (int c = std::max(range.left, 0); c <= right; ++c) {
            visit(r, c);
            last = Cell{r, c};
        }
    }
    return last;
}

bool isMark(const Workspace& ws, int row, int col) {
    return row == ws.MarkRow && col == ws.MarkCol;
}

// Copies the held rectangle into the selection clipboard at the cells' own coordinates,
// emptying each cell taken when `cut` is set.
void takeSelection(Session& session, FlexGrid& grid, bool cut) {
    Workspace& ws = session.ws;
    ws.SelClip.resize(grid.rows() + 1, grid.cols() + 1);
    const FlexGrid::BulkUpdate batch(grid);
    forEachCell(grid, heldSelection(ws), [&](int r, int c) {
        ws.SelClip.copyCell(r, c, grid.texts(), r, c);
        if (cut) {
            grid.setTextAt(r, c, QString());
        }
    });
    ws.SelActive = false;
    ws.SelHeld = true;
}

}  // namespace

void gridMouseDown(Session& session, ConsoleModel& console) {
    Workspace& ws = session.ws;
    if (!ws.SelActive) {
        ws.AnchorRow = console.CCost.row();
        ws.AnchorCol = console.CCost.col();
    }
}

void gridMouseUp(Session& session, ConsoleModel& console) {
    Workspace& ws = session.ws;
    FlexGrid& grid = console.CCost;
    if (ws.SelActive || ws.SelHeld) {
        return;
    }
    ws.EndRow = grid.rowSel();
    ws.EndCol = static_cast<qint16>(grid.colSel());
    if (ws.EndRow == ws.AnchorRow && ws.EndCol == ws.AnchorCol) {
        return;
    }
    std::optional<Cell> last;
    {
        const FlexGrid::BulkUpdate batch(grid);
        last = forEachCell(grid, {ws.AnchorRow, ws.AnchorCol, ws.EndRow, ws.EndCol},
                           [&](int r, int c) {
                               grid.setBackColorAt(
                                   r, c, isMark(ws, r, c) ? CellColor::Mark : CellColor::Selection);
                           });
    }
    // The cells are painted by making each current in turn; the last one stays current.
    if (last) {
        enterCell(ws, grid, last->row, last->col);
    }
    ws.SelHeld = true;
    ws.SelActive = true;
    ws.SelTop = ws.AnchorRow;
    ws.SelLeft = ws.AnchorCol;
    ws.SelBottom = ws.EndRow;
    ws.SelRight = ws.EndCol;
}

void copySelection(Session& session, ConsoleModel& console) {
    takeSelection(session, console.CCost, false);
}

void cutSelection(Session& session, ConsoleModel& console) {
    takeSelection(session, console.CCost, true);
}

// The rectangle's bounds and the clipboard stay for a later paste.
void unselect(Session& session, ConsoleModel& console) {
    Workspace& ws = session.ws;
    FlexGrid& grid = console.CCost;
    {
        const FlexGrid::BulkUpdate batch(grid);
        forEachCell(grid, heldSelection(ws), [&](int r, int c) {
            grid.setBackColorAt(r, c, isMark(ws, r, c) ? CellColor::Mark : CellColor::Normal);
        });
    }
    ws.SelActive = false;
    ws.SelHeld = false;
}

// Writes the held rectangle's clipboard cells with their top-left corner at the mark, row by
// row, and stops at the first cell it cannot take or place; what was written stays written.
void pasteSelection(Session& session, ConsoleModel& console) {
    Workspace& ws = session.ws;
    FlexGrid& grid = console.CCost;
    std::optional<Cell> lastWritten;
    const auto writeAll = [&] {
        int targetRow = ws.MarkRow;
        for (int r = ws.SelTop; r <= ws.SelBottom; ++r, ++targetRow) {
            int targetCol = ws.MarkCol;
            for (int c = ws.SelLeft; c <= ws.SelRight; ++c, ++targetCol) {
                if (!ws.SelClip.contains(r, c) || !hasCell(grid, targetRow, targetCol)) {
                    return false;
                }
                grid.setTextAt(targetRow, targetCol, ws.SelClip.at(r, c));
                lastWritten = Cell{targetRow, targetCol};
            }
        }
        return true;
    };
    bool complete = false;
    {
        const FlexGrid::BulkUpdate batch(grid);
        complete = writeAll();
    }
    if (lastWritten) {
        enterCell(ws, grid, lastWritten->row, lastWritten->col);
    }
    if (!complete) {
        session.services.msgBox(
            QStringLiteral(" Attempt to copy outside dimensioned area, copy not completed"),
            Buttons::Ok, Icon::Exclamation, QStringLiteral("No copy allowed"));
    }
}

}  // namespace vorn::ClipboardOperations
