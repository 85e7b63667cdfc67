#include "present/print_sheet.h"

#include <algorithm>

#include "workspace/date_text.h"
#include "workspace/printer.h"
#include "workspace/sequential_files.h"
#include "workspace/services.h"
#include "workspace/tabrix_session.h"
#include "workspace/text_columns.h"
#include "workspace/workspace.h"

namespace vorn {

namespace {

constexpr int kRuleWidth = 110;
constexpr int kIdentifierWidth = 27;
constexpr int kLeftTextWidth = 30;
constexpr int kHeaderGap = 70;

QString blanks(int count) {
    return QString(count, QLatin1Char(' '));
}

// A row beyond the grid (the partner of a TO row that is itself the spare row) prints empty.
QString cellOrEmpty(const FlexGrid& grid, int row, int col) {
    return row < grid.rows() ? grid.textAt(row, col) : QString();
}

// Numbers print with a blank before (where a sign would go) and one after.
QString recordHeading(int row) {
    return QStringLiteral("Record # %1 ").arg(row);
}

void printPair(Printer& printer, PrintSheet& sheet, int left, int right) {
    const FlexGrid& grid = sheet.grdPrint;
    printer.printLine(QString(kRuleWidth, QLatin1Char('_')));
    printer.printLine(recordHeading(left) + blanks(kHeaderGap) + recordHeading(right));
    for (int c = 1; c < grid.cols(); ++c) {
        const QString& field = grid.textAt(0, c);
        sheet.Text1 = cellOrEmpty(grid, left, c);
        sheet.Text2 = cellOrEmpty(grid, right, c);
        // The widths are cells on paper, so a text with emoji or wide letters keeps the
        // right-hand column where the others have it.
        printer.printLine(blanks(2) + padToColumns(field, kIdentifierWidth) +
                          padToColumns(sheet.Text1, kLeftTextWidth) +
                          padToColumns(field, kIdentifierWidth) + sheet.Text2);
    }
}

void reportMissingRecord(Session& session) {
    const int answer = session.services.msgBox(QStringLiteral("The From/To Record cannot be found"),
                                               Buttons::AbortRetryIgnore, Icon::Question,
                                               QStringLiteral("Incorrect Record Number"));
    if (answer == kAbort) {
        session.windows.unloadPrintWindow();
        session.files.closeAllOrAbandon();
        session.windows.quit();
    }
}

}  // namespace

void copyForPrinting(const FlexGrid& CCost, const Workspace& ws, FlexGrid& grdPrint) {
    const FlexGrid::BulkUpdate batch(grdPrint);
    grdPrint.clear();
    grdPrint.resize(CCost.rows() + 1, CCost.cols() + 1);
    for (int r = 0; r < CCost.rows(); ++r) {
        for (int c = 0; c < CCost.cols(); ++c) {
            grdPrint.setTextAt(r, c, CCost.textAt(r, c));
        }
    }
    // The stripes follow the matrix as it came in; rows or fields deleted since then are not
    // painted, as they are no longer in the grid.
    const int lastRow = std::min(ws.InitRows.value_or(0) - 1, grdPrint.rows() - 1);
    const int lastCol = std::min(ws.InitFields.value_or(0) - 1, grdPrint.cols() - 1);
    for (int r = 1; r <= lastRow; r += 2) {
        for (int c = 1; c <= lastCol; ++c) {
            grdPrint.setBackColorAt(r, c, CellColor::Stripe);
        }
    }
}

std::optional<int> findRecordRow(const FlexGrid& grid, const QString& identifier) {
    for (int r = 0; r < grid.rows(); ++r) {
        if (grid.textAt(r, 0) == identifier) {
            return r;
        }
    }
    return std::nullopt;
}

void printRecords(Session& session, PrintSheet& sheet, const QDateTime& now) {
    const std::optional<int> from = findRecordRow(sheet.grdPrint, sheet.Text1);
    const std::optional<int> to = findRecordRow(sheet.grdPrint, sheet.Text2);
    if (!from || !to) {
        reportMissingRecord(session);
        return;
    }
    Printer& printer = session.services.printer();
    BusyPointer busy(session.services);
    try {
        // The listing starts on a sheet of its own.
        printer.printLine(QString());
        printer.newPage();
        printer.printLine(sheet.txtTitle + blanks(5) + dateText(now.date()) + blanks(5) +
                          timeText(now.time()));
        for (int g = *from - 1; g <= *to - 1; g += 2) {
            printPair(printer, sheet, g + 1, g + 2);
        }
        busy.release();
        finishDocument(session.services);
    } catch (const ServiceError&) {
        printer.abortDocument();
        busy.release();
        session.services.msgBox(QStringLiteral("The records could not be printed"), Buttons::Ok,
                                Icon::Exclamation, QString());
    }
}

QString dateTimeCaption(const QDateTime& now) {
    return dateText(now.date()) + QStringLiteral("   ") + timeText(now.time());
}

void continueEditing(Session& session) {
    session.windows.unloadPrintWindow();
    session.windows.loadConsole();
    session.windows.showConsole();
}

void goHome(Session& session) {
    session.windows.unloadPrintWindow();
    session.files.closeAllOrAbandon();
    session.windows.showInputSource();
}

void exitFromPrinting(Session& session) {
    session.windows.unloadPrintWindow();
    session.windows.quit();
}

}  // namespace vorn
