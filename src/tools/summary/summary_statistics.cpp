#include "tools/summary/summary_statistics.h"

#include <algorithm>
#include <cmath>

#include "tools/numeric/accurate_sum.h"
#include "tools/numeric/column_values.h"
#include "tools/numeric/decimal_number.h"
#include "tools/numeric/exact_decimal_sum.h"
#include "tools/numeric/vector_state.h"

namespace vorn::stats {

namespace {

constexpr double kHarmonicLimit = 0.0001;

// A measure whose exact value is not 0 but which no normal double can hold: the window cannot
// show it truthfully, neither as .000 nor as a huge or NaN text.
bool beyondRange(double value, double scaledValue) {
    return scaledValue != 0 && std::fpclassify(value) != FP_NORMAL;
}

// Sums of the powers of the deviations from the mean, each deviation scaled by a power of two
// (2^-scale) that brings the largest to about 1: the powers can then neither overflow nor
// underflow, and the measures are scaled back only where they are shown.
struct ScaledPowers {
    int scale = 0;
    bool finite = true;  // false when a deviation itself is beyond the double range
    double q2 = 0;       // corrected two-pass sum of squares
    double q3 = 0;
    double q4 = 0;
};

ScaledPowers scaledPowers(const std::vector<double>& offsets, double meanOffset) {
    ScaledPowers p;
    double largest = 0;
    for (const double offset : offsets) {
        largest = std::max(largest, std::fabs(offset - meanOffset));
    }
    if (!std::isfinite(largest)) {
        p.finite = false;
        return p;
    }
    p.scale = largest > 0 ? std::ilogb(largest) : 0;
    // Two factors, so that even the scale of a subnormal deviation stays a double.
    const double first = std::ldexp(1.0, -p.scale / 2);
    const double second = std::ldexp(1.0, -p.scale - (-p.scale / 2));
    AccurateSum q2;
    AccurateSum q3;
    AccurateSum q4;
    AccurateSum residual;
    for (const double offset : offsets) {
        const double d = (offset - meanOffset) * first * second;
        const double d2 = d * d;
        residual += d;
        q2 += d2;
        q3 += d2 * d;
        q4 += d2 * d2;
    }
    // The corrected two-pass sum of squares takes out what rounding left in the mean.
    const auto count = static_cast<double>(offsets.size());
    p.q2 = std::max(0.0, q2.value() - residual.value() * residual.value() / count);
    p.q3 = q3.value();
    p.q4 = q4.value();
    return p;
}

}  // namespace

SummaryOutcome summarize(const SummaryRequest& request, bool keepSorted) {
    clearUpperVectorState();
    SummaryOutcome outcome;
    SummaryResult& r = outcome.result;
    const int n = static_cast<int>(request.cells.size());
    ShiftedReader reader;
    ExactDecimalSum sum;
    std::vector<double> offsets;
    std::vector<double> values;
    if (auto problem = readOffsets(reader, request.cells, n, 0, offsets, &values, &sum)) {
        outcome.problem = problem;
        return outcome;
    }
    r.n = n;
    if (n == 0) {
        r.stoppedEarly = true;
        return outcome;
    }

    AccurateSum logSum;
    AccurateSum reciprocalSum;
    for (int i = 0; i < n; ++i) {
        const double x = values[static_cast<std::size_t>(i)];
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
    r.mean = sum.quotient(static_cast<std::uint64_t>(n));
    const double meanOffset =
        exactMeanOffset(sum, reader.shiftNumber(), static_cast<std::uint64_t>(n));
    if (!r.geometricImpossible) {
        r.geometricMean = std::exp(logSum.value() / count);
    }
    if (!r.harmonicImpossible) {
        // Reciprocals that cancel to 0 (or nearly) leave no harmonic mean either.
        const double harmonic = count / reciprocalSum.value();
        r.harmonicImpossible = !std::isfinite(harmonic);
        if (!r.harmonicImpossible) {
            r.harmonicMean = harmonic;
        }
    }

    const ScaledPowers powers = scaledPowers(offsets, meanOffset);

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
    // From here on the rows are filled in order, and the first whose figure leaves the double
    // range ends the computation, as any failure of the window does.
    const auto stop = [&outcome](const char* measure) {
        outcome.problem = outOfRange(0, QString::fromLatin1(measure));
        outcome.result.stoppedEarly = true;
        return outcome;
    };
    const int k = powers.scale;
    const double scaledVariance = powers.q2 / (count - 1);
    const double variance = std::ldexp(scaledVariance, 2 * k);
    if (!powers.finite || beyondRange(variance, scaledVariance)) {
        return stop("variance");
    }
    const double scaledSd = std::sqrt(scaledVariance);
    const double s = std::ldexp(scaledSd, k);
    r.variance = variance;
    r.sd = s;
    r.probableError = kProbableErrorFactor * s;
    r.min = smallest.value;
    r.max = largest.value;
    const double range = exactDifference(largest, smallest);
    if (!std::isfinite(range)) {
        return stop("range");
    }
    r.range = range;
    if (s == 0) {
        return outcome;
    }
    const double pearson = 3 * std::ldexp(meanOffset - medianOffset, -k / 2) *
                           std::ldexp(1.0, -k - (-k / 2)) / scaledSd;
    if (!std::isfinite(pearson)) {
        return stop("Pearsonian skewness");
    }
    r.pearsonSkewness = pearson;
    const double scaledM3 = powers.q3 / count;
    const double m3 = std::ldexp(scaledM3, 3 * k);
    if (beyondRange(m3, scaledM3)) {
        return stop("3rd moment");
    }
    r.m3 = m3;
    const double scaledM4 = powers.q4 / count;
    const double m4 = std::ldexp(scaledM4, 4 * k);
    if (beyondRange(m4, scaledM4)) {
        return stop("fourth moment");
    }
    r.m4 = m4;
    r.skewness = scaledM3 / (scaledSd * scaledSd * scaledSd);
    r.kurtosis = scaledM4 / (scaledVariance * scaledVariance) - 3;
    return outcome;
}

}  // namespace vorn::stats
