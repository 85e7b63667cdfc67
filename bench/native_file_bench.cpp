// Loading and saving a native database file of 100,000 records by 10 fields through the same
// handlers the program runs, with the dialogs answered by a stand-in. Each is compared with
// plain read()/write() of the same bytes; the counter "vs_plain_io" is the ratio.

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <chrono>
#include <memory>
#include <optional>
#include <stdexcept>

#include "doubles/quiet_session.h"
#include "intake/native_file.h"
#include "workspace/drive.h"
#include "workspace/info_text.h"
#include "workspace/sequential_files.h"
#include "workspace/tabrix_session.h"
#include "workspace/workspace.h"

namespace {

using namespace vorn;

// The grid gets one row and one column more than these counts, for the field names and the record
// numbers, so the sample is 100,001 x 11 cells.
constexpr int kRecords = 100'000;
constexpr int kFields = 10;

// The members are built in declaration order, so dir exists before quiet is constructed from its
// path, and the references bind to quiet's members after that.
struct Program {
    QTemporaryDir dir;
    testing::QuietSession quiet{dir.path()};
    Drive& drive = quiet.drive;
    Workspace& ws = quiet.ws;
    testing::QuietServices& services = quiet.services;
    testing::RecordingWindows& windows = quiet.windows;
    Session& session = quiet.session;
};

// Short texts of the kind a small office keeps: names, codes, amounts, dates.
QString sampleText(int record, int field) {
    // Text kind depends on field % 5: for record 5, field 1 gives 5*7 % 10000 = 35, so "35.25",
    // and field 2 gives "06-03-2024". Fields 4 and 9 take the default case, which leaves every
    // third record empty.
    switch (field % 5) {
        case 0:
            return QStringLiteral("Customer %1").arg(record);
        case 1:
            return QString::number(record * 7 % 10000) + QStringLiteral(".25");
        case 2:
            return QStringLiteral("%1-%2-2024")
                .arg(record % 12 + 1, 2, 10, QLatin1Char('0'))
                .arg(field + 1, 2, 10, QLatin1Char('0'));
        case 3:
            return QStringLiteral("K%1").arg(record * 31 % 99991);
        default:
            return record % 3 == 0 ? QString() : QStringLiteral("Street %1, Town").arg(field);
    }
}

void fillSample(FlexGrid& grid) {
    // The update object lives for the whole fill. Row 0 holds the field names, column 0 holds the
    // record numbers, and the data fill rows and columns 1 and up.
    const FlexGrid::BulkUpdate update(grid);
    grid.resize(kRecords + 1, kFields + 1);
    for (int c = 1; c <= kFields; ++c) {
        grid.setTextAt(0, c, QStringLiteral("Field %1").arg(c));
    }
    for (int r = 1; r <= kRecords; ++r) {
        grid.setTextAt(r, 0, QString::number(r));
        for (int c = 1; c <= kFields; ++c) {
            grid.setTextAt(r, c, sampleText(r, c));
        }
    }
}

QByteArray fileBytes(const QString& path) {
    QFile file(path);
    // Throws instead of returning empty bytes, so a missing file stops the run rather than giving
    // a zero byte count.
    if (!file.open(QIODevice::ReadOnly)) {
        throw std::runtime_error("cannot read the sample file");
    }
    return file.readAll();
}

// Seconds for plain POSIX I/O of the same bytes, the floor any loader or writer stands on.
double plainReadSeconds(const QByteArray& path, qsizetype size) {
    // The buffer is allocated before the clock starts, so only open, read and close are timed. The
    // loop below handles short reads and stops at end of file or on error (n <= 0).
    QByteArray buffer(size, Qt::Uninitialized);
    const auto start = std::chrono::steady_clock::now();
    const int fd = ::open(path.constData(), O_RDONLY);
    qsizetype done = 0;
    while (done < size) {
        const ssize_t n = ::read(fd, buffer.data() + done, static_cast<size_t>(size - done));
        if (n <= 0) {
            break;
        }
        done += n;
    }
    ::close(fd);
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

double plainWriteSeconds(const QByteArray& path, const QByteArray& bytes) {
    const auto start = std::chrono::steady_clock::now();
    // O_TRUNC makes each call replace the bytes of the previous iteration instead of appending.
    const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    qsizetype done = 0;
    while (done < bytes.size()) {
        const ssize_t n =
            ::write(fd, bytes.constData() + done, static_cast<size_t>(bytes.size() - done));
        if (n <= 0) {
            break;
        }
        done += n;
    }
    ::close(fd);
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void BM_NativeFileSave(benchmark::State& state) {
    Program program;
    // saveNativeFile writes to services.path.
    program.services.path = program.dir.filePath(QStringLiteral("matrix.txt"));
    fillSample(program.windows.loadConsole().CCost);
    double plain = 0;
    double handler = 0;
    // The handler has its own clock around the save alone. Rereading the file and the plain write
    // happen inside PauseTiming, so they stay out of the benchmark's own time too.
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        const bool saved = saveNativeFile(program.session);
        handler += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        if (!saved) {
            state.SkipWithError("save failed");
            return;
        }
        state.PauseTiming();
        // Writes the exact bytes the handler just produced to a separate file, so both writers put
        // out the same amount.
        plain += plainWriteSeconds(program.dir.filePath(QStringLiteral("plain.txt")).toLocal8Bit(),
                                   fileBytes(program.services.path));
        state.ResumeTiming();
    }
    state.counters["bytes"] = static_cast<double>(fileBytes(program.services.path).size());
    // A ratio of summed seconds over all iterations: for example, 0.5 s of saving against 0.01 s
    // of plain writing gives 50.
    state.counters["vs_plain_io"] = handler / plain;
    // Items are cells per iteration: 100,000 x 10 = 1,000,000 each time.
    state.SetItemsProcessed(state.iterations() * kRecords * kFields);
}

void BM_NativeFileLoad(benchmark::State& state) {
    Program program;
    program.services.path = program.dir.filePath(QStringLiteral("matrix.txt"));
    fillSample(program.windows.loadConsole().CCost);
    // The file is written once before the loop, and every iteration loads that same file.
    if (!saveNativeFile(program.session)) {
        state.SkipWithError("could not write the sample file");
        return;
    }
    const QByteArray localPath = program.services.path.toLocal8Bit();
    const qsizetype size = fileBytes(program.services.path).size();
    double plain = 0;
    double handler = 0;
    for (auto _ : state) {
        // Every load starts from a fresh console and workspace, as the first load of a run.
        state.PauseTiming();
        // Unloading the console, resetting the workspace and the plain read all run while the
        // benchmark clock is paused. The plain read keeps its own timer.
        program.windows.unloadConsole();
        program.ws = Workspace{};
        plain += plainReadSeconds(localPath, size);
        state.ResumeTiming();
        const auto start = std::chrono::steady_clock::now();
        const bool loaded = loadNativeFile(program.session);
        handler += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        // A complete load has 100,001 rows, the records plus the field-name row. Anything else
        // counts as a failure.
        if (!loaded || program.windows.console->CCost.rows() != kRecords + 1) {
            state.SkipWithError("load failed");
            return;
        }
    }
    state.counters["bytes"] = static_cast<double>(size);
    state.counters["vs_plain_io"] = handler / plain;
    state.SetItemsProcessed(state.iterations() * kRecords * kFields);
}

// A fixed five iterations, since each one moves a million cells.
BENCHMARK(BM_NativeFileSave)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_NativeFileLoad)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
