#pragma once

#include <optional>
#include <vector>

#include "tools/numeric/column_cells.h"
#include "tools/numeric/data_problem.h"
#include "tools/numeric/decimal_number.h"
#include "tools/numeric/exact_decimal_sum.h"

namespace vorn::stats {

// The number of values of a field read "down to the first empty cell" (t-tests and ANOVA): the
// cells from record 1 up to, not including, the first empty one.
int valuesBeforeEmptyCell(const ColumnCells& cells);

// Reads cells[0 .. count) as offsets from the reader's shift and appends them to offsets (and the
// values' own doubles to values, and the values themselves to the exact sum, when given). The
// first cell that is not a number is reported as a problem of field `field`, record = its
// index + 1.
std::optional<DataProblem> readOffsets(ShiftedReader& reader, const ColumnCells& cells, int count,
                                       int field, std::vector<double>& offsets,
                                       std::vector<double>* values = nullptr,
                                       ExactDecimalSum* sum = nullptr);

// The sum of squared deviations of offsets from their mean, given as an offset too (the exact
// mean, see exactMeanOffset), with a compensated sum and the correction term of the corrected
// two-pass algorithm, which takes out what rounding left in the offsets.
double sumOfSquares(const double* offsets, std::size_t count, double meanOffset);

// A field's values as offsets from its first value, with their exact mean.
struct FieldSums {
    double mean = 0;        // the mean of the values, rounded once
    double meanOffset = 0;  // the mean less the shift, rounded once
    double sumSquares = 0;  // of deviations from the mean
};
FieldSums fieldSums(const ExactDecimalSum& sum, const DecimalNumber& shift, const double* offsets,
                    std::size_t count);

}  // namespace vorn::stats
