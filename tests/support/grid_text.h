#pragma once

#include <QStringList>
#include <vector>

namespace vorn {
class FlexGrid;
class TextMatrix;
}  // namespace vorn

namespace vorn::testing {

// Cell texts row by row, fixed rows and columns included, so a whole grid or matrix compares
// with one expectation and a failure prints every cell.
std::vector<QStringList> rowsOf(const FlexGrid& grid);
std::vector<QStringList> rowsOf(const TextMatrix& matrix);
QStringList rowTexts(const FlexGrid& grid, int row);

// Sizes the grid to the rows, each taken as long as the first, and fills in their texts.
void setRows(FlexGrid& grid, const std::vector<QStringList>& rows);

}  // namespace vorn::testing
