// Whole-record and whole-field commands of the console on 100,000 records by 10 fields, through
// the same handlers the options call. Each must finish within 50 ms. "resets" and "cell_signals"
// count what a view attached to the grid would have to redraw per command: one reset, no
// cell-by-cell announcements.

#include <benchmark/benchmark.h>

#include <QDir>
#include <chrono>
#include <optional>

#include "console/clipboard_operations.h"
#include "console/mark_operations.h"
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
constexpr int kMarkRow = kRecords / 2;
constexpr int kMarkCol = kFields / 2;

// A console holding the matrix, marked in its middle, with a record and a field on the
// clipboards.
struct MarkedConsole {
    // No dialog is expected: the mark is set and every command succeeds.
    testing::QuietSession quiet;
    Workspace& ws = quiet.ws;
    Session& session = quiet.session;
    ConsoleModel& console = quiet.console;
    FlexGrid& grid = console.CCost;
    long long resets = 0;
    long long cellSignals = 0;

    MarkedConsole() {
        {
            const FlexGrid::BulkUpdate batch(grid);
            grid.resize(kRecords + 1, kFields + 1);
            for (int r = 0; r <= kRecords; ++r) {
                for (int c = 0; c <= kFields; ++c) {
                    grid.setTextAt(r, c, QStringLiteral("%1.%2").arg(r).arg(c));
                }
            }
        }
        ws.MarkSet = true;
        ws.MarkRow = kMarkRow;
        ws.MarkCol = kMarkCol;
        ClipboardOperations::copyRecord(session, console);
        ClipboardOperations::copyField(session, console);
        QObject::connect(&grid, &FlexGrid::shapeReset, [this] { ++resets; });
        QObject::connect(&grid, &FlexGrid::cellChanged, [this] { ++cellSignals; });
    }
};

using Command = void (*)(Session&, ConsoleModel&);
// Puts the matrix back to its size after a command, outside the measured time.
using Undo = void (*)(FlexGrid&);

void BM_Command(benchmark::State& state, Command command, Undo undo) {
    MarkedConsole marked;
    long long resets = 0;
    long long cellSignals = 0;
    for (auto _ : state) {
        const long long resetsBefore = marked.resets;
        const long long cellSignalsBefore = marked.cellSignals;
        const auto start = std::chrono::steady_clock::now();
        command(marked.session, marked.console);
        state.SetIterationTime(
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        resets += marked.resets - resetsBefore;
        cellSignals += marked.cellSignals - cellSignalsBefore;
        if (undo != nullptr) {
            undo(marked.grid);
        }
    }
    if (marked.quiet.services.messages != 0) {
        state.SkipWithError("a command showed a message");
    }
    const double runs = static_cast<double>(state.iterations());
    state.counters["resets"] = static_cast<double>(resets) / runs;
    state.counters["cell_signals"] = static_cast<double>(cellSignals) / runs;
}

void dropRecordBelowMark(FlexGrid& grid) {
    grid.removeRows(kMarkRow + 1, 1);
}
void dropRecordAtMark(FlexGrid& grid) {
    grid.removeRows(kMarkRow, 1);
}
void dropFieldRightOfMark(FlexGrid& grid) {
    grid.removeCols(kMarkCol + 1, 1);
}
void dropFieldAtMark(FlexGrid& grid) {
    grid.removeCols(kMarkCol, 1);
}
void restoreRecord(FlexGrid& grid) {
    grid.insertRows(kMarkRow, 1);
}
void restoreField(FlexGrid& grid) {
    grid.insertCols(kMarkCol, 1);
}

#define COMMAND_BENCHMARK(name, command, undo)         \
    BENCHMARK_CAPTURE(BM_Command, name, command, undo) \
        ->UseManualTime()                              \
        ->Unit(benchmark::kMillisecond)

COMMAND_BENCHMARK(AddRecordAfter, MarkOperations::addRecordAfter, dropRecordBelowMark);
COMMAND_BENCHMARK(AddRecordBefore, MarkOperations::addRecordBefore, dropRecordAtMark);
COMMAND_BENCHMARK(AddFieldRight, MarkOperations::addFieldRight, dropFieldRightOfMark);
COMMAND_BENCHMARK(AddFieldLeft, MarkOperations::addFieldLeft, dropFieldAtMark);
COMMAND_BENCHMARK(DeleteRecord, MarkOperations::deleteRecord, restoreRecord);
COMMAND_BENCHMARK(DeleteField, MarkOperations::deleteField, restoreField);
COMMAND_BENCHMARK(CutRecord, ClipboardOperations::cutRecord, restoreRecord);
COMMAND_BENCHMARK(CutField, ClipboardOperations::cutField, restoreField);
COMMAND_BENCHMARK(CopyRecord, ClipboardOperations::copyRecord, nullptr);
COMMAND_BENCHMARK(CopyField, ClipboardOperations::copyField, nullptr);
COMMAND_BENCHMARK(PasteRecord, ClipboardOperations::pasteRecord, nullptr);
COMMAND_BENCHMARK(PasteField, ClipboardOperations::pasteField, nullptr);

}  // namespace
