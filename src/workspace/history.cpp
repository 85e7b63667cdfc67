/*
 * Captures and restores snapshots of the console grid and the workspace's matrix state, and keeps
 * them on undo and redo stacks alongside single-cell typing entries. An operation takes
 * MatrixState::of before it runs and hands that state to record, which drops it when nothing
 * changed; typed cells go through recordCell instead. Undo and redo move one step between the two
 * deques, and swap exchanges each step with the present state so that the same step can later be
 * applied the other way. keepWithinBounds trims the oldest undo steps by count and by an estimated
 * byte size.
 */
#include "workspace/history.h"

#include <algorithm>

#include "workspace/console_model.h"
#include "workspace/workspace.h"

namespace vorn {

namespace {

// Estimated size of one cell's text handle, so a matrix is priced by its cell count and not by the
// length of its texts.
constexpr std::size_t kHandleBytes = 8;
constexpr std::size_t kColourBytes = sizeof(OleColor);

// Rough size of a list: one QString object per entry plus two bytes per UTF-16 code unit; for
// example {"ab","c"} gives 2*sizeof(QString) + 6.
std::size_t listBytes(const std::vector<QString>& list) {
    std::size_t bytes = list.size() * sizeof(QString);
    for (const QString& text : list) {
        bytes += static_cast<std::size_t>(text.size()) * 2;
    }
    return bytes;
}

// Counts handles only: a 10 by 20 matrix gives 200 * 8 = 1600 bytes, whatever its texts hold.
std::size_t cellBytes(const TextMatrix& m) {
    return static_cast<std::size_t>(m.rows()) * static_cast<std::size_t>(m.cols()) * kHandleBytes;
}

}  // namespace

// Takes the grid state and the hidden identifier lists from the console, and the matrix fields
// from the workspace; per the header, TextMatrix texts stay shared until one side changes a cell.
MatrixState MatrixState::of(const Workspace& ws, const ConsoleModel& console) {
    MatrixState s;
    s.grid = console.CCost.state();
    s.recordIds = console.List1;
    s.fieldIds = console.List2;
    s.InitRows = ws.InitRows;
    s.InitFields = ws.InitFields;
    s.InitMatrix = ws.InitMatrix;
    s.NoInitialMatrix = ws.NoInitialMatrix;
    s.RecordIds = ws.RecordIds;
    s.FieldIds = ws.FieldIds;
    s.MarkRow = ws.MarkRow;
    s.MarkCol = ws.MarkCol;
    s.MarkSet = ws.MarkSet;
    s.MarkLocked = ws.MarkLocked;
    s.MarkFresh = ws.MarkFresh;
    s.PaintRow = ws.PaintRow;
    s.PaintCol = ws.PaintCol;
    s.SelTop = ws.SelTop;
    s.SelLeft = ws.SelLeft;
    s.SelBottom = ws.SelBottom;
    s.SelRight = ws.SelRight;
    s.SelActive = ws.SelActive;
    s.SelHeld = ws.SelHeld;
    s.FieldClip = ws.FieldClip;
    s.RecordClip = ws.RecordClip;
    s.SelClip = ws.SelClip;
    s.BookmarkTaken = ws.BookmarkTaken;
    s.BookRows = ws.BookRows;
    s.BookCols = ws.BookCols;
    s.BookMatrix = ws.BookMatrix;
    return s;
}

void MatrixState::putBack(Workspace& ws, ConsoleModel& console) const {
    ws.InitRows = InitRows;
    ws.InitFields = InitFields;
    ws.InitMatrix = InitMatrix;
    ws.NoInitialMatrix = NoInitialMatrix;
    ws.RecordIds = RecordIds;
    ws.FieldIds = FieldIds;
    ws.MarkRow = MarkRow;
    ws.MarkCol = MarkCol;
    ws.MarkSet = MarkSet;
    ws.MarkLocked = MarkLocked;
    ws.MarkFresh = MarkFresh;
    ws.PaintRow = PaintRow;
    ws.PaintCol = PaintCol;
    ws.SelTop = SelTop;
    ws.SelLeft = SelLeft;
    ws.SelBottom = SelBottom;
    ws.SelRight = static_cast<qint16>(SelRight);
    ws.SelActive = SelActive;
    ws.SelHeld = SelHeld;
    ws.FieldClip = FieldClip;
    ws.RecordClip = RecordClip;
    ws.SelClip = SelClip;
    ws.BookmarkTaken = BookmarkTaken;
    ws.BookRows = BookRows;
    ws.BookCols = BookCols;
    ws.BookMatrix = BookMatrix;
    // The saved identifier lists go into both List1/List2 and cboCInput/cboCDests, so each pair is
    // equal after a restore.
    console.List1 = console.cboCInput = recordIds;
    console.List2 = console.cboCDests = fieldIds;
    // What is typed next goes into the cell as after any move: it replaces the text.
    ws.FreshCell = true;
    console.CCost.restore(grid);
}

// Only the fields named here are compared: paint position, selection bounds and MarkFresh are not,
// so an operation that changed only those leaves record with nothing to add.
bool MatrixState::sameAs(const Workspace& ws, const ConsoleModel& console) const {
    return grid == console.CCost.state() && recordIds == console.List1 &&
           fieldIds == console.List2 && InitRows == ws.InitRows && InitFields == ws.InitFields &&
           InitMatrix.sharesCellsWith(ws.InitMatrix) && NoInitialMatrix == ws.NoInitialMatrix &&
           RecordIds == ws.RecordIds && FieldIds == ws.FieldIds && MarkRow == ws.MarkRow &&
           MarkCol == ws.MarkCol && MarkSet == ws.MarkSet && MarkLocked == ws.MarkLocked &&
           FieldClip == ws.FieldClip && RecordClip == ws.RecordClip &&
           SelClip.sharesCellsWith(ws.SelClip) && BookmarkTaken == ws.BookmarkTaken &&
           BookMatrix.sharesCellsWith(ws.BookMatrix);
}

std::size_t MatrixState::bytes() const {
    // The cell handles and colours are what an edit makes this state hold on its own; the texts
    // themselves mostly stay shared.
    return cellBytes(grid.texts) + grid.colors.size() * kColourBytes + listBytes(FieldClip) +
           listBytes(RecordClip) + listBytes(RecordIds) + listBytes(FieldIds);
}

void History::record(const QString& what, MatrixState before, const Workspace& ws,
                     const ConsoleModel& console) {
    // An operation that left everything as it was adds no step and leaves the redo stack intact.
    if (before.sameAs(ws, console)) {
        return;
    }
    // Once a new step exists, the redo steps no longer follow from the present state, so they are
    // dropped.
    redo_.clear();
    undo_.push_back({what, std::move(before), {}});
    // The current matrix's handle size is the byte bound: whole-matrix steps are kept while the
    // history holds no more than that or 1 MiB, whichever is larger.
    keepWithinBounds(cellBytes(console.CCost.texts()));
}

void History::recordCell(int row, int col, const QString& before, const QString& after) {
    if (before == after) {
        return;
    }
    redo_.clear();
    // Typing steps carry no state; passing 0 limits them by step count alone.
    undo_.push_back({QStringLiteral("Typing"), std::nullopt, {row, col, before, after}});
    keepWithinBounds(0);
}

// For a whole-state step, the present state is taken before the saved one is put back and is
// stored in the step. The returned step therefore reverses what was just done, and one function
// serves both undo and redo. For a cell step, back chooses the before or after text, and the step
// is returned unchanged.
History::Step History::swap(Step step, Workspace& ws, ConsoleModel& console, bool back) {
    if (step.state) {
        MatrixState now = MatrixState::of(ws, console);
        step.state->putBack(ws, console);
        step.state = std::move(now);
        return step;
    }
    FlexGrid& grid = console.CCost;
    const CellEntry& cell = step.cell;
    // A cell beyond the grid's present size is skipped, but the step still moves to the other
    // stack.
    if (cell.row < grid.rows() && cell.col < grid.cols()) {
        grid.setTextAt(cell.row, cell.col, back ? cell.before : cell.after);
        grid.setCurrentCell(cell.row, cell.col);
        ws.FreshCell = true;
    }
    return step;
}

void History::undo(Workspace& ws, ConsoleModel& console) {
    if (undo_.empty()) {
        return;
    }
    Step step = std::move(undo_.back());
    undo_.pop_back();
    redo_.push_back(swap(std::move(step), ws, console, true));
}

void History::redo(Workspace& ws, ConsoleModel& console) {
    if (redo_.empty()) {
        return;
    }
    Step step = std::move(redo_.back());
    redo_.pop_back();
    undo_.push_back(swap(std::move(step), ws, console, false));
}

void History::clear() {
    undo_.clear();
    redo_.clear();
}

std::size_t History::bytes() const {
    std::size_t total = 0;
    // Both stacks count; a cell step is priced at two bytes per code unit of its before and after
    // texts.
    for (const auto* steps : {&undo_, &redo_}) {
        for (const Step& step : *steps) {
            total +=
                step.state
                    ? step.state->bytes()
                    : static_cast<std::size_t>(step.cell.before.size() + step.cell.after.size()) *
                          2;
        }
    }
    return total;
}

// For example, 150 undo steps are cut to 100; with matrixBytes 1600 the byte limit becomes
// max(1600, 1048576) = 1 MiB. Redo steps add to bytes() but are never dropped here, and the loop
// stops at one undo step.
void History::keepWithinBounds(std::size_t matrixBytes) {
    // The newest step always stays, whatever it holds.
    while (undo_.size() > 1 &&
           (undo_.size() > static_cast<std::size_t>(kMaxSteps) ||
            (matrixBytes > 0 && bytes() > std::max<std::size_t>(matrixBytes, 1 << 20)))) {
        undo_.pop_front();
    }
}

}  // namespace vorn
