/*
 * Enciphers a block of the grid cell by cell, using one CellCipher built from the workspace key
 * table. Each Encrypt option only picks the block's corners and the cell to end on.
 */
#include "console/encryption.h"

#include "console/cell_cipher.h"
#include "workspace/cell_entry.h"
#include "workspace/console_model.h"
#include "workspace/progress_report.h"
#include "workspace/services.h"
#include "workspace/tabrix_session.h"
#include "workspace/workspace.h"

namespace vorn {

namespace {

// Enciphers the cells of rows [top, bottom] x columns [left, right] in one batch, so the view
// repaints once however large the block, and leaves (endRow, endCol) current.
void encipher(Session& session, ConsoleModel& console, int top, int left, int bottom, int right,
              int endRow, int endCol) {
    FlexGrid& grid = console.CCost;
    const CellCipher cipher(session.ws.KeyTable);
    const BusyPointer busy(session.services);
    {
        const FlexGrid::BulkUpdate batch(grid);
        ProgressReport progress(session.services);
        // Progress counts rows: a 10-row column reports steps 0 to 9, and a single row or cell
        // reports one step.
        progress.start(bottom - top + 1);
        for (int r = top; r <= bottom; ++r) {
            progress.reach(r - top);
            for (int c = left; c <= right; ++c) {
                grid.setTextAt(r, c, cipher.apply(grid.textAt(r, c)));
            }
        }
        progress.finish();
    }
    // The cell is entered only after the batch has ended, so the move comes after the whole block
    // is written.
    enterCell(session.ws, grid, endRow, endCol);
}

}  // namespace

namespace Encryption {

void encryptCell(Session& session, ConsoleModel& console) {
    const FlexGrid& grid = console.CCost;
    const int row = grid.row();
    const int col = grid.col();
    encipher(session, console, row, col, row, col, row, col);
}

void encryptColumn(Session& session, ConsoleModel& console) {
    const FlexGrid& grid = console.CCost;
    const int col = grid.col();
    const int last = grid.rows() - 1;
    // For column 3 of a 10-row grid, this enciphers rows 0 to 9 of column 3 and ends on (9, 3).
    encipher(session, console, 0, col, last, col, last, col);
}

void encryptRow(Session& session, ConsoleModel& console) {
    const FlexGrid& grid = console.CCost;
    const int row = grid.row();
    const int last = grid.cols() - 1;
    encipher(session, console, row, 0, row, last, row, last);
}

void encryptMatrix(Session& session, ConsoleModel& console) {
    const FlexGrid& grid = console.CCost;
    const int lastRow = grid.rows() - 1;
    const int lastCol = grid.cols() - 1;
    // Unlike the other options, this one ends on row 0 rather than on the block's last row.
    encipher(session, console, 0, 0, lastRow, lastCol, 0, lastCol);
}

}  // namespace Encryption

}  // namespace vorn
