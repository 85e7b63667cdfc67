#pragma once

#include <QPointF>
#include <QString>
#include <cstddef>
#include <optional>
#include <vector>

#include "tools/numeric/column_cells.h"

namespace vorn::plots {

// What the statistics windows draw beside their figures, worked out from all the values; only
// the points handed to the chart are thinned, never the statistics.

// The numbers of cells[0 .. count), read as the statistics read them, or nothing when one of
// them is not a number.
std::optional<std::vector<double>> fieldNumbers(const stats::ColumnCells& cells, int count);

// The mean of the values, from a compensated sum.
double meanOf(const std::vector<double>& values);

// R's quantile of type 7 (its default): with h = (n - 1) p, the value at floor(h) moved towards
// the next one by the fraction of h. `sorted` must be ascending and not empty.
double quantile7(const std::vector<double>& sorted, double p);

inline constexpr int kMostBins = 50;

// Bins of equal width from the smallest value to the largest. Bin i holds the values v with
// edge(i) <= v < edge(i + 1); the last bin holds the largest value too.
struct Histogram {
    double low = 0;
    double width = 0;
    std::vector<std::size_t> counts;
    double edge(std::size_t i) const { return low + width * static_cast<double>(i); }
    double high() const { return edge(counts.size()); }
};

// As many bins as the Freedman-Diaconis width 2 IQR / n^(1/3) asks, at least one and at most
// `mostBins`. Where the quartiles coincide, the spread of ever wider quantiles stands in for the
// IQR, as R's nclass.FD does. Equal values get one bin of width 1 around them.
Histogram histogram(const std::vector<double>& sorted, int mostBins = kMostBins);

// Tukey's box: the quartiles (type 7), whiskers at the most extreme values within 1.5 IQR of
// the box, and the values beyond them.
struct BoxStats {
    std::size_t n = 0;
    double min = 0;
    double max = 0;
    double q1 = 0;
    double median = 0;
    double q3 = 0;
    double lowWhisker = 0;
    double highWhisker = 0;
    std::size_t outlierCount = 0;
    // The outliers to draw: all of them, or at most one per 1/`mostOutliers` of the range when
    // there are more, the smallest and the largest always kept.
    std::vector<double> outliers;
};

// About one per pixel of a plot's height: more would be drawn on top of each other.
inline constexpr std::size_t kMostOutliersDrawn = 400;

BoxStats boxStats(const std::vector<double>& sorted, std::size_t mostOutliers = kMostOutliersDrawn);

// y = intercept + slope x, by least squares.
struct Line {
    double intercept = 0;
    double slope = 0;
};

// A scatter of pairs thinned for drawing: one point per cell of a `columns` x `rows` raster over
// the pairs' range, the first pair that falls in it. The line is fitted to every pair; it is
// absent where all x are equal.
struct Scatter {
    std::size_t n = 0;
    double xMin = 0;
    double xMax = 0;
    double yMin = 0;
    double yMax = 0;
    std::vector<QPointF> points;
    std::optional<Line> line;
};

// Cells about as wide as a marker on a plot of 500 x 300 pixels: each marker is an item of its own
// in the chart, so more points would only slow the drawing down without showing more.
inline constexpr int kScatterColumns = 64;
inline constexpr int kScatterRows = 40;

Scatter scatter(const std::vector<double>& x, const std::vector<double>& y,
                int columns = kScatterColumns, int rows = kScatterRows);

// The mean with its confidence interval at `level`: mean -/+ t s / sqrt(n), t Student's at
// n - 1 degrees of freedom.
struct MeanInterval {
    double mean = 0;
    double low = 0;
    double high = 0;
};

MeanInterval meanInterval(double mean, double sd, int n, double level = 0.95);

// The same for the values themselves, s taken with n - 1.
MeanInterval meanIntervalOf(const std::vector<double>& values, double level = 0.95);

}  // namespace vorn::plots
