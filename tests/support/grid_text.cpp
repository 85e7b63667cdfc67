/*
 * Turns a FlexGrid or a TextMatrix into lists of cell texts, row by row, and fills a grid from
 * such lists. This lets a test compare or set up a whole grid in one expression.
 */
#include "support/grid_text.h"

#include "workspace/flex_grid.h"
#include "workspace/text_matrix.h"

namespace vorn::testing {

// Each row is built by rowTexts, so both functions cover the same cells, fixed ones included.
std::vector<QStringList> rowsOf(const FlexGrid& grid) {
    std::vector<QStringList> rows;
    for (int r = 0; r < grid.rows(); ++r) {
        rows.push_back(rowTexts(grid, r));
    }
    return rows;
}

std::vector<QStringList> rowsOf(const TextMatrix& matrix) {
    std::vector<QStringList> rows;
    for (int r = 0; r < matrix.rows(); ++r) {
        QStringList row;
        for (int c = 0; c < matrix.cols(); ++c) {
            row << matrix.at(r, c);
        }
        rows.push_back(row);
    }
    return rows;
}

QStringList rowTexts(const FlexGrid& grid, int row) {
    QStringList texts;
    for (int c = 0; c < grid.cols(); ++c) {
        texts << grid.textAt(row, c);
    }
    return texts;
}

// The rows must not be empty, and each row must be at least as long as the first, because the
// width comes from rows[0] and every row is read up to that width.
void setRows(FlexGrid& grid, const std::vector<QStringList>& rows) {
    grid.resize(static_cast<int>(rows.size()), static_cast<int>(rows[0].size()));
    for (int r = 0; r < grid.rows(); ++r) {
        for (int c = 0; c < grid.cols(); ++c) {
            grid.setTextAt(r, c, rows[r][c]);
        }
    }
}

}  // namespace vorn::testing
