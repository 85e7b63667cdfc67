#pragma once

#include <optional>
#include <vector>

#include "tools/numeric/column_cells.h"
#include "tools/numeric/data_problem.h"
#include "tools/numeric/decimal_number.h"

namespace vorn::stats {

// The number of values of a field read "down to the first empty cell" (t-tests and ANOVA): the
// cells from record 1 up to, not including, the first empty one.
int valuesBeforeEmptyCell(const ColumnCells& cells);

// Reads cells[0 .. count) as offsets from the reader's shift and appends them to offsets (and the
// values' own doubles to values, when given). The first cell that is not a number is reported as
// a problem of field `field`, record = its index + 1.
std::optional<DataProblem> readOffsets(ShiftedReader& reader, const ColumnCells& cells, int count,
                                       int field, std::vector<double>& offsets,
                                       std::vector<double>* values = nullptr);

// Mean and sum of squared deviations of offsets, by two passes with compensated sums and the
// correction term of the corrected two-pass algorithm.
struct Moments2 {
    double mean = 0;
    double sumSquares = 0;
};
Moments2 meanAndSumSquares(const double* offsets, std::size_t count);

}  // namespace vorn::stats
