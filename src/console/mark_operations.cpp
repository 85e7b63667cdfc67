#include "console/mark_operations.h"

#include <algorithm>

#include "console/console_at_work.h"
#include "console/matrix_edit.h"
#include "workspace/cell_entry.h"
#include "workspace/console_model.h"
#include "workspace/input_codes.h"
#include "workspace/progress_report.h"
#include "workspace/services.h"
#include "workspace/tabrix_session.h"
#include "workspace/workspace.h"

namespace vorn::MarkOperations {

namespace {

// Every cell of a new record or field, its identifier included.
const QString kNewCellText = QStringLiteral("0");

void tell(Session& session, const QString& text, const QString& title) {
    session.services.msgBox(text, Buttons::Ok, Icon::None, title);
}

// A record is a row of the grid and a field a column; insertions and deletions treat both
// alike but for what they tell the user and the mark coordinate they use.
enum class Axis { Record, Field };

int markOf(const Workspace& ws, Axis axis) {
    return axis == Axis::Record ? ws.MarkRow : ws.MarkCol;
}

void tellNoMark(Session& session, Axis axis) {
    if (axis == Axis::Record) {
        tell(session, QStringLiteral(" No row has been marked!"), QStringLiteral("No Mark"));
    } else {
        tell(session, QStringLiteral(" No column has been marked!"), QStringLiteral("No Mark"));
    }
}

// Insertions and deletions take the mark as the painted mark cell before they look at it.
void paintedCellFollowsMark(Workspace& ws) {
    ws.PaintRow = ws.MarkRow;
    ws.PaintCol = ws.MarkCol;
}

void appendRecord(FlexGrid& grid) {
    grid.setRows(grid.rows() + 1);
}

// A new field is written record by record: that is the progress of a field's insertion.
void appendField(FlexGrid& grid, const QString& text, ProgressReport progress) {
    grid.insertCols(grid.cols(), 1);
    fillCol(grid, grid.cols() - 1, text, progress);
}

// A new record of "0" texts at row `at`; when the grown matrix has no row `at` (a mark left
// from a larger matrix), an empty record at the end instead. True when the record is in place.
bool insertRecord(FlexGrid& grid, int at) {
    if (at > grid.rows()) {
        appendRecord(grid);
        return false;
    }
    grid.insertRows(at, 1);
    fillRow(grid, at, kNewCellText);
    return true;
}

// As insertRecord, for a field; `endText` fills the field added at the end instead.
bool insertField(FlexGrid& grid, int at, const QString& endText, ProgressReport progress) {
    if (at > grid.cols()) {
        appendField(grid, endText, progress);
        return false;
    }
    grid.insertCols(at, 1);
    fillCol(grid, at, kNewCellText, progress);
    return true;
}

// A grid at the largest size it accepts refuses to grow; the insertion then changes nothing.
template <typename Insertion>
void growing(Insertion insertion) {
    try {
        insertion();
    } catch (const GridError&) {
    }
}

// `endText` fills a field added at the end; a record added there is left empty.
void append(FlexGrid& grid, Axis axis, const QString& endText, ProgressReport progress) {
    if (axis == Axis::Record) {
        appendRecord(grid);
    } else {
        appendField(grid, endText, progress);
    }
}

bool insertAt(FlexGrid& grid, Axis axis, int at, const QString& endText, ProgressReport progress) {
    return axis == Axis::Record ? insertRecord(grid, at) : insertField(grid, at, endText, progress);
}

// Without a mark the new record or field goes at the end and the user is told; `placed` runs
// only when it went in at `offset` past the mark.
template <typename Placed>
void addAtMark(Session& session, ConsoleModel& console, Axis axis, int offset,
               const QString& endText, Placed placed) {
    Workspace& ws = session.ws;
    FlexGrid& grid = console.CCost;
    ConsoleAtWork work(session, grid);
    paintedCellFollowsMark(ws);
    const ProgressReport progress(session.services);
    growing([&] {
        if (!ws.MarkSet) {
            append(grid, axis, endText, progress);
            tellNoMark(session, axis);
        } else if (insertAt(grid, axis, markOf(ws, axis) + offset, endText, progress)) {
            placed(grid, work);
        }
    });
}

void deleteAtMark(Session& session, ConsoleModel& console, Axis axis, ConsoleAtWork::Hide hide) {
    Workspace& ws = session.ws;
    FlexGrid& grid = console.CCost;
    ConsoleAtWork work(session, grid, hide);
    paintedCellFollowsMark(ws);
    if (!ws.MarkSet) {
        tellNoMark(session, axis);
        return;
    }
    // A mark past the last record or field takes the last one.
    const bool removed =
        axis == Axis::Record
            ? removeRecordRow(session, grid, std::min(ws.MarkRow, grid.rows() - 1))
            : removeFieldColumn(session, grid, std::min(ws.MarkCol, grid.cols() - 1));
    if (removed) {
        enterNear(ws, grid, 1, 1);
        work.focusGridAfterwards();
    }
}

void placeMark(Workspace& ws, FlexGrid& grid) {
    ws.MarkRow = ws.AnchorRow = grid.row();
    ws.MarkCol = ws.AnchorCol = grid.col();
    paintIfPresent(grid, ws.PaintRow, ws.PaintCol, CellColor::Normal);
    paintedCellFollowsMark(ws);
    ws.MarkLocked = true;
    grid.setCellBackColor(ws.MarkFresh ? CellColor::FreshMark : CellColor::Mark);
    ws.MarkFresh = false;
    grid.setFixedRows(0);
    grid.setFixedCols(0);
}

}  // namespace

void setMark(Session& session, ConsoleModel& console) {
    Workspace& ws = session.ws;
    FlexGrid& grid = console.CCost;
    if (ws.MarkRow > 0) {
        tell(session, QStringLiteral(" Mark is already selected"), QStringLiteral("Mark"));
    }
    ws.MarkRow = grid.row();
    ws.MarkCol = grid.col();
    ws.MarkSet = true;
    ws.MarkFresh = true;
    grid.setCellBackColor(CellColor::Mark);
    enterNear(ws, grid, 1, 1);
    grid.setFocus();
}

void showMark(Session& session, ConsoleModel& console) {
    Workspace& ws = session.ws;
    FlexGrid& grid = console.CCost;
    if (ws.MarkRow == 0) {
        tell(session, QStringLiteral("Mark is not active"), QStringLiteral("NO Mark"));
        return;
    }
    if (!hasCell(grid, ws.MarkRow, ws.MarkCol)) {
        return;
    }
    enterCell(ws, grid, ws.MarkRow, ws.MarkCol);
    grid.setFocus();
    grid.setCellBackColor(CellColor::Mark);
}

void removeMark(Session& session, ConsoleModel& console) {
    Workspace& ws = session.ws;
    FlexGrid& grid = console.CCost;
    paintIfPresent(grid, ws.MarkRow, ws.MarkCol, CellColor::Normal);
    ws.MarkRow = ws.MarkCol = 0;
    ws.MarkSet = false;
    ws.MarkLocked = false;
    ws.PaintRow = ws.PaintCol = 0;
    grid.setFixedRows(0);
    grid.setFixedCols(0);
    enterCell(ws, grid, 0, 0);
    grid.setFocus();
}

void addRecordAfter(Session& session, ConsoleModel& console) {
    addAtMark(session, console, Axis::Record, 1, {},
              [&ws = session.ws](FlexGrid& grid, ConsoleAtWork& work) {
                  enterNear(ws, grid, 1, 1);
                  work.focusGridAfterwards();
              });
}

void addRecordBefore(Session& session, ConsoleModel& console) {
    addAtMark(session, console, Axis::Record, 0, {},
              [&ws = session.ws](FlexGrid& grid, ConsoleAtWork&) { enterNear(ws, grid, 1, 1); });
}

void addFieldRight(Session& session, ConsoleModel& console) {
    Workspace& ws = session.ws;
    addAtMark(session, console, Axis::Field, 1, {}, [&ws](FlexGrid& grid, ConsoleAtWork&) {
        // The new field is written from the top down; its last cell is where that ended.
        enterCell(ws, grid, grid.rows() - 1, ws.MarkCol + 1);
    });
}

// Unlike the other insertions, this one puts its "0" field at the end before it looks at the
// mark; without a usable mark that field stays there.
void addFieldLeft(Session& session, ConsoleModel& console) {
    addAtMark(session, console, Axis::Field, 0, kNewCellText,
              [&ws = session.ws](FlexGrid& grid, ConsoleAtWork&) { enterCell(ws, grid, 0, 0); });
}

void deleteRecord(Session& session, ConsoleModel& console) {
    deleteAtMark(session, console, Axis::Record, ConsoleAtWork::Hide::Console);
}

void deleteField(Session& session, ConsoleModel& console) {
    deleteAtMark(session, console, Axis::Field, ConsoleAtWork::Hide::GridOnly);
}

void gridMouseDown(Session& session, int button) {
    if (button == MouseButton::kRight) {
        session.ws.MarkRequest = true;
    }
}

void gridClick(Session& session, ConsoleModel& console) {
    Workspace& ws = session.ws;
    FlexGrid& grid = console.CCost;
    if (!ws.SelActive) {
        ws.AnchorRow = grid.row();
        ws.AnchorCol = grid.col();
    }
    if (ws.MarkRequest) {
        ws.MarkLocked = true;
        ws.MarkFresh = true;
        ws.MarkRequest = false;
        ws.MarkSet = true;
        placeMark(ws, grid);
    } else if (!ws.MarkLocked && ws.MarkSet) {
        placeMark(ws, grid);
    }
    grid.setFocus();
}

}  // namespace vorn::MarkOperations
