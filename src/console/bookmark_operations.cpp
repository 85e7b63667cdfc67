#include "console/bookmark_operations.h"

#include <algorithm>
#include <optional>

#include "console/console_at_work.h"
#include "console/matrix_edit.h"
#include "workspace/cell_entry.h"
#include "workspace/console_model.h"
#include "workspace/progress_report.h"
#include "workspace/services.h"
#include "workspace/tabrix_session.h"
#include "workspace/workspace.h"

namespace vorn::BookmarkOperations {

namespace {

// Gives the grid the copy's remembered size and texts. A copy emptied by a loader, or never
// filled, holds fewer cells than the size remembered with it; the cells it lacks read as empty.
// The grid shares the copy's texts until either changes.
void fillFromCopy(FlexGrid& grid, const TextMatrix& copy, int rows, int cols) {
    TextMatrix texts = copy;
    texts.resizeKeeping(rows, cols);
    grid.assignTexts(std::move(texts));
}

void noBookmark(Session& session, const QString& message) {
    session.services.msgBox(message, Buttons::Ok, Icon::None, QStringLiteral("NO Bookmark"));
}

// Odd data rows cyan over every field; row 0 and the even rows white over every field but the
// last, which keeps its colour. Stripes from an earlier, larger matrix stop at the grid's edge.
void paintStripes(FlexGrid& grid, int rows, int fields, ProgressReport progress) {
    const FlexGrid::BulkUpdate batch(grid);
    const int rowEnd = std::min(rows, grid.rows());
    const int cyanEnd = std::min(fields + 1, grid.cols());
    const int whiteEnd = std::min(fields, grid.cols());
    progress.start(std::max(rowEnd, 0));
    for (int r = 0; r < rowEnd; ++r) {
        progress.reach(r);
        const bool odd = r % 2 == 1;
        for (int c = 1; c < (odd ? cyanEnd : whiteEnd); ++c) {
            grid.setBackColorAt(r, c, odd ? CellColor::Stripe : CellColor::Normal);
        }
    }
    progress.finish();
}

}  // namespace

void bookmark(Session& session, ConsoleModel& console, BookmarkDisplay& display) {
    Workspace& ws = session.ws;
    const FlexGrid& grid = console.CCost;
    FlexGrid& book = display.book();
    BusyPointer busy(session.services);
    session.windows.setConsoleVisible(false);
    book.setVisible(false);
    // Both copies share the grid's texts until one of them changes.
    ws.BookMatrix = grid.texts();
    ws.BookMatrix.resizeKeeping(grid.rows() + 1, grid.cols() + 1);
    ws.BookRows = grid.rows();
    ws.BookCols = grid.cols();
    book.assignTexts(grid.texts());
    busy.release();
    ws.BookmarkTaken = true;
    book.setVisible(true);
    display.present();
    enterNear(session.ws, console.CCost, 1, 1);
}

void showBookmark(Session& session, ConsoleModel& console, BookmarkDisplay& display) {
    const Workspace& ws = session.ws;
    BusyPointer busy(session.services);
    session.windows.setConsoleVisible(false);
    if (!ws.BookmarkTaken) {
        noBookmark(session, QStringLiteral(" There is no Bookmark to show"));
        busy.release();
        session.windows.setConsoleVisible(true);
    } else {
        fillFromCopy(display.book(), ws.BookMatrix, ws.BookRows, ws.BookCols);
        busy.release();
        display.present();
    }
    enterNear(session.ws, console.CCost, 1, 1);
}

void restoreBookmark(Session& session, ConsoleModel& console) {
    const Workspace& ws = session.ws;
    ConsoleAtWork work(session, console.CCost);
    if (!ws.BookmarkTaken) {
        noBookmark(session, QStringLiteral(" Nothing has been bookmarked"));
    } else {
        fillFromCopy(console.CCost, ws.BookMatrix, ws.BookRows, ws.BookCols);
    }
    enterNear(session.ws, console.CCost, 1, 1);
    work.focusGridAfterwards();
}

void returnToConsole(Session& session) {
    session.windows.showConsole();
}

void restoreMatrixData(Session& session, ConsoleModel& console) {
    Workspace& ws = session.ws;
    FlexGrid& grid = console.CCost;
    // A matrix started empty has nothing to give back: it is only repainted, in view.
    std::optional<ConsoleAtWork> work;
    if (!ws.NoInitialMatrix) {
        work.emplace(session, grid);
        if (!ws.InitRows) {
            ws.InitRows = grid.rows();
        }
        if (!ws.InitFields) {
            ws.InitFields = grid.cols() - 1;
        }
        if (ws.InitMatrix.rows() > 0 && ws.InitMatrix.cols() > 0) {
            fillFromCopy(grid, ws.InitMatrix, *ws.InitRows, *ws.InitFields + 1);
        }
    }
    paintStripes(grid, ws.InitRows.value_or(0), ws.InitFields.value_or(0),
                 ProgressReport(session.services));
    enterNear(ws, grid, 1, 1);
    if (work) {
        work->focusGridAfterwards();
    } else {
        grid.setFocus();
    }
}

}  // namespace vorn::BookmarkOperations
