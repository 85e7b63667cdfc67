// The data behind the statistics windows' plots, against R (quantile type 7, nclass.FD,
// t.test's interval, lm's coefficients) and against counts made independently here.
#include <gtest/gtest.h>

#include <QRandomGenerator>
#include <algorithm>
#include <cmath>
#include <numeric>
#include <set>

#include "tools/shared/plot_data.h"
#include "tools/shared/plot_words.h"

namespace vorn::plots {
namespace {

// Includes both ends. When from exceeds to the result is empty.
std::vector<double> range(int from, int to) {
    std::vector<double> values;
    for (int v = from; v <= to; ++v) {
        values.push_back(v);
    }
    return values;
}

TEST(PlotDataTest, QuantilesAreRsTypeSeven) {
    struct Case {
        std::vector<double> sorted;
        double p;
        double expected;  // quantile(x, p) in R
    };
    const Case cases[] = {{range(1, 10), 0.25, 3.25},
                          {range(1, 10), 0.5, 5.5},
                          {range(1, 10), 0.75, 7.75},
                          {{2, 4, 4, 5}, 0.25, 3.5},
                          {{2, 4, 4, 5}, 0.5, 4},
                          {{2, 4, 4, 5}, 0.75, 4.25},
                          {{7}, 0.25, 7},
                          {{1, 3}, 0.25, 1.5},
                          {{1, 3}, 1, 3},
                          {range(1, 11), 0.1, 2},
                          {{-2.5, 0, 10}, 0.9, 8}};
    for (const Case& c : cases) {
        EXPECT_DOUBLE_EQ(quantile7(c.sorted, c.p), c.expected)
            << "n " << c.sorted.size() << " p " << c.p;
    }
}

// Counts every value against the histogram's edges, one value at a time.
std::vector<std::size_t> countByEdges(const std::vector<double>& values, const Histogram& h) {
    // Each value goes into the first bin with edge(i) <= v < edge(i + 1). The last bin is closed
    // on the right so the maximum is counted. A value outside every edge is counted nowhere, so a
    // mismatch also exposes edges that miss data.
    std::vector<std::size_t> counts(h.counts.size(), 0);
    for (const double v : values) {
        for (std::size_t i = 0; i < counts.size(); ++i) {
            const bool last = i + 1 == counts.size();
            if (v >= h.edge(i) && (v < h.edge(i + 1) || last)) {
                ++counts[i];
                break;
            }
        }
    }
    return counts;
}

// Freedman-Diaconis uses a width of 2 IQR / n^(1/3) and ceil(range / width) bins, capped at 50.
// For 1 to 100 the IQR is 75.25 - 25.75 = 49.5 and the width is about 21.33, so 99 / 21.33 rounds
// up to 5 bins.
TEST(PlotDataTest, HistogramBinsFollowFreedmanDiaconis) {
    struct Case {
        const char* name;
        std::vector<double> values;
        std::size_t bins;  // nclass.FD(x) in R, at most 50
        std::vector<std::size_t> counts;
    };
    std::vector<double> spike(20, 5.0);
    spike.push_back(1);
    spike.push_back(9);
    std::vector<double> farOutlier = range(1, 99);
    farOutlier.push_back(1e6);
    const Case cases[] = {
        {"1 to 100", range(1, 100), 5, {20, 20, 20, 20, 20}},
        // Quartiles equal: the quantiles 1/32 and 31/32 give the spread.
        {"spike", spike, 8, {1, 0, 0, 0, 20, 0, 0, 1}},
        {"far outlier", farOutlier, 50, {}},  // R asks for 46885
        {"constant", {3, 3, 3}, 1, {3}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<double> sorted = c.values;
        std::sort(sorted.begin(), sorted.end());
        const Histogram h = histogram(sorted);
        ASSERT_EQ(h.counts.size(), c.bins);
        // An empty expectation, as for the far outlier, checks only the bin count and the
        // independent count.
        if (!c.counts.empty()) {
            EXPECT_EQ(h.counts, c.counts);
        }
        // The unsorted values are counted, so the check does not rely on the order histogram
        // received.
        EXPECT_EQ(h.counts, countByEdges(c.values, h));
    }
    EXPECT_TRUE(histogram({}).counts.empty());
    const Histogram constant = histogram({3, 3, 3});
    // A constant field gets one bin of width 1, centred on the value.
    EXPECT_DOUBLE_EQ(constant.low, 2.5);
    EXPECT_DOUBLE_EQ(constant.high(), 3.5);
}

TEST(PlotDataTest, HistogramOfManyValuesAgreesWithAnIndependentCount) {
    // The fixed seed makes the 20000 values the same on every run.
    QRandomGenerator random(7);
    std::vector<double> values;
    for (int i = 0; i < 20000; ++i) {
        // Sums of uniforms: a bell with prices' two decimals, so many values sit on bin edges.
        values.push_back(std::round((random.generateDouble() + random.generateDouble()) * 5000) /
                         100);
    }
    std::vector<double> sorted = values;
    std::sort(sorted.begin(), sorted.end());
    const Histogram h = histogram(sorted);
    const double iqr = quantile7(sorted, 0.75) - quantile7(sorted, 0.25);
    const double width = 2 * iqr / std::cbrt(20000.0);
    // The expected bin count repeats the Freedman-Diaconis rule and its cap of 50 from the same
    // type-7 quartiles.
    EXPECT_EQ(h.counts.size(),
              std::min<std::size_t>(50, static_cast<std::size_t>(
                                            std::ceil((sorted.back() - sorted.front()) / width))));
    EXPECT_EQ(h.counts, countByEdges(values, h));
    // The bin counts must add up to n, so no value is lost or counted twice.
    EXPECT_EQ(std::accumulate(h.counts.begin(), h.counts.end(), std::size_t{0}), values.size());
}

TEST(PlotDataTest, BoxHasTukeysWhiskersAndOutliers) {
    std::vector<double> sorted = range(1, 10);
    sorted.push_back(100);
    const BoxStats box = boxStats(sorted);  // quantile(c(1:10, 100)): 3.5 6 8.5
    EXPECT_EQ(box.n, 11u);
    EXPECT_DOUBLE_EQ(box.q1, 3.5);
    EXPECT_DOUBLE_EQ(box.median, 6);
    EXPECT_DOUBLE_EQ(box.q3, 8.5);
    // With an IQR of 5, the fences are 3.5 - 7.5 and 8.5 + 7.5. Each whisker ends at the most
    // extreme value inside its fence.
    EXPECT_DOUBLE_EQ(box.lowWhisker, 1);  // fences -4 and 16
    EXPECT_DOUBLE_EQ(box.highWhisker, 10);
    EXPECT_EQ(box.outlierCount, 1u);
    EXPECT_EQ(box.outliers, std::vector<double>{100});
    EXPECT_DOUBLE_EQ(box.min, 1);
    EXPECT_DOUBLE_EQ(box.max, 100);

    // Outliers on both sides, whiskers on values that exist, not on the fences.
    const BoxStats both = boxStats({-50, 2, 4, 4, 5, 6, 7, 60});
    EXPECT_DOUBLE_EQ(both.lowWhisker, 2);
    EXPECT_DOUBLE_EQ(both.highWhisker, 7);
    EXPECT_EQ(both.outliers, (std::vector<double>{-50, 60}));
}

TEST(PlotDataTest, ManyOutliersAreThinnedForDrawingButAllCounted) {
    // The .75 quantile of 25000 values sits at index 18749.25, still among the zeros. The IQR is
    // therefore 0, and every positive value falls beyond the fence.
    std::vector<double> sorted(20000, 0.0);  // the box collapses to 0
    for (int v = 1; v <= 5000; ++v) {
        sorted.push_back(v);
    }
    // The second argument limits how many outliers are kept for drawing. outlierCount still counts
    // all 5000.
    const BoxStats box = boxStats(sorted, 100);
    EXPECT_EQ(box.outlierCount, 5000u);
    EXPECT_LE(box.outliers.size(), 102u);
    EXPECT_GE(box.outliers.size(), 90u);
    // The thinned outliers must keep both extremes and stay sorted.
    EXPECT_DOUBLE_EQ(box.outliers.front(), 1);
    EXPECT_DOUBLE_EQ(box.outliers.back(), 5000);
    EXPECT_TRUE(std::is_sorted(box.outliers.begin(), box.outliers.end()));
}

TEST(PlotDataTest, ScatterLineIsTheLeastSquaresFitOfEveryPair) {
    // lm(y ~ x) for (1, 2), (2, 4), (3, 7): intercept -2/3, slope 5/2.
    const Scatter small = scatter({1, 2, 3}, {2, 4, 7});
    ASSERT_TRUE(small.line);
    EXPECT_NEAR(small.line->intercept, -2.0 / 3, 1e-12);
    EXPECT_NEAR(small.line->slope, 2.5, 1e-12);
    EXPECT_EQ(small.points.size(), 3u);
    EXPECT_EQ(small.n, 3u);

    // All x equal makes sxx zero, so no slope exists and line is empty.
    EXPECT_FALSE(scatter({4, 4, 4}, {1, 2, 3}).line);  // all x equal: no line

    // A million pairs: at most one point per raster cell is drawn, the fit uses them all.
    QRandomGenerator random(3);
    std::vector<double> x(1'000'000);
    std::vector<double> y(x.size());
    long double sx = 0;
    long double sy = 0;
    for (std::size_t i = 0; i < x.size(); ++i) {
        x[i] = random.generateDouble() * 100;
        // y is 3x plus noise in [0, 20), so the fitted slope lies near 3.
        y[i] = 3 * x[i] + 20 * random.generateDouble();
        sx += x[i];
        sy += y[i];
    }
    // The reference is a centred two-pass fit in long double, independent of scatter's own sums.
    const long double mx = sx / x.size();
    const long double my = sy / x.size();
    long double sxx = 0;
    long double sxy = 0;
    for (std::size_t i = 0; i < x.size(); ++i) {
        sxx += (x[i] - mx) * (x[i] - mx);
        sxy += (x[i] - mx) * (y[i] - my);
    }
    // The last two arguments set a raster of 100 by 50 cells. The drawn points are thinned to at
    // most one per cell.
    const Scatter big = scatter(x, y, 100, 50);
    EXPECT_EQ(big.n, x.size());
    EXPECT_LE(big.points.size(), 100u * 50u);
    std::set<std::pair<int, int>> cells;
    for (const QPointF& p : big.points) {
        // The cell index comes from the position within the data's range. The min puts the maximum
        // into the last cell rather than one past it.
        const int cx =
            std::min(99, static_cast<int>((p.x() - big.xMin) / (big.xMax - big.xMin) * 100));
        const int cy =
            std::min(49, static_cast<int>((p.y() - big.yMin) / (big.yMax - big.yMin) * 50));
        EXPECT_TRUE(cells.insert({cx, cy}).second) << "two points in one cell";
    }
    ASSERT_TRUE(big.line);
    EXPECT_NEAR(big.line->slope, static_cast<double>(sxy / sxx), 1e-9);
    EXPECT_NEAR(big.line->intercept, static_cast<double>(my - sxy / sxx * mx), 1e-7);
}

TEST(PlotDataTest, MeanIntervalIsStudentsAtNMinusOne) {
    // t.test(1:5)$conf.int: 1.036757 4.963243
    const MeanInterval a = meanInterval(3, std::sqrt(2.5), 5);
    EXPECT_NEAR(a.low, 1.036757, 1e-6);
    EXPECT_NEAR(a.high, 4.963243, 1e-6);
    // t.test(c(2, 4, 4, 5))$conf.int: 1.747755 5.752245
    const MeanInterval b = meanInterval(3.75, std::sqrt(19.0 / 12), 4);
    EXPECT_NEAR(b.low, 1.747755, 1e-6);
    EXPECT_NEAR(b.high, 5.752245, 1e-6);
    const MeanInterval fromValues = meanIntervalOf({2, 4, 4, 5});
    EXPECT_DOUBLE_EQ(fromValues.mean, 3.75);
    EXPECT_NEAR(fromValues.low, 1.747755, 1e-6);
    // With n = 1 there are no degrees of freedom, and the interval collapses to the mean itself.
    const MeanInterval one = meanInterval(7, 0, 1);
    EXPECT_EQ(one.low, 7);
    EXPECT_EQ(one.high, 7);
}

TEST(PlotDataTest, FieldNumbersReadEveryCellOrNone) {
    // The second argument is how many cells are read. A cell beyond it, such as "x" after two
    // numbers, is ignored, while any unreadable or empty cell within it gives no result at all.
    EXPECT_EQ(fieldNumbers(stats::ColumnCells{"1", "2.5", "-3e2"}, 3),
              (std::vector<double>{1, 2.5, -300}));
    EXPECT_EQ(fieldNumbers(stats::ColumnCells{"1", "2", "x"}, 2), (std::vector<double>{1, 2}));
    EXPECT_FALSE(fieldNumbers(stats::ColumnCells{"1", "x"}, 2));
    EXPECT_FALSE(fieldNumbers(stats::ColumnCells{"1", ""}, 2));
}

TEST(PlotDataTest, PlotsAreToldInWords) {
    // The quartiles are 3.5 and 4.25, so the low fence is 2.375. That makes 2 the one outlier and
    // starts the whisker at 4.
    const std::vector<double> sorted{2, 4, 4, 5};
    const BoxStats box = boxStats(sorted);
    EXPECT_EQ(histogramDescription(QStringLiteral("Sales"), meanOf(sorted), histogram(sorted), box)
                  .toStdString(),
              "Histogram of Sales: 4 values from 2 to 5 in 4 bins, mean 3.75, median 4. Box "
              "plot: quartiles 3.5 and 4.25, whiskers from 4 to 5, 1 outlier (quartiles of R's "
              "type 7).");  // 2 lies below 3.5 - 1.5 x .75
    // A field named like a placeholder stays as it is.
    EXPECT_TRUE(scatterDescription(QStringLiteral("%1"), QStringLiteral("B"),
                                   QStringLiteral(".9934"), scatter({1, 2, 3}, {2, 4, 7}))
                    .startsWith(QStringLiteral("Scatter plot of B against %1: 3 pairs, r = .9934, "
                                               "least-squares line y = -0.6667 + 2.5 x")));
    EXPECT_EQ(meansDescription({QStringLiteral("A")}, {meanInterval(3, std::sqrt(2.5), 5)}),
              QStringLiteral("Means with 95% confidence intervals: A 3 (1.037 to 4.963)."));
    // 169.51 and 0.000123456 keep four significant digits. -12345.6 keeps its five integer digits,
    // rounded to -12346. 3e20 is written with an exponent.
    const struct {
        double value;
        const char* spoken;
    } numbers[] = {{169.51, "169.5"},
                   {0.000123456, "0.0001235"},
                   {-12345.6, "-12346"},
                   {3e20, "3e+20"},
                   {0, "0"}};
    for (const auto& n : numbers) {
        EXPECT_EQ(spokenNumber(n.value).toStdString(), n.spoken);
    }
}

}  // namespace
}  // namespace vorn::plots
