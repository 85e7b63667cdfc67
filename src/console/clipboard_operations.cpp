#include "console/clipboard_operations.h"

#include <algorithm>

#include "console/console_at_work.h"
#include "console/matrix_edit.h"
#include "workspace/console_model.h"
#include "workspace/tabrix_session.h"
#include "workspace/workspace.h"

namespace vorn::ClipboardOperations {

namespace {

void takeRecord(const FlexGrid& grid, int row, std::vector<QString>& clip) {
    for (int c = 0; c < grid.cols(); ++c) {
        clip[static_cast<std::size_t>(c)] = grid.textAt(row, c);
    }
}

void takeField(const FlexGrid& grid, int col, std::vector<QString>& clip) {
    for (int r = 0; r < grid.rows(); ++r) {
        clip[static_cast<std::size_t>(r)] = grid.textAt(r, col);
    }
}

int pastedLength(const std::vector<QString>& clip, int cells) {
    return std::min(cells, static_cast<int>(clip.size()));
}

}  // namespace

void copyRecord(Session& session, ConsoleModel& console) {
    Workspace& ws = session.ws;
    FlexGrid& grid = console.CCost;
    ConsoleAtWork work(session, grid);
    if (noMarkStops(ws, session.services)) {
        return;
    }
    Workspace::resizeClip(ws.RecordClip, grid.cols());
    if (!hasRow(grid, ws.MarkRow)) {
        return;
    }
    takeRecord(grid, ws.MarkRow, ws.RecordClip);
    grid.setCurrentCell(0, 0);
    work.focusGridAfterwards();
}

// Both clipboards are emptied before the mark is looked at, even when the cut is refused.
void cutRecord(Session& session, ConsoleModel& console) {
    Workspace& ws = session.ws;
    FlexGrid& grid = console.CCost;
    ConsoleAtWork work(session, grid);
    Workspace::resizeClip(ws.FieldClip, grid.rows());
    Workspace::resizeClip(ws.RecordClip, grid.cols());
    if (noMarkStops(ws, session.services) || !hasRow(grid, ws.MarkRow)) {
        return;
    }
    takeRecord(grid, ws.MarkRow, ws.RecordClip);
    ws.PaintRow = ws.MarkRow;
    ws.PaintCol = ws.MarkCol;
    if (removeRecordRow(session, grid, ws.MarkRow)) {
        grid.setCurrentCell(0, 0);
        work.focusGridAfterwards();
    }
}

void pasteRecord(Session& session, ConsoleModel& console) {
    const Workspace& ws = session.ws;
    FlexGrid& grid = console.CCost;
    ConsoleAtWork work(session, grid);
    if (noMarkStops(ws, session.services) || !hasRow(grid, ws.MarkRow)) {
        return;
    }
    const int length = pastedLength(ws.RecordClip, grid.cols());
    for (int c = 0; c < length; ++c) {
        grid.setTextAt(ws.MarkRow, c, ws.RecordClip[static_cast<std::size_t>(c)]);
    }
    moveNear(grid, 1, 1);
}

void copyField(Session& session, ConsoleModel& console) {
    Workspace& ws = session.ws;
    FlexGrid& grid = console.CCost;
    ConsoleAtWork work(session, grid);
    Workspace::resizeClip(ws.FieldClip, grid.rows());
    if (noMarkStops(ws, session.services) || !hasCol(grid, ws.MarkCol)) {
        return;
    }
    takeField(grid, ws.MarkCol, ws.FieldClip);
    grid.setCurrentCell(0, 0);
    work.focusGridAfterwards();
}

void cutField(Session& session, ConsoleModel& console) {
    Workspace& ws = session.ws;
    FlexGrid& grid = console.CCost;
    ConsoleAtWork work(session, grid);
    Workspace::resizeClip(ws.FieldClip, grid.rows());
    if (noMarkStops(ws, session.services) || !hasCol(grid, ws.MarkCol)) {
        return;
    }
    takeField(grid, ws.MarkCol, ws.FieldClip);
    ws.PaintRow = ws.MarkRow;
    ws.PaintCol = ws.MarkCol;
    if (removeFieldColumn(session, grid, ws.MarkCol)) {
        grid.setCurrentCell(0, 0);
        work.focusGridAfterwards();
    }
}

void pasteField(Session& session, ConsoleModel& console) {
    const Workspace& ws = session.ws;
    FlexGrid& grid = console.CCost;
    ConsoleAtWork work(session, grid);
    if (noMarkStops(ws, session.services) || !hasCol(grid, ws.MarkCol)) {
        return;
    }
    const int length = pastedLength(ws.FieldClip, grid.rows());
    for (int r = 0; r < length; ++r) {
        grid.setTextAt(r, ws.MarkCol, ws.FieldClip[static_cast<std::size_t>(r)]);
    }
    moveNear(grid, 1, 1);
    work.focusGridAfterwards();
}

}  // namespace vorn::ClipboardOperations
