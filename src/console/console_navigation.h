#pragma once

namespace vorn {

class FlexGrid;

// The console's navigation buttons (and Enter in the grid) move the current cell without
// touching any text, then give the grid the focus so typing goes on there. The wrapping moves
// skip the identifier row and column: they land on the first record or field, never on row 0 or
// column 0. A grid too small to have a first record or field keeps its current cell.
namespace ConsoleNavigation {

// TAB: the next column, from the last one back to column 1; the row stays.
void nextColumn(FlexGrid& grid);
// New Line and Enter: the next row, from the last one back to row 1; the column stays.
void nextRow(FlexGrid& grid);
// PgUp: row 0, the field identifiers. PgDn: the last row.
void firstRow(FlexGrid& grid);
void lastRow(FlexGrid& grid);
// Home: column 1, the first field. End: the last column.
void firstField(FlexGrid& grid);
void lastColumn(FlexGrid& grid);

}  // namespace ConsoleNavigation

}  // namespace vorn
