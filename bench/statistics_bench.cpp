// The statistics tools on the largest data they meet: summary statistics of 10^6 values,
// correlation and t-tests of 20 fields x 10^5 records, ANOVA of 10 groups x 10^5 values (with the
// Tukey probability of every pair, as tabrix-cli gives it), and the summary window choosing a
// field of 10^6 records, which fills its modal list. Each must stay well under a second. The
// values are decimal texts as the console holds them, read afresh in every run.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QRandomGenerator>
#include <QStringList>
#include <vector>

#include "doubles/quiet_session.h"
#include "offscreen_application.h"
#include "tools/anova/one_way_anova.h"
#include "tools/correlation/correlation_matrix.h"
#include "tools/summary/summary_statistics.h"
#include "tools/summary/ui/modal_list_model.h"
#include "tools/summary/ui/summary_window.h"
#include "tools/ttest/two_sample_t.h"

namespace {

using namespace vorn;

// Prices with two decimals around 1000, differing by field so the tests have something to find.
QStringList column(int records, int field, quint32 seed) {
    QRandomGenerator random(seed);
    QStringList cells;
    cells.reserve(records);
    for (int r = 0; r < records; ++r) {
        const double value = 1000 + field * 0.5 + random.bounded(50000) / 100.0;
        cells << QString::number(value, 'f', 2);
    }
    return cells;
}

std::vector<stats::ColumnCells> columns(int count, int records) {
    std::vector<stats::ColumnCells> result;
    for (int f = 0; f < count; ++f) {
        result.push_back(column(records, f, 17 + static_cast<quint32>(f)));
    }
    return result;
}

QStringList names(int count) {
    QStringList result;
    for (int f = 1; f <= count; ++f) {
        result << QStringLiteral("Field %1").arg(f);
    }
    return result;
}

void BM_SummaryOfAMillionValues(benchmark::State& state) {
    const stats::SummaryRequest request{QStringLiteral("Sales"), column(1'000'000, 0, 5)};
    for (auto _ : state) {
        benchmark::DoNotOptimize(stats::summarize(request));
    }
}
BENCHMARK(BM_SummaryOfAMillionValues)->Unit(benchmark::kMillisecond);

void BM_CorrelationOf20FieldsBy100000Records(benchmark::State& state) {
    const stats::CorrelationRequest request{names(20), columns(20, 100'000)};
    for (auto _ : state) {
        benchmark::DoNotOptimize(stats::correlate(request));
    }
}
BENCHMARK(BM_CorrelationOf20FieldsBy100000Records)->Unit(benchmark::kMillisecond);

void BM_TTestsOf20FieldsBy100000Records(benchmark::State& state) {
    const stats::TTestRequest request{names(20), columns(20, 100'000)};
    for (auto _ : state) {
        benchmark::DoNotOptimize(stats::tTests(request));
    }
}
BENCHMARK(BM_TTestsOf20FieldsBy100000Records)->Unit(benchmark::kMillisecond);

void BM_AnovaOf10GroupsBy100000Values(benchmark::State& state) {
    stats::AnovaRequest request{names(10), columns(10, 100'000), state.range(0) != 0};
    for (auto _ : state) {
        benchmark::DoNotOptimize(stats::oneWayAnova(request));
    }
    state.SetLabel(state.range(0) != 0 ? "with the Tukey p of all 45 pairs" : "as the window");
}
BENCHMARK(BM_AnovaOf10GroupsBy100000Values)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_SummaryWindowChoosesAFieldOfAMillionRecords(benchmark::State& state) {
    bench::offscreenApplication();
    testing::QuietSession quiet;
    FlexGrid& grid = quiet.console.CCost;
    const QStringList cells = column(1'000'000, 0, 9);
    grid.resize(static_cast<int>(cells.size()) + 1, 2);
    grid.setTextAt(0, 1, QStringLiteral("Sales"));
    for (int r = 1; r <= cells.size(); ++r) {
        grid.setTextAt(r, 1, cells[r - 1]);
    }
    SummaryWindow window(quiet.session);
    window.prepare({QStringLiteral("Sales")});
    window.resize(1280, 800);
    window.show();
    QApplication::processEvents();
    for (auto _ : state) {
        window.chooseField(0);
        QApplication::processEvents();  // the list lays out and paints its first page
    }
    state.counters["modal_rows"] = window.modalModel()->rowCount();
}
BENCHMARK(BM_SummaryWindowChoosesAFieldOfAMillionRecords)->Unit(benchmark::kMillisecond);

}  // namespace
