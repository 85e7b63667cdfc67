/*
 * Searches the grid for cells that begin with the Find box's text and keeps the Find frame's state
 * in FindPanel. Find searches the whole grid from (0, 0), colours and enters the first match, sets
 * the mark there and presents its record. Find Next searches from the row after the mark, skips
 * column 0 and moves the mark to its match. Both search row by row through firstMatch and a
 * Matcher under a ConsoleAtWork frame, and Exit clears the panel and also leaves the Sort panel.
 */
#include "console/find_operations.h"

#include <optional>

#include "console/console_at_work.h"
#include "console/sort_operations.h"
#include "present/record_presentation.h"
#include "workspace/cell_entry.h"
#include "workspace/console_model.h"
#include "workspace/progress_report.h"
#include "workspace/services.h"
#include "workspace/tabrix_session.h"
#include "workspace/workspace.h"

namespace vorn {

namespace {

// Strips only the blank character from both ends, so tabs stay: "  ab " gives "ab", and an
// all-blank text gives an empty view.
QStringView trimSpaces(QStringView text) {
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && text[begin] == u' ') {
        ++begin;
    }
    while (end > begin && text[end - 1] == u' ') {
        --end;
    }
    return text.sliced(begin, end - begin);
}

// The matching rule: a cell matches when it begins with the needle. Without Match Case the
// needle comes in lower case and the cell's beginning is compared in lower case.
class Matcher {
public:
    Matcher(QString needle, bool matchCase, bool trimCells)
        : needle_(std::move(needle)), matchCase_(matchCase), trimCells_(trimCells) {}

    bool matches(QStringView cell) const {
        if (trimCells_) {
            cell = trimSpaces(cell);
        }
        // An empty needle matches every cell, even an empty one, because a zero-length start
        // always equals it.
        if (cell.size() < needle_.size()) {
            return false;
        }
        const QStringView start = cell.first(needle_.size());
        // Without Match Case, the needle "ab" matches the cell "ABc", because the start "AB"
        // lowers to "ab".
        return matchCase_ ? start == needle_ : start.toString().toLower() == needle_;
    }

private:
    QString needle_;
    bool matchCase_;
    bool trimCells_;
};

struct CellPosition {
    int row;
    int col;
};

// Row by row from (firstRow, firstCol), each row from firstCol; the rows searched are the steps
// of the progress.
std::optional<CellPosition> firstMatch(const FlexGrid& grid, int firstRow, int firstCol,
                                       const Matcher& matcher, ProgressReport progress) {
    // Starting at or past the last row gives zero steps and an empty search.
    progress.start(std::max(grid.rows() - firstRow, 0));
    for (int r = firstRow; r < grid.rows(); ++r) {
        progress.reach(r - firstRow);
        for (int c = firstCol; c < grid.cols(); ++c) {
            if (matcher.matches(grid.textAt(r, c))) {
                progress.finish();
                return CellPosition{r, c};
            }
        }
    }
    progress.finish();
    return std::nullopt;
}

// The end of Find, also all that unticking it does.
void endFind(Workspace& ws, const FlexGrid& grid, FindPanel& panel) {
    panel.findTicked = false;
    panel.matchCase = false;
    panel.caseShown = false;
    // The mark becomes the grid's current cell, which after Find is the cell just entered: the
    // match, or the last cell when nothing was found.
    ws.MarkRow = grid.row();
    ws.MarkCol = grid.col();
}

// The end of Find Next, also all that unticking it does.
void endFindNext(FindPanel& panel) {
    panel.findTicked = false;
    panel.nextTicked = false;
    panel.matchCase = false;
}

}  // namespace

