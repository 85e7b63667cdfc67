#include "tools/summary/summary_statistics.h"

#include <algorithm>
#include <cmath>

#include "tools/numeric/accurate_sum.h"
#include "tools/numeric/column_values.h"
#include "tools/numeric/decimal_number.h"
#include "tools/numeric/vector_state.h"

namespace vorn::stats {

namespace {

constexpr double kHarmonicLimit = 0.0001;

}  // namespace

SummaryOutcome summarize(const SummaryRequest& request, bool keepSorted) {
    clearUpperVectorState();
    SummaryOutcome outcome;
    SummaryResult& r = outcome.result;
    const int n = static_cast<int>(request.cells.size());
    ShiftedReader reader;
    std::vector<double> offsets;
    std::vector<double> values;
    if (auto problem = readOffsets(reader, request.cells, n, 0, offsets, &values)) {
        outcome.problem = problem;
        return outcome;
    }
    r.n = n;
    if (n == 0) {
        r.stoppedEarly = true;
        return outcome;
    }

    AccurateSum offsetSum;
    AccurateSum logSum;
    AccurateSum reciprocalSum;
    for (int i = 0; i < n; ++i) {
        const double x = values[static_cast<std::size_t>(i)];
        offsetSum += offsets[static_cast<std::size_t>(i)];
        if (x > 0) {
            logSum += std::log(x);
        } else {
            r.geometricImpossible = true;
        }
        if (std::fabs(x) > kHarmonicLimit) {
            reciprocalSum += 1 / x;
        } else {
            r.harmonicImpossible = true;
        }
    }
    const double count = n;
    const double meanOffset = offsetSum.value() / count;
    r.mean = reader.shift() + meanOffset;
    if (!r.geometricImpossible) {
        r.geometricMean = std::exp(logSum.value() / count);
    }
    if (!r.harmonicImpossible) {
        r.harmonicMean = count / reciprocalSum.value();
    }

    AccurateSum q2;
    AccurateSum q3;
    AccurateSum q4;
    AccurateSum residual;
    for (const double offset : offsets) {
        const double d = offset - meanOffset;
        const double d2 = d * d;
        residual += d;
        q2 += d2;
        q3 += d2 * d;
        q4 += d2 * d2;
    }
    // The corrected two-pass sum of squares takes out what rounding left in the mean.
    const double sumSquares =
        std::max(0.0, q2.value() - residual.value() * residual.value() / count);

    // The median and the extremes are taken from the cell texts themselves, so they show exactly
    // the digits that were typed. Entries pair an offset with its record; a full sort is needed
    // only for the modal list, the median alone is found by selection.
    std::vector<std::pair<double, int>> order(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) {
        order[static_cast<std::size_t>(i)] = {offsets[static_cast<std::size_t>(i)], i};
    }
    const auto at = [&order](int k) { return order[static_cast<std::size_t>(k)]; };
    const auto half = static_cast<std::ptrdiff_t>(n / 2);
    if (keepSorted) {
        std::sort(order.begin(), order.end());
    } else {
        std::nth_element(order.begin(), order.begin() + half, order.end());
        if (n % 2 == 0) {
            // The lower middle is the largest of the lower half.
            std::iter_swap(order.begin() + half - 1,
                           std::max_element(order.begin(), order.begin() + half));
        }
        if (half > 0) {
            std::iter_swap(order.begin(), std::min_element(order.begin(), order.begin() + half));
        }
        std::iter_swap(order.end() - 1, std::max_element(order.begin() + half, order.end()));
    }
    const auto numberAt = [&](int sortedIndex) {
        return *readDecimal(request.cells[at(sortedIndex).second]);
    };
    const double medianOffset =
        n % 2 == 0 ? (at(n / 2 - 1).first + at(n / 2).first) / 2 : at((n - 1) / 2).first;
    if (n % 2 == 0) {
        r.median = exactMidpoint(numberAt(n / 2 - 1), numberAt(n / 2));
    } else {
        r.median = numberAt((n - 1) / 2).value;
    }
    if (keepSorted) {
        r.sorted.resize(static_cast<std::size_t>(n));
        for (int i = 0; i < n; ++i) {
            r.sorted[static_cast<std::size_t>(i)] = values[static_cast<std::size_t>(at(i).second)];
        }
    }
    const DecimalNumber smallest = numberAt(0);
    const DecimalNumber largest = numberAt(n - 1);
    if (n < 2) {
        r.stoppedEarly = true;
        return outcome;
    }
    const double variance = sumSquares / (count - 1);
    const double s = std::sqrt(variance);
    r.variance = variance;
    r.sd = s;
    r.probableError = kProbableErrorFactor * s;
    r.min = smallest.value;
    r.max = largest.value;
    r.range = exactDifference(largest, smallest);
    if (s == 0) {
        return outcome;
    }
    r.pearsonSkewness = 3 * (meanOffset - medianOffset) / s;
    const double m3 = q3.value() / count;
    const double m4 = q4.value() / count;
    r.m3 = m3;
    r.m4 = m4;
    r.skewness = m3 / (s * s * s);
    r.kurtosis = m4 / (variance * variance) - 3;
    return outcome;
}

}  // namespace vorn::stats
