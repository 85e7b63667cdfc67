// Whole-record and whole-field shifts on a 100,000 x 10 matrix: each must stay far below the
// 50 ms a user would notice after an insertion or deletion.
#include <benchmark/benchmark.h>

#include "workspace/flex_grid.h"

namespace {

constexpr int kRows = 100'001;
constexpr int kCols = 11;

void fill(vorn::FlexGrid& grid) {
    const vorn::FlexGrid::BulkUpdate batch(grid);
    for (int r = 0; r < grid.rows(); ++r) {
        for (int c = 0; c < grid.cols(); ++c) {
            grid.setTextAt(r, c, QString::number(r * 31 + c));
        }
    }
}

void BM_InsertThenRemoveRecord(benchmark::State& state) {
    vorn::FlexGrid grid(kRows, kCols);
    fill(grid);
    for (auto _ : state) {
        grid.insertRows(kRows / 2, 1);
        grid.removeRows(kRows / 2, 1);
    }
    state.SetLabel("insert + remove one record in the middle");
}
BENCHMARK(BM_InsertThenRemoveRecord)->Unit(benchmark::kMillisecond);

void BM_InsertThenRemoveField(benchmark::State& state) {
    vorn::FlexGrid grid(kRows, kCols);
    fill(grid);
    for (auto _ : state) {
        grid.insertCols(5, 1);
        grid.removeCols(5, 1);
    }
    state.SetLabel("insert + remove one field in the middle");
}
BENCHMARK(BM_InsertThenRemoveField)->Unit(benchmark::kMillisecond);

}  // namespace
