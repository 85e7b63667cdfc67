#pragma once

namespace vorn {

class FlexGrid;

// Empties every cell text of the grid, identifiers and headings included; the size stays and
// colours stay with their cells.
void emptyCells(FlexGrid& grid);

}  // namespace vorn