namespace FindOperations {

void open(Session& session, ConsoleModel& console, FindPanel& panel) {
    FlexGrid& grid = console.CCost;
    session.ws.MarkRow = grid.row();
    session.ws.MarkCol = grid.col();
    panel.shown = true;
    panel.caseShown = true;
    panel.nextTicked = false;
    panel.matchCase = false;
    grid.setVisible(true);
}

void editText(FindPanel& panel, const QString& text) {
    if (text == panel.text) {
        return;
    }
    panel.text = text;
    panel.matchCase = false;
    panel.findTicked = false;
    panel.nextTicked = false;
    panel.exitTicked = false;
}

void find(Session& session, ConsoleModel& console, FindPanel& panel) {
    panel.findTicked = true;
    FlexGrid& grid = console.CCost;
    Workspace& ws = session.ws;
    std::optional<CellPosition> found;
    {
        const ConsoleAtWork work(session, grid);
        if (!panel.matchCase) {
            // The box's own text is lowered, so the view writes it back in lower case; editText
            // also clears the other ticks when the text changes.
            editText(panel, panel.text.toLower());
        }
        // With Match Case the needle keeps its blanks; without it they are trimmed. Cells are
        // never trimmed here, unlike in Find Next.
        const QString needle = panel.matchCase ? panel.text : trimSpaces(panel.text).toString();
        found = firstMatch(grid, 0, 0, Matcher(needle, panel.matchCase, false),
                           ProgressReport(session.services));
        if (found) {
            ws.MarkSet = true;
            grid.setBackColorAt(found->row, found->col, CellColor::Found);
            enterCell(ws, grid, found->row, found->col);
        } else {
            enterCell(ws, grid, grid.rows() - 1, grid.cols() - 1);
            session.services.msgBox(QStringLiteral("String not found"), Buttons::Ok, Icon::None,
                                    QStringLiteral("No Matching String"));
        }
        endFind(ws, grid, panel);
    }
    // Presented once the console is back, so the record comes up in front of it.
    if (found) {
        presentMarkedRecord(session, console);
    }
}

void untickFind(Session& session, ConsoleModel& console, FindPanel& panel) {
    const ConsoleAtWork work(session, console.CCost);
    endFind(session.ws, console.CCost, panel);
}

void findNext(Session& session, ConsoleModel& console, FindPanel& panel) {
    panel.nextTicked = true;
    FlexGrid& grid = console.CCost;
    Workspace& ws = session.ws;
    const ConsoleAtWork work(session, grid, ConsoleAtWork::Hide::GridOnly);
    const QString trimmed = trimSpaces(panel.text).toString();
    const Matcher matcher(panel.matchCase ? trimmed : trimmed.toLower(), panel.matchCase, true);
    // A mark left beyond the grid by another matrix has no rows below it.
    const int firstRow = ws.MarkRow < grid.rows() ? std::max(ws.MarkRow + 1, 0) : grid.rows();
    if (const std::optional<CellPosition> found =
            firstMatch(grid, firstRow, 1, matcher, ProgressReport(session.services))) {
        ws.MarkRow = found->row;
        // Find Next moves the mark itself, so the next call starts below this match.
        ws.MarkCol = found->col;
        grid.setBackColorAt(found->row, found->col, CellColor::FoundNext);
        enterCell(ws, grid, found->row, found->col);
    } else {
        // When nothing was searched, the current cell is left alone.
        if (firstRow < grid.rows() && grid.cols() > 1) {
            enterCell(ws, grid, grid.rows() - 1, grid.cols() - 1);
        }
        session.services.msgBox(QStringLiteral("String Not Found"), Buttons::Ok, Icon::None,
                                QStringLiteral("No Match"));
    }
    endFindNext(panel);
}

void untickFindNext(Session& session, ConsoleModel& console, FindPanel& panel) {
    endFindNext(panel);
    // No search happens here: it only shows the grid again and drops the busy pointer.
    console.CCost.setVisible(true);
    session.services.setBusy(false);
}

void exit(ConsoleModel& console, FindPanel& panel, SortPanel& sort) {
    // When the box held text, editText below clears this tick again; with an empty box the toggle
    // stands.
    panel.exitTicked = !panel.exitTicked;
    panel.shown = false;
    panel.caseShown = false;
    editText(panel, QString());
    panel.matchCase = false;
    panel.findTicked = false;
    panel.nextTicked = false;
    SortOperations::exitSort(console, sort);
}

}  // namespace FindOperations

}  // namespace vorn
