// The statistics windows' plots on the largest fields they meet: the histogram and box plot of
// 10^6 values, a box per group of 10 x 10^5 values and the scatter of 10^6 pairs (thinned for
// drawing, fitted from all). Each is measured twice: the plot data alone, and the data drawn
// into a chart and painted, as the window shows it after its figures. Both must stay under 0.3 s.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QChartView>
#include <QImage>
#include <QPainter>
#include <QRandomGenerator>
#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "doubles/quiet_services.h"
#include "offscreen_application.h"
#include "tools/shared/plot_data.h"
#include "tools/shared/ui/chart_picture.h"
#include "tools/shared/ui/statistics_charts.h"

namespace {

using namespace vorn;

// Prices around 1000 with a long right tail, so the box plot has outliers to draw.
std::vector<double> prices(std::size_t count, quint32 seed) {
    QRandomGenerator random(seed);
    std::vector<double> values(count);
    for (double& v : values) {
        const double u = random.generateDouble();
        v = std::round((1000 + 500 * (u + random.generateDouble()) + 2000 * std::pow(u, 12)) *
                       100) /
            100;
    }
    return values;
}

// A chart view the size the summary window gives its plot at 1280 x 800, painted once.
class Painted {
public:
    Painted() : view_(statisticsChartView("chtBench", QStringLiteral("bench"), services_)) {
        view_->resize(540, 300);
    }
    ~Painted() { delete view_; }
    Painted(const Painted&) = delete;
    Painted& operator=(const Painted&) = delete;
    QChartView* view() const { return view_; }
    void paint() {
        QImage image(view_->size(), QImage::Format_ARGB32_Premultiplied);
        QPainter painter(&image);
        view_->render(&painter);
    }

private:
    testing::QuietServices services_;
    QChartView* view_;
};

// A chart to draw into when the measurement includes drawing, with the application it needs.
std::optional<Painted> paintedIf(bool draw) {
    if (!draw) {
        return std::nullopt;
    }
    bench::offscreenApplication();
    return std::optional<Painted>(std::in_place);
}

void BM_HistogramAndBoxOfAMillionValues(benchmark::State& state) {
    std::vector<double> sorted = prices(1'000'000, 5);
    std::sort(sorted.begin(), sorted.end());
    const bool draw = state.range(0) != 0;
    std::optional<Painted> painted = paintedIf(draw);
    for (auto _ : state) {
        const plots::Histogram bins = plots::histogram(sorted);
        const plots::BoxStats box = plots::boxStats(sorted);
        const double mean = plots::meanOf(sorted);
        if (draw) {
            drawHistogramAndBox(painted->view(), QStringLiteral("Sales"), mean, bins, box);
            painted->paint();
        }
        benchmark::DoNotOptimize(bins);
        state.counters["outliers_drawn"] = static_cast<double>(box.outliers.size());
        state.counters["outliers"] = static_cast<double>(box.outlierCount);
    }
    state.SetLabel(draw ? "data, chart and painting" : "data");
}
BENCHMARK(BM_HistogramAndBoxOfAMillionValues)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_BoxPerGroupOf10GroupsBy100000Values(benchmark::State& state) {
    std::vector<std::vector<double>> groups;
    QStringList names;
    for (int g = 0; g < 10; ++g) {
        groups.push_back(prices(100'000, 30 + static_cast<quint32>(g)));
        names << QStringLiteral("Group %1").arg(g + 1);
    }
    const bool draw = state.range(0) != 0;
    std::optional<Painted> painted = paintedIf(draw);
    for (auto _ : state) {
        std::vector<plots::BoxStats> boxes;
        for (std::vector<double> values : groups) {  // a copy, as the window reads it afresh
            std::sort(values.begin(), values.end());
            boxes.push_back(plots::boxStats(values));
        }
        if (draw) {
            drawGroupBoxes(painted->view(), names, boxes);
            painted->paint();
        }
        benchmark::DoNotOptimize(boxes);
    }
    state.SetLabel(draw ? "data, chart and painting" : "data");
}
BENCHMARK(BM_BoxPerGroupOf10GroupsBy100000Values)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_ScatterOfAMillionPairs(benchmark::State& state) {
    // Correlated pairs, or (the most points to draw) independent uniform ones that fill every
    // cell of the raster.
    const bool uniform = state.range(1) != 0;
    QRandomGenerator random(13);
    std::vector<double> x = prices(1'000'000, 11);
    std::vector<double> y = prices(1'000'000, 12);
    for (std::size_t i = 0; i < y.size(); ++i) {
        if (uniform) {
            x[i] = random.generateDouble();
            y[i] = random.generateDouble();
        } else {
            y[i] = 0.6 * x[i] + 0.4 * y[i];
        }
    }
    const bool draw = state.range(0) != 0;
    std::optional<Painted> painted = paintedIf(draw);
    for (auto _ : state) {
        const plots::Scatter data = plots::scatter(x, y);
        if (draw) {
            drawScatter(painted->view(), QStringLiteral("Q1"), QStringLiteral("Q2"),
                        QStringLiteral(".8000"), data);
            painted->paint();
        }
        state.counters["points_drawn"] = static_cast<double>(data.points.size());
    }
    state.SetLabel(
        QStringLiteral("%1, %2")
            .arg(draw ? "data, chart and painting" : "data", uniform ? "uniform" : "correlated")
            .toStdString());
}
BENCHMARK(BM_ScatterOfAMillionPairs)->ArgsProduct({{0, 1}, {0, 1}})->Unit(benchmark::kMillisecond);

}  // namespace
