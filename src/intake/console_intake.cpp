#include "intake/console_intake.h"

#include "workspace/flex_grid.h"
#include "workspace/text_matrix.h"
#include "workspace/workspace.h"

namespace vorn {

void fillGrid(FlexGrid& grid, const TextMatrix& table) {
    // Every cell is written, so nothing of a matrix the console held before shows through
    // where the file has no value.
    grid.assignTexts(table);
    // What a file holds is kept there: nothing to recover until the user changes it.
    grid.markTextsKept();
}

void keepInitialMatrix(Workspace& ws, const TextMatrix& table, int spare) {
    // There is an initial matrix again, even after the console was started empty.
    ws.NoInitialMatrix = false;
    ws.InitRows = table.rows();
    ws.InitFields = table.cols() - 1;
    // The copy shares the table's texts (and so the grid's); the spare row and column cost
    // nothing.
    ws.InitMatrix = table;
    ws.InitMatrix.resizeKeeping(table.rows() + spare, table.cols() + spare);
}

}  // namespace vorn
