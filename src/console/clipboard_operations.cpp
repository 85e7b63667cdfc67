#include "console/clipboard_operations.h"

#include <algorithm>

#include "console/console_at_work.h"
#include "console/matrix_edit.h"
#include "workspace/cell_entry.h"
#include "workspace/console_model.h"
#include "workspace/progress_report.h"
#include "workspace/tabrix_session.h"
#include "workspace/workspace.h"

namespace vorn::ClipboardOperations {

namespace {

// A record is a row of the grid and a field a column; copy, cut and paste treat both alike
// but for the clipboard and the mark coordinate they use.
enum class Axis { Record, Field };

std::vector<QString>& clipOf(Workspace& ws, Axis axis) {
    return axis == Axis::Record ? ws.RecordClip : ws.FieldClip;
}

int markOf(const Workspace& ws, Axis axis) {
    return axis == Axis::Record ? ws.MarkRow : ws.MarkCol;
}

// How many cells one record or field has.
int cellsAcross(const FlexGrid& grid, Axis axis) {
    return axis == Axis::Record ? grid.cols() : grid.rows();
}

bool present(const FlexGrid& grid, Axis axis, int at) {
    return axis == Axis::Record ? hasRow(grid, at) : hasCol(grid, at);
}

QString textOf(const FlexGrid& grid, Axis axis, int at, int cell) {
    return axis == Axis::Record ? grid.textAt(at, cell) : grid.textAt(cell, at);
}

void setTextOf(FlexGrid& grid, Axis axis, int at, int cell, const QString& text) {
    if (axis == Axis::Record) {
        grid.setTextAt(at, cell, text);
    } else {
        grid.setTextAt(cell, at, text);
    }
}

bool removeAt(Session& session, FlexGrid& grid, Axis axis, int at) {
    return axis == Axis::Record ? removeRecordRow(session, grid, at)
                                : removeFieldColumn(session, grid, at);
}

// The cells taken are the steps of the progress: a field has one per record.
void take(Session& session, const FlexGrid& grid, Axis axis, int at) {
    std::vector<QString>& clip = clipOf(session.ws, axis);
    const int cells = cellsAcross(grid, axis);
    ProgressReport progress(session.services);
    progress.start(cells);
    for (int i = 0; i < cells; ++i) {
        progress.reach(i);
        clip[static_cast<std::size_t>(i)] = textOf(grid, axis, at, i);
    }
    progress.finish();
}

int pastedLength(const std::vector<QString>& clip, int cells) {
    return std::min(cells, static_cast<int>(clip.size()));
}

bool markUnusable(Session& session, const FlexGrid& grid, Axis axis) {
    return noMarkStops(session.ws, session.services) ||
           !present(grid, axis, markOf(session.ws, axis));
}

// The clipboard must already be sized and the mark known to be set.
void copyAtMark(Session& session, FlexGrid& grid, ConsoleAtWork& work, Axis axis) {
    Workspace& ws = session.ws;
    if (!present(grid, axis, markOf(ws, axis))) {
        return;
    }
    take(session, grid, axis, markOf(ws, axis));
    enterCell(ws, grid, 0, 0);
    work.focusGridAfterwards();
}

// The clipboards must already be sized; they stay emptied when the cut is refused.
void cutAtMark(Session& session, FlexGrid& grid, ConsoleAtWork& work, Axis axis) {
    Workspace& ws = session.ws;
    if (markUnusable(session, grid, axis)) {
        return;
    }
    take(session, grid, axis, markOf(ws, axis));
    ws.PaintRow = ws.MarkRow;
    ws.PaintCol = ws.MarkCol;
    if (removeAt(session, grid, axis, markOf(ws, axis))) {
        enterCell(ws, grid, 0, 0);
        work.focusGridAfterwards();
    }
}

// True when the clipboard was pasted.
bool pasteAtMark(Session& session, FlexGrid& grid, Axis axis) {
    Workspace& ws = session.ws;
    if (markUnusable(session, grid, axis)) {
        return false;
    }
    const std::vector<QString>& clip = clipOf(ws, axis);
    const int length = pastedLength(clip, cellsAcross(grid, axis));
    ProgressReport progress(session.services);
    progress.start(length);
    for (int i = 0; i < length; ++i) {
        progress.reach(i);
        setTextOf(grid, axis, markOf(ws, axis), i, clip[static_cast<std::size_t>(i)]);
    }
    progress.finish();
    enterNear(ws, grid, 1, 1);
    return true;
}

}  // namespace

// The record clipboard is resized only once a mark is known; the field clipboard before.
void copyRecord(Session& session, ConsoleModel& console) {
    FlexGrid& grid = console.CCost;
    ConsoleAtWork work(session, grid);
    if (noMarkStops(session.ws, session.services)) {
        return;
    }
    Workspace::resizeClip(session.ws.RecordClip, grid.cols());
    copyAtMark(session, grid, work, Axis::Record);
}

// Both clipboards are emptied before the mark is looked at, even when the cut is refused.
void cutRecord(Session& session, ConsoleModel& console) {
    FlexGrid& grid = console.CCost;
    ConsoleAtWork work(session, grid);
    Workspace::resizeClip(session.ws.FieldClip, grid.rows());
    Workspace::resizeClip(session.ws.RecordClip, grid.cols());
    cutAtMark(session, grid, work, Axis::Record);
}

void pasteRecord(Session& session, ConsoleModel& console) {
    FlexGrid& grid = console.CCost;
    ConsoleAtWork work(session, grid);
    pasteAtMark(session, grid, Axis::Record);
}

void copyField(Session& session, ConsoleModel& console) {
    FlexGrid& grid = console.CCost;
    ConsoleAtWork work(session, grid);
    Workspace::resizeClip(session.ws.FieldClip, grid.rows());
    if (noMarkStops(session.ws, session.services)) {
        return;
    }
    copyAtMark(session, grid, work, Axis::Field);
}

void cutField(Session& session, ConsoleModel& console) {
    FlexGrid& grid = console.CCost;
    ConsoleAtWork work(session, grid);
    Workspace::resizeClip(session.ws.FieldClip, grid.rows());
    cutAtMark(session, grid, work, Axis::Field);
}

// Unlike a pasted record, a pasted field gives the grid the focus.
void pasteField(Session& session, ConsoleModel& console) {
    FlexGrid& grid = console.CCost;
    ConsoleAtWork work(session, grid);
    if (pasteAtMark(session, grid, Axis::Field)) {
        work.focusGridAfterwards();
    }
}

}  // namespace vorn::ClipboardOperations
