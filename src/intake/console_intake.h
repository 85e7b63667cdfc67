#pragma once

namespace vorn {

class FlexGrid;
class TextMatrix;
struct Workspace;

// The steps every importer that reads a whole table before it shows it shares: the delimited
// text importer and the Access import.

// Gives the grid the table's size and writes every cell, identifiers included, so nothing of a
// matrix the console held before shows through. Resizing comes first and is the only step the
// grid can refuse (GridError), so a refused table leaves the grid as it was.
void fillGrid(FlexGrid& grid, const TextMatrix& table);

// The initial-matrix copy for Restore Matrix Data: InitRows is the table's row count, InitFields
// its column count less one, and InitMatrix holds the table's cells in an array with `spare`
// more rows and columns than the table, as each importer sizes it.
void keepInitialMatrix(Workspace& ws, const TextMatrix& table, int spare);

}  // namespace vorn
