#pragma once

namespace vorn {

class FlexGrid;
struct Workspace;

// Makes (row, col) the current cell and leaves it just entered, so the next key typed replaces
// its text as after a user's move into it. The grid raises no EnterCell for the cell that is
// current already, so an operation that rewrites the matrix around an unmoved current cell
// would otherwise leave the first key appending to the old text.
void enterCell(Workspace& ws, FlexGrid& grid, int row, int col);

}  // namespace vorn
