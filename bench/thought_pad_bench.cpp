/*
 * Times listing and searching a folder of 10,000 saved notes. Both benchmarks share one shelf,
 * built on first use in a temporary directory, so that writing the notes stays outside every timed
 * loop. Recall must list every note. The find searches the recalled list for a word across its
 * whole date range and must return hits.
 */
#include <benchmark/benchmark.h>

#include <QDateTime>
#include <QTemporaryDir>

#include "doubles/quiet_services.h"
#include "thoughts/thought_folder.h"
#include "thoughts/thought_pad.h"
#include "workspace/drive.h"

namespace {

// Also the count that recall must list, or the run fails.
constexpr int kThoughts = 10000;

// A folder of 10,000 short notes over several years, one in fifty about a birthday.
struct ThoughtShelf {
    QTemporaryDir dir;
    vorn::Drive drive{dir.path()};
    vorn::ThoughtFolder folder{drive};

    ThoughtShelf() {
        const QDateTime start(QDate(2008, 1, 1), QTime(8, 0, 0));
        for (int i = 0; i < kThoughts; ++i) {
            const QString text =
                i % 50 == 0 ? QStringLiteral("Birthday of friend %1\r\nbring a present").arg(i)
                            : QStringLiteral(
                                  "Meeting %1 about the budget\r\ncall back later\r\n"
                                  "notes: café, 会议, ok")
                                  .arg(i);
            // Notes are 4,099 s apart, so the last is saved 9,999 × 4,099 = 40,985,901 s after the
            // first.
            folder.save(text, start.addSecs(static_cast<qint64>(i) * 4099));
        }
    }
};

ThoughtShelf& shelf() {
    // A function-local static, built once on the first call; the folder on disk then lasts for the
    // whole process.
    static ThoughtShelf instance;
    return instance;
}

void BM_RecallTenThousandThoughts(benchmark::State& state) {
    vorn::testing::QuietServices services;
    const vorn::ThoughtFolder& folder = shelf().folder;  // filled before the timing starts
    for (auto _ : state) {
        QStringList list;
        vorn::ThoughtPad::recall(services, folder, list);
        benchmark::DoNotOptimize(list);
        if (list.size() != kThoughts) {
            state.SkipWithError("not every thought listed");
        }
    }
}
BENCHMARK(BM_RecallTenThousandThoughts)->Unit(benchmark::kMillisecond);

void BM_FindInTenThousandThoughts(benchmark::State& state) {
    vorn::testing::QuietServices services;
    QStringList list;
    // This recall runs once, untimed; the query takes its date range from the list's first and
    // last entries.
    vorn::ThoughtPad::recall(services, shelf().folder, list);
    // From the first key of the list to the last: the whole folder.
    const vorn::ThoughtQuery query{QStringLiteral("BIRTHDAY"), vorn::dateKey(list.first()),
                                   vorn::dateKey(list.last()), false};
    for (auto _ : state) {
        // A result with no value and an empty one both count as a failure.
        const auto hits = vorn::ThoughtFinder::find(services, shelf().folder, list, query);
        benchmark::DoNotOptimize(hits);
        if (!hits || hits->isEmpty()) {
            state.SkipWithError("no hits");
        }
    }
}
BENCHMARK(BM_FindInTenThousandThoughts)->Unit(benchmark::kMillisecond);

}  // namespace
