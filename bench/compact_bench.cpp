// CompactMatrix, Restore Matrix Data and Bookmark on 100,000 records x 10 fields, half of the
// records empty. CompactMatrix must stay within 0.5 s; the other two are measured to watch.
#include <benchmark/benchmark.h>

#include "console/bookmark_operations.h"
#include "console/clearing_operations.h"
#include "doubles/quiet_session.h"
#include "workspace/console_model.h"
#include "workspace/drive.h"
#include "workspace/info_text.h"
#include "workspace/sequential_files.h"
#include "workspace/tabrix_session.h"
#include "workspace/workspace.h"

namespace {

using namespace vorn;

constexpr int kRecords = 100'000;
constexpr int kFields = 10;

// Every record has its identifier and values; every other one is emptied completely, and so
// is one field, so both sweeps of the compaction have work to do.
void fillHalfEmpty(FlexGrid& grid) {
    const FlexGrid::BulkUpdate batch(grid);
    grid.resize(kRecords + 1, kFields + 1);
    for (int c = 1; c <= kFields; ++c) {
        grid.setTextAt(0, c, c == 5 ? QString() : QStringLiteral("F%1").arg(c));
    }
    for (int r = 1; r <= kRecords; ++r) {
        const bool empty = r % 2 == 0;
        for (int c = 0; c <= kFields; ++c) {
            grid.setTextAt(r, c, empty || c == 5 ? QString() : QString::number(r * 31 + c));
        }
    }
}

class NoDisplay : public BookmarkDisplay {
public:
    FlexGrid& book() override { return grid; }
    void present() override {}
    FlexGrid grid{1, 1};
};

using testing::QuietSession;

void BM_CompactMatrix(benchmark::State& state) {
    QuietSession s;
    for (auto _ : state) {
        state.PauseTiming();
        fillHalfEmpty(s.console.CCost);
        state.ResumeTiming();
        ClearingOperations::compactMatrix(s.session, s.console);
    }
    state.SetLabel("removes 1 field and 50,000 records");
}
BENCHMARK(BM_CompactMatrix)->Unit(benchmark::kMillisecond);

void BM_RestoreMatrixData(benchmark::State& state) {
    QuietSession s;
    fillHalfEmpty(s.console.CCost);
    const FlexGrid& grid = s.console.CCost;
    s.ws.InitRows = grid.rows();
    s.ws.InitFields = grid.cols() - 1;
    s.ws.InitMatrix.resize(grid.rows() + 1, grid.cols() + 1);
    for (int r = 0; r < grid.rows(); ++r) {
        for (int c = 0; c < grid.cols(); ++c) {
            s.ws.InitMatrix.set(r, c, grid.textAt(r, c));
        }
    }
    for (auto _ : state) {
        BookmarkOperations::restoreMatrixData(s.session, s.console);
    }
}
BENCHMARK(BM_RestoreMatrixData)->Unit(benchmark::kMillisecond);

void BM_Bookmark(benchmark::State& state) {
    QuietSession s;
    NoDisplay display;
    fillHalfEmpty(s.console.CCost);
    for (auto _ : state) {
        BookmarkOperations::bookmark(s.session, s.console, display);
    }
}
BENCHMARK(BM_Bookmark)->Unit(benchmark::kMillisecond);

}  // namespace
