#pragma once

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

#include "tools/numeric/column_cells.h"
#include "tools/numeric/data_problem.h"

namespace vorn::stats {

// The sixteen measures of one field of the summary window (probable error = 0.67449 s).
struct SummaryRequest {
    QString field;
    ColumnCells cells;  // records 1..n of the field; every cell must be a number
};

struct SummaryResult {
    int n = 0;
    // Each measure is absent where the window shows "XXXXX" (geometric and harmonic means) or
    // cannot compute it: variance and everything after it need two records, the last five rows
    // (skewness and moments) need s > 0.
    std::optional<double> mean;
    std::optional<double> geometricMean;
    std::optional<double> harmonicMean;
    bool geometricImpossible = false;  // a value <= 0
    bool harmonicImpossible = false;   // a value within 0.0001 of 0, or reciprocals summing to 0
    std::optional<double> median;
    std::optional<double> variance;
    std::optional<double> sd;
    std::optional<double> probableError;
    std::optional<double> min;
    std::optional<double> max;
    std::optional<double> range;
    std::optional<double> pearsonSkewness;
    std::optional<double> m3;
    std::optional<double> m4;
    std::optional<double> skewness;  // m3 / s^3
    std::optional<double> kurtosis;  // m4 / s^4 - 3
    // Where the window's computation fails ("Input format error"): with no records after the
    // count, with one record after the median.
    bool stoppedEarly = false;
    // The values in ascending order (the modal list shows them).
    std::vector<double> sorted;
};

struct SummaryOutcome {
    // NotANumber: a cell that is not a number, nothing is computed. OutOfRange: a measure (the
    // variance, range, a moment) lies beyond the double range; the rows above it are computed,
    // it and the rows after it are not, and the result is stoppedEarly.
    std::optional<DataProblem> problem;
    SummaryResult result;
};

// The probable error's factor: the median of |Z| for a standard normal Z.
inline constexpr double kProbableErrorFactor = 0.67449;

// Values are read decimal-aware: the mean is the exact sum of the decimal texts divided by n,
// rounded once; variance and moments are two-pass over offsets from the first value (see
// ShiftedReader) with compensated sums, scaled so that no power overflows on the way; the sort
// is O(n log n).
SummaryOutcome summarize(const SummaryRequest& request, bool keepSorted = true);

}  // namespace vorn::stats
