/*
 * Blanks every cell of a grid inside one bulk update, keeping its size.
 */
#include "tools/empty_cells.h"

#include "workspace/flex_grid.h"

namespace vorn {

void emptyCells(FlexGrid& grid) {
    const FlexGrid::BulkUpdate batch(grid);
    for (int r = 0; r < grid.rows(); ++r) {
        for (int c = 0; c < grid.cols(); ++c) {
            grid.setTextAt(r, c, QString());
        }
    }
}

}  // namespace vorn
