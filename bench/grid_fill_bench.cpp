#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <memory>
#include <optional>

#include "qt/grid_model.h"
#include "workspace/flex_grid.h"

namespace {

constexpr int kCols = 10;

// The model builds fonts and colours, which need a GUI application; one is made on first use.
void ensureGuiApplication() {
    if (QCoreApplication::instance() != nullptr) {
        return;
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    static int argc = 1;
    static char name[] = "vorn_bench";
    static char* argv[] = {name, nullptr};
    static QGuiApplication app(argc, argv);
}

// A loader filling a grid that a model watches: inside one BulkUpdate (argument 1) the model
// is reset once; without it (argument 0) every cell is announced on its own, for comparison.
void BM_GridFillWithModel(benchmark::State& state) {
    ensureGuiApplication();
    const int rows = static_cast<int>(state.range(0));
    const bool bulk = state.range(1) != 0;
    int resets = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto grid = std::make_unique<vorn::FlexGrid>(1, 1);
        auto model = std::make_unique<vorn::GridModel>(*grid);
        QObject::connect(model.get(), &vorn::GridModel::modelReset, [&resets] { ++resets; });
        state.ResumeTiming();
        {
            std::optional<vorn::FlexGrid::BulkUpdate> update;
            if (bulk) {
                update.emplace(*grid);
            }
            grid->resize(rows, kCols);
            for (int r = 0; r < rows; ++r) {
                for (int c = 0; c < kCols; ++c) {
                    grid->setTextAt(r, c, QString::number(r * kCols + c));
                }
            }
        }
        benchmark::DoNotOptimize(model->rowCount());
        state.PauseTiming();
        model.reset();
        grid.reset();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * rows * kCols);
    state.counters["resets_per_fill"] =
        benchmark::Counter(resets, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_GridFillWithModel)
    ->Args({100'000, 1})
    ->Args({100'000, 0})
    ->Unit(benchmark::kMillisecond);

}  // namespace
