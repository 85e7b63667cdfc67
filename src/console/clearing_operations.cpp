#include "console/clearing_operations.h"

#include "console/console_at_work.h"
#include "console/matrix_compaction.h"
#include "console/matrix_edit.h"
#include "workspace/cell_entry.h"
#include "workspace/console_model.h"
#include "workspace/progress_report.h"
#include "workspace/services.h"
#include "workspace/tabrix_session.h"
#include "workspace/workspace.h"

namespace vorn::ClearingOperations {

namespace {

enum class Line { Row, Column };

// Ends a command on cell (1, 1), or the nearest cell a small grid has, with the focus in the grid.
void returnToFirstDataCell(Workspace& ws, FlexGrid& grid) {
    enterNear(ws, grid, 1, 1);
    grid.setFocus();
}

void clearMarkedLine(Session& session, ConsoleModel& console, Line line) {
    FlexGrid& grid = console.CCost;
    if (!noMarkStops(session.ws, session.services)) {
        const FlexGrid::BulkUpdate batch(grid);
        if (line == Line::Row && hasRow(grid, session.ws.MarkRow)) {
            fillRow(grid, session.ws.MarkRow, QString());
        }
        if (line == Line::Column && hasCol(grid, session.ws.MarkCol)) {
            fillCol(grid, session.ws.MarkCol, QString());
        }
    }
    returnToFirstDataCell(session.ws, grid);
}

// What the one-by-one deletions leave in the mark: each took the null line's position as the mark
// and unset it afterwards.
void leaveMarkOnLastNullLine(Workspace& ws, const CompactionPlan& plan) {
    const int last = plan.rows.foundNull() ? plan.rows.lastNullAt : plan.columns.lastNullAt;
    ws.MarkRow = ws.MarkCol = last;
    ws.PaintRow = ws.PaintCol = last;
    ws.MarkSet = false;
}

// A null line the grid would not give up is its last one. Its deletion is tried as Delete Marked
// Field / Record try it, on the compacted grid, which still has that one line; the refusal reaches
// the user the same way.
void tryRefusedDeletions(Session& session, FlexGrid& grid, const CompactionPlan& plan) {
    for (int i = 0; i < plan.columns.refused; ++i) {
        removeFieldColumn(session, grid, plan.columns.lastNullAt);
    }
    for (int i = 0; i < plan.rows.refused; ++i) {
        removeRecordRow(session, grid, plan.rows.lastNullAt);
    }
}

}  // namespace

void clearCell(ConsoleModel& console) {
    console.CCost.setText(QString());
    console.CCost.setFocus();
}

void clearMarkedRow(Session& session, ConsoleModel& console) {
    clearMarkedLine(session, console, Line::Row);
}

void clearMarkedColumn(Session& session, ConsoleModel& console) {
    clearMarkedLine(session, console, Line::Column);
}

void clearMatrix(Session& session, ConsoleModel& console) {
    const ConsoleAtWork work(session, console.CCost);
    console.CCost.clear();
}

void compactMatrix(Session& session, ConsoleModel& console) {
    FlexGrid& grid = console.CCost;
    const CompactionPlan plan = planCompaction(grid);
    if (!plan.columns.foundNull() && !plan.rows.foundNull()) {
        return;
    }
    ConsoleAtWork work(session, grid);
    applyCompaction(grid, plan, ProgressReport(session.services));
    tryRefusedDeletions(session, grid, plan);
    leaveMarkOnLastNullLine(session.ws, plan);
    if (plan.removesAnything()) {
        enterNear(session.ws, grid, 1, 1);
        work.focusGridAfterwards();
    }
}

void autoIdRecords(Session& session, ConsoleModel& console) {
    FlexGrid& grid = console.CCost;
    BusyPointer busy(session.services);
    const int answer =
        session.services.msgBox(QStringLiteral("Auto ID Records?(Recommended),Yes"), Buttons::YesNo,
                                Icon::Information, QStringLiteral("Record ID's"));
    if (answer == kYes) {
        const FlexGrid::BulkUpdate batch(grid);
        ProgressReport progress(session.services);
        progress.start(grid.rows() - 1);
        for (int r = 1; r < grid.rows(); ++r) {
            progress.reach(r - 1);
            grid.setTextAt(r, 0, QString::number(10 * r));
        }
        progress.finish();
    }
    busy.release();
    returnToFirstDataCell(session.ws, grid);
}

}  // namespace vorn::ClearingOperations
