/*
 * Moves the grid's current cell, then sets the workspace's FreshCell whether or not it moved.
 */
#include "workspace/cell_entry.h"

#include "workspace/flex_grid.h"
#include "workspace/workspace.h"

namespace vorn {

void enterCell(Workspace& ws, FlexGrid& grid, int row, int col) {
    grid.setCurrentCell(row, col);
    ws.FreshCell = true;
}

}  // namespace vorn
