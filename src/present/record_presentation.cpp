#include "present/record_presentation.h"

#include "present/presented_record.h"
#include "workspace/cell_entry.h"
#include "workspace/console_model.h"
#include "workspace/sequential_files.h"
#include "workspace/services.h"
#include "workspace/tabrix_session.h"
#include "workspace/workspace.h"

namespace vorn {

namespace {

// Paging and SHOW need an active mark; without one they only say so.
bool nothingMarked(Session& session) {
    if (session.ws.MarkSet) {
        return false;
    }
    session.services.msgBox(QStringLiteral("Nothing is Marked"), Buttons::Ok, Icon::Exclamation,
                            QStringLiteral("Nothing to SHOW"));
    return true;
}

// Presents `row`: the window reads its cells, which leaves the grid's current cell on the
// presented record in the marked field, and is shown in front.
void fill(Session& session, ConsoleModel& model, long long row) {
    storePresentRow(session.ws, row);
    FlexGrid& grid = model.CCost;
    if (gridHasRow(grid, session.ws.PresentRow) && gridHasCol(grid, session.ws.MarkCol)) {
        enterCell(session.ws, grid, session.ws.PresentRow, session.ws.MarkCol);
    }
    session.windows.showRecordPresentation();
}

void pageForward(Session& session, ConsoleModel& model, long long from) {
    session.windows.setConsoleVisible(false);
    if (nothingMarked(session)) {
        return;
    }
    long long next = from + 1;
    // After the last record comes the first; from a row no longer in the grid as well.
    if (next >= model.CCost.rows() || next < 0) {
        next = 1;
    }
    fill(session, model, next);
}

void pageBack(Session& session, ConsoleModel& model, long long from) {
    if (nothingMarked(session)) {
        return;
    }
    session.windows.setConsoleVisible(false);
    long long previous = from - 1;
    // From beyond the end (records were removed) back to the last row there is.
    if (previous >= model.CCost.rows()) {
        previous = model.CCost.rows() - 1;
    }
    // Record 1 stays shown; the field identifiers (row 0) are reached only by a mark there.
    if (previous == 0) {
        previous = 1;
    } else if (previous < 0) {
        previous = 0;
    }
    fill(session, model, previous);
}

void backToConsole(Session& session, ConsoleModel& model) {
    session.windows.showConsole();
    model.CCost.setFocus();
}

}  // namespace

void presentMarkedRecord(Session& session, ConsoleModel& model) {
    const BusyPointer busy(session.services);
    if (!nothingMarked(session)) {
        fill(session, model, session.ws.MarkRow);
    }
}

namespace RecordPresentation {

void showNext(Session& session, ConsoleModel& model) {
    pageForward(session, model, session.ws.PresentRow);
}

void showPrevious(Session& session, ConsoleModel& model) {
    pageBack(session, model, session.ws.PresentRow);
}

void showFirst(Session& session, ConsoleModel& model) {
    storePresentRow(session.ws, 0);
    pageForward(session, model, 0);
}

// Pages back from the row after the last one. The starting row is passed on as well as stored,
// so a matrix longer than PresentRow can hold still reaches its last record.
void showLast(Session& session, ConsoleModel& model) {
    const int rows = model.CCost.rows();
    storePresentRow(session.ws, rows);
    pageBack(session, model, rows);
}

void changeValue(Session& session, ConsoleModel& model, int field) {
    FlexGrid& grid = model.CCost;
    const int row = session.ws.PresentRow;
    if (!gridHasRow(grid, row) || field < 1 || !gridHasCol(grid, field)) {
        return;
    }
    enterCell(session.ws, grid, row, field);
    const std::optional<QString> answer = session.services.inputBox(
        QStringLiteral(" Input new value:"), QStringLiteral("Modify Record"), QString());
    if (!answer || answer->isEmpty()) {
        return;
    }
    // A value changed here is an edit of the matrix like one typed in the console: Ctrl+Z there
    // takes it back.
    session.ws.history.recordCell(row, field, grid.text(), *answer);
    grid.setText(*answer);
    enterCell(session.ws, grid, 0, 0);
}

void backToSpreadsheet(Session& session, ConsoleModel& model) {
    session.windows.unloadRecordPresentation();
    backToConsole(session, model);
}

void exitToConsole(Session& session, ConsoleModel& model) {
    session.windows.unloadRecordPresentation();
    session.files.closeAllOrAbandon();
    backToConsole(session, model);
}

void home(Session& session) {
    session.windows.unloadRecordPresentation();
    session.files.closeAllOrAbandon();
    session.windows.showInputSource();
}

}  // namespace RecordPresentation

}  // namespace vorn
