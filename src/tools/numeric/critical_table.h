#pragma once

#include <QString>

namespace vorn {

class FlexGrid;
class SequentialFiles;

// Loads a critical-value table file into a grid: items R, C, then R row labels (column 0 of rows
// 1..R), C column labels (row 0 of columns 1..C) and R x C values row by row. The grid is not
// cleared; every load overwrites the cells the file names. With `leadingNumbers` each label and
// value is read by the leading-number rule and written as plain number text; otherwise the items
// go in as they are. Throws FileError when the file is missing or ends early, GridError when a
// count is not a number or the table does not fit the grid. Uses file number 1 and closes it.
void loadCriticalTable(SequentialFiles& files, const QString& localPath, FlexGrid& grid,
                       bool leadingNumbers);

}  // namespace vorn
