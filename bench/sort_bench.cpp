// Sort and merge on 100,000 records by 10 fields: the preview of the sort field and the merge of
// the whole records into its order, as the sort does after a Yes. The whole must take at most
// 1 s. "resets" and "cell_signals" count what a view attached to the grid would have to redraw
// per sort: one reset, no cell-by-cell announcements. The matrix is put back in its first order
// between runs, outside the measured time.

#include <benchmark/benchmark.h>

#include <QRandomGenerator>
#include <chrono>
#include <vector>

#include "console/sort_collation.h"
#include "console/sort_operations.h"
#include "workspace/flex_grid.h"

namespace {

using namespace vorn;

constexpr int kRecords = 100'000;
constexpr int kFields = 10;
constexpr int kSortField = 3;

// How the sort field's values repeat.
enum class Values {
    Distinct,     // every record its own number
    Repeating,    // 1,000 words in three spellings of case: long runs of equal values
    FewRepeating  // 10 words: very long runs, the most records moved aside
};

QString valueFor(Values values, QRandomGenerator& random, int record) {
    switch (values) {
        case Values::Distinct:
            return QString::number(record * 7919 % kRecords);
        case Values::Repeating: {
            const QString word = QStringLiteral("word%1").arg(random.bounded(1000));
            const quint32 spelling = random.bounded(3);
            return spelling == 0   ? word
                   : spelling == 1 ? word.toUpper()
                                   : word.left(1).toUpper() + word.mid(1);
        }
        case Values::FewRepeating:
            return QStringLiteral("w%1").arg(random.bounded(10));
    }
    return {};
}

struct SortMatrix {
    FlexGrid grid{kRecords + 1, kFields + 1};
    std::vector<QString> first;  // the cells in their first order, row by row
    long long resets = 0;
    long long cellSignals = 0;

    explicit SortMatrix(Values values) {
        QRandomGenerator random(2024);
        first.reserve(static_cast<std::size_t>(kRecords + 1) * (kFields + 1));
        for (int r = 0; r <= kRecords; ++r) {
            for (int c = 0; c <= kFields; ++c) {
                first.push_back(r > 0 && c == kSortField ? valueFor(values, random, r)
                                                         : QStringLiteral("%1.%2").arg(r).arg(c));
            }
        }
        restore();
        QObject::connect(&grid, &FlexGrid::shapeReset, [this] { ++resets; });
        QObject::connect(&grid, &FlexGrid::cellChanged, [this] { ++cellSignals; });
    }

    void restore() {
        const FlexGrid::BulkUpdate batch(grid);
        std::size_t i = 0;
        for (int r = 0; r <= kRecords; ++r) {
            for (int c = 0; c <= kFields; ++c) {
                grid.setTextAt(r, c, first[i++]);
            }
        }
    }
};

void BM_SortAndMerge(benchmark::State& state, Values values, bool descending) {
    SortMatrix matrix(values);
    long long resets = 0;
    long long cellSignals = 0;
    double worst = 0;
    for (auto _ : state) {
        matrix.restore();
        const long long resetsBefore = matrix.resets;
        const long long cellSignalsBefore = matrix.cellSignals;
        const auto start = std::chrono::steady_clock::now();

        // What a sort with merge does: the order with its preview, then the merge.
        const SortCollation collation(QLocale(QLocale::English, QLocale::UnitedStates));
        const SortOperations::FieldOrder order = SortOperations::sortColumn(
            matrix.grid.texts(), kSortField, 1, kRecords, descending, collation);
        const SortedValues preview(matrix.grid.texts(), kSortField, 1, order.records);
        benchmark::DoNotOptimize(preview.size());
        SortOperations::mergeRecords(matrix.grid, order);

        const double seconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        state.SetIterationTime(seconds);
        worst = std::max(worst, seconds);
        resets += matrix.resets - resetsBefore;
        cellSignals += matrix.cellSignals - cellSignalsBefore;
    }
    if (worst > 1.0) {
        state.SkipWithError("a sort took longer than 1 s");
    }
    const double runs = static_cast<double>(state.iterations());
    state.counters["worst_ms"] = worst * 1000;
    state.counters["resets"] = static_cast<double>(resets) / runs;
    state.counters["cell_signals"] = static_cast<double>(cellSignals) / runs;
}

#define SORT_BENCHMARK(name, values, descending)                 \
    BENCHMARK_CAPTURE(BM_SortAndMerge, name, values, descending) \
        ->UseManualTime()                                        \
        ->Iterations(5)                                          \
        ->Unit(benchmark::kMillisecond)

SORT_BENCHMARK(Distinct, Values::Distinct, false);
SORT_BENCHMARK(Repeating, Values::Repeating, false);
SORT_BENCHMARK(RepeatingDescending, Values::Repeating, true);
SORT_BENCHMARK(FewRepeating, Values::FewRepeating, false);

}  // namespace
