/*
 * Computes what the statistics windows draw: numbers read from cells, compensated means and type 7
 * quantiles. From these it builds Freedman–Diaconis histograms, Tukey boxes with thinned outliers,
 * raster-thinned scatters with a least squares line, and Student t intervals for the mean. Each
 * function takes finished vectors and returns a plain struct. The histogram, box and quantile
 * functions need their input sorted ascending.
 */
#include "tools/shared/plot_data.h"

#include <algorithm>
#include <cmath>

#include "tools/numeric/accurate_sum.h"
#include "tools/numeric/column_values.h"
#include "tools/numeric/decimal_number.h"
#include "tools/numeric/distributions.h"

namespace vorn::plots {

std::optional<std::vector<double>> fieldNumbers(const stats::ColumnCells& cells, int count) {
    stats::ShiftedReader reader;
    std::vector<double> offsets;
    std::vector<double> values;
    // A true result from readOffsets is taken as failure; the offsets are discarded and only the
    // values kept.
    if (stats::readOffsets(reader, cells, count, 0, offsets, &values)) {
        return std::nullopt;
    }
    return values;
}

double meanOf(const std::vector<double>& values) {
    stats::AccurateSum sum;
    for (const double v : values) {
        sum += v;
    }
    // An empty vector has mean 0.
    return values.empty() ? 0 : sum.value() / static_cast<double>(values.size());
}

double quantile7(const std::vector<double>& sorted, double p) {
    // Five values at p = 0.25 give h = 1, below = 1 and fraction 0, so the result is sorted[1]. At
    // p = 1, below = 4 hits the end and the last value is returned.
    const double h = static_cast<double>(sorted.size() - 1) * p;
    const auto below = static_cast<std::size_t>(std::floor(h));
    if (below + 1 >= sorted.size()) {
        return sorted.back();
    }
    const double fraction = h - static_cast<double>(below);
    return sorted[below] + fraction * (sorted[below + 1] - sorted[below]);
}

namespace {

// R's nclass.FD: twice the IQR, or where that is 0 the spread between the quantiles 1/8 and 7/8,
// 1/16 and 15/16, ... down to 1/512, scaled to the IQR's share of the values.
double freedmanDiaconisSpread(const std::vector<double>& sorted) {
    double spread = 2 * (quantile7(sorted, 0.75) - quantile7(sorted, 0.25));
    // The tails run 1/8, 1/16 … 1/512, seven tries, and stop at the first non-zero spread. A tail
    // of 1/8 divides by 0.75.
    for (double tail = 1.0 / 8; spread == 0 && tail >= 1.0 / 512; tail /= 2) {
        spread = (quantile7(sorted, 1 - tail) - quantile7(sorted, tail)) / (1 - 2 * tail);
    }
    return spread;
}

}  // namespace

Histogram histogram(const std::vector<double>& sorted, int mostBins) {
    Histogram result;
    if (sorted.empty()) {
        return result;
    }
    const double low = sorted.front();
    const double range = sorted.back() - low;
    // An infinite or NaN range gives a histogram with no bins.
    if (!std::isfinite(range)) {
        return result;
    }
    std::size_t bins = 1;
    if (range == 0) {
        // Equal values get one bin from v − 0.5 to v + 0.5.
        result.low = low - 0.5;
        result.width = 1;
    } else {
        const double spread = freedmanDiaconisSpread(sorted);
        if (spread > 0) {
            // Eight values with spread 2 give a width of 2 / 2 = 1. A range of 5.5 then asks
            // ceil(5.5) = 6 bins, clamped to 1 … mostBins.
            const double width = spread / std::cbrt(static_cast<double>(sorted.size()));
            const double wanted = std::ceil(range / width);
            bins = static_cast<std::size_t>(std::clamp(wanted, 1.0, double(mostBins)));
        }
        result.low = low;
        // When every spread is 0, `bins` stays 1 and one bin covers the whole range.
        result.width = range / static_cast<double>(bins);
    }
    result.counts.assign(bins, 0);
    // The values come in order, so each bin's upper edge is passed once.
    std::size_t bin = 0;
    for (const double v : sorted) {
        // `bin` never passes the last bin, so the largest value is counted there even if rounding
        // puts edge(bins) below it.
        while (bin + 1 < bins && v >= result.edge(bin + 1)) {
            ++bin;
        }
        ++result.counts[bin];
    }
    return result;
}

BoxStats boxStats(const std::vector<double>& sorted, std::size_t mostOutliers) {
    BoxStats box;
    box.n = sorted.size();
    if (sorted.empty()) {
        return box;
    }
    box.min = sorted.front();
    box.max = sorted.back();
    box.q1 = quantile7(sorted, 0.25);
    box.median = quantile7(sorted, 0.5);
    box.q3 = quantile7(sorted, 0.75);
    const double reach = 1.5 * (box.q3 - box.q1);
    // The first value at or above q1 − 1.5 IQR. Since q1 lies within the data, this and the last
    // value at or below q3 + 1.5 IQR always exist.
    const auto first = std::lower_bound(sorted.begin(), sorted.end(), box.q1 - reach);
    const auto last = std::upper_bound(sorted.begin(), sorted.end(), box.q3 + reach);
    box.lowWhisker = *first;
    box.highWhisker = *(last - 1);
    box.outlierCount = static_cast<std::size_t>((first - sorted.begin()) + (sorted.end() - last));
    const double range = box.max - box.min;
    const bool thin = box.outlierCount > mostOutliers && std::isfinite(range) && range > 0;
    // A range of 100 with 400 outliers kept at most gives a step of 0.25.
    const double step = thin ? range / static_cast<double>(mostOutliers) : 0;
    const auto keep = [&](auto from, auto to) {
        double next = -INFINITY;
        for (auto it = from; it != to; ++it) {
            // The first value always passes because `next` starts at −∞. The thinning restarts on
            // the high side, so each side keeps its own extremes.
            if (!thin || *it >= next || it + 1 == to) {
                box.outliers.push_back(*it);
                next = *it + step;
            }
        }
    };
    keep(sorted.begin(), first);
    keep(last, sorted.end());
    return box;
}

Scatter scatter(const std::vector<double>& x, const std::vector<double>& y, int columns, int rows) {
    Scatter result;
    // Only the first n pairs are rastered; surplus values of the longer vector are not plotted.
    const std::size_t n = std::min(x.size(), y.size());
    result.n = n;
    if (n == 0) {
        return result;
    }
    const auto [xLow, xHigh] = std::minmax_element(x.begin(), x.begin() + n);
    const auto [yLow, yHigh] = std::minmax_element(y.begin(), y.begin() + n);
    result.xMin = *xLow;
    result.xMax = *xHigh;
    result.yMin = *yLow;
    result.yMax = *yHigh;

    const double xSpan = result.xMax - result.xMin;
    const double ySpan = result.yMax - result.yMin;
    const auto cell = [](double v, double low, double span, int count) {
        if (!(span > 0) || !std::isfinite(span)) {
            return 0;
        }
        // The largest value maps to (span / span) × count = count, and min pulls it back into the
        // last cell. A zero or non-finite span puts every pair in cell 0.
        return std::min(count - 1, static_cast<int>((v - low) / span * count));
    };
    std::vector<bool> taken(static_cast<std::size_t>(columns) * static_cast<std::size_t>(rows));
    for (std::size_t i = 0; i < n; ++i) {
        // The cell index is row × columns + column, over a columns × rows grid of flags.
        const std::size_t at = static_cast<std::size_t>(cell(y[i], result.yMin, ySpan, rows)) *
                                   static_cast<std::size_t>(columns) +
                               static_cast<std::size_t>(cell(x[i], result.xMin, xSpan, columns));
        if (!taken[at]) {
            taken[at] = true;
            result.points.emplace_back(x[i], y[i]);
        }
    }

    const double xMean = meanOf(x);
    const double yMean = meanOf(y);
    stats::AccurateSum sxx;
    stats::AccurateSum sxy;
    for (std::size_t i = 0; i < n; ++i) {
        const double dx = x[i] - xMean;
        sxx += dx * dx;
        sxy += dx * (y[i] - yMean);
    }
    // All x equal gives sxx = 0 and no line.
    if (sxx.value() > 0) {
        const double slope = sxy.value() / sxx.value();
        result.line = Line{yMean - slope * xMean, slope};
    }
    return result;
}

MeanInterval meanInterval(double mean, double sd, int n, double level) {
    MeanInterval interval{mean, mean, mean};
    // With fewer than two values, all three fields are the mean.
    if (n < 2) {
        return interval;
    }
    // The half width is t·sd/√n, with t from studentCritical given 1 − level (0.05 at 0.95) and n
    // − 1 degrees of freedom.
    const double half = stats::studentCritical(1 - level, n - 1) * sd / std::sqrt(double(n));
    interval.low = mean - half;
    interval.high = mean + half;
    return interval;
}

MeanInterval meanIntervalOf(const std::vector<double>& values, double level) {
    const double mean = meanOf(values);
    stats::AccurateSum squares;
    for (const double v : values) {
        squares += (v - mean) * (v - mean);
    }
    const auto n = static_cast<int>(values.size());
    // The n − 1 divisor needs n > 1; otherwise sd is 0, and meanInterval returns the bare mean
    // anyway.
    const double sd = n > 1 ? std::sqrt(squares.value() / (n - 1)) : 0;
    return meanInterval(mean, sd, n, level);
}

}  // namespace vorn::plots
