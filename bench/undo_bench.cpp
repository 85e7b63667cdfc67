// Undo and redo of a sort with merge of 10^6 records by 10 fields: each must take at most 0.2 s.
// The sort is the merge of the whole records into a new order (what a sort does to the grid);
// undo and redo put the matrix and its state back whole. "history_share" is what 100 typed
// cells of that matrix hold in the history, as a share of the matrix's own cells (at most 1 %).

#include <benchmark/benchmark.h>

#include <vector>

#include "console/sort_collation.h"
#include "console/sort_operations.h"
#include "workspace/console_model.h"
#include "workspace/history.h"
#include "workspace/workspace.h"

namespace {

using namespace vorn;

constexpr int kRecords = 1'000'000;
constexpr int kFields = 10;

void fill(FlexGrid& grid) {
    TextMatrix texts(kRecords + 1, kFields + 1);
    for (int r = 1; r <= kRecords; ++r) {
        texts.set(r, 0, QString::number(r));
        for (int c = 1; c <= kFields; ++c) {
            texts.set(r, c, QString::number((r * 7919LL + c * 104729LL) % 1000003));
        }
    }
    grid.assignTexts(std::move(texts));
}

// The sort of field 3 with its merge, as the console does it after a Yes.
void sortAll(FlexGrid& grid) {
    const SortCollation collation;
    SortOperations::mergeRecords(
        grid, SortOperations::sortColumn(grid.texts(), 3, 1, kRecords, false, collation));
}

void BM_UndoRedoSortOf10MillionCells(benchmark::State& state) {
    Workspace ws;
    ConsoleModel console;
    fill(console.CCost);
    Workspace::resizeClip(ws.FieldClip, kRecords);
    Workspace::resizeClip(ws.RecordClip, kFields);
    MatrixState before = MatrixState::of(ws, console);
    sortAll(console.CCost);
    ws.history.record(QStringLiteral("Sort"), std::move(before), ws, console);
    const bool undo = state.range(0) == 0;
    for (auto _ : state) {
        if (undo) {
            ws.history.undo(ws, console);
        } else {
            ws.history.redo(ws, console);
        }
        state.PauseTiming();
        // Back where the next round starts, outside the measured time.
        if (undo) {
            ws.history.redo(ws, console);
        } else {
            ws.history.undo(ws, console);
        }
        state.ResumeTiming();
    }
    state.SetLabel(undo ? "undo" : "redo");
}
BENCHMARK(BM_UndoRedoSortOf10MillionCells)
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);

void BM_HundredTypedCellsInTheHistory(benchmark::State& state) {
    Workspace ws;
    ConsoleModel console;
    fill(console.CCost);
    const double matrixBytes = 8.0 * (kRecords + 1) * (kFields + 1) +
                               static_cast<double>(console.CCost.texts().textBytes());
    for (auto _ : state) {
        ws.history.clear();
        for (int i = 0; i < 100; ++i) {
            ws.history.recordCell(1 + i, 1, console.CCost.textAt(1 + i, 1),
                                  QStringLiteral("typed %1").arg(i));
        }
    }
    state.counters["history_share"] = static_cast<double>(ws.history.bytes()) / matrixBytes;
}
BENCHMARK(BM_HundredTypedCellsInTheHistory)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
