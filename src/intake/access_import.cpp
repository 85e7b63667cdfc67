/*
 * Reads an Access table, turns it into a text matrix with header row and column, and puts that
 * matrix into the console as the new initial matrix along with the workspace's record and field
 * identifiers. importAccessTable reads the whole table first and touches the console only once the
 * read succeeded; a GridError raised while building or showing the matrix is reported as TooLarge.
 * Every failure ends in one message box and a false answer.
 */
#include "intake/access_import.h"

#include <QStringList>

#include "intake/access_reader.h"
#include "intake/console_intake.h"
#include "workspace/cell_entry.h"
#include "workspace/drive.h"
#include "workspace/flex_grid.h"
#include "workspace/matrix_replacement.h"
#include "workspace/services.h"
#include "workspace/tabrix_session.h"
#include "workspace/text_matrix.h"
#include "workspace/workspace.h"

namespace vorn {

namespace {

const QString kMessageTitle = QStringLiteral("MS Access MDB File");
const QString kNoIdentifier = QStringLiteral("[...]");

}  // namespace

// Cell (0, 0) stays empty and each record lands one row and one column further on: 3 fields and 10
// records give an 11 by 4 matrix, field names in (0, 1) to (0, 3).
TextMatrix accessConsoleMatrix(AccessTable& table) {
    const int fields = static_cast<int>(table.fields.size());
    const int records = static_cast<int>(table.records.size());
    TextMatrix grid(records + 1, fields + 1);
    for (int j = 1; j <= fields; ++j) {
        grid.set(0, j, table.fields[j - 1]);
    }
    for (int i = 1; i <= records; ++i) {
        QStringList& record = table.records[static_cast<std::size_t>(i) - 1];
        for (int j = 1; j <= fields; ++j) {
            grid.set(i, j, std::move(record[j - 1]));
        }
    }
    return grid;
}

namespace {

// An empty header cell becomes kNoIdentifier, so no stored identifier is empty.
QString identifier(const QString& text) {
    return text.isEmpty() ? kNoIdentifier : text;
}

// The program-wide state the import sets besides the initial matrix.
void keepIdentifiers(Workspace& ws, ConsoleModel& console, const TextMatrix& bound) {
    const int rows = bound.rows();
    const int cols = bound.cols();
    // Two slots more than the matrix has: with 11 rows, RecordIds gets 13 entries, 0 to 10 taken
    // from column 0 and 11 and 12 left empty.
    ws.RecordIds.assign(static_cast<std::size_t>(rows) + 2, QString());
    ws.FieldIds.assign(static_cast<std::size_t>(cols) + 2, QString());
    for (int i = 0; i < rows; ++i) {
        ws.RecordIds[i] = identifier(bound.at(i, 0));
    }
    for (int j = 0; j < cols; ++j) {
        ws.FieldIds[j] = identifier(bound.at(0, j));
    }
    Workspace::resizeClip(ws.FieldClip, rows);
    Workspace::resizeClip(ws.RecordClip, cols);
    // The bookmark's contents go; whether one was taken, and its size, stay.
    ws.BookMatrix.resize(rows + 2, cols + 2);
    // The hidden lists take entries 1..rows and 1..cols; the last of each lies beyond the
    // matrix and is empty.
    console.setIdentifierLists(
        QStringList(ws.RecordIds.begin() + 1, ws.RecordIds.begin() + rows + 1),
        QStringList(ws.FieldIds.begin() + 1, ws.FieldIds.begin() + cols + 1));
}

void showTable(Session& session, const TextMatrix& bound) {
    MatrixReplacement replacement(session, QStringLiteral("Import"));
    TabrixWindows& windows = session.windows;
    ConsoleModel& console = windows.loadConsole();
    FlexGrid& grid = console.CCost;
    fillGrid(grid, bound);
    console.enabled = true;
    Workspace& ws = session.ws;
    // Two spare rows and columns, as the Access import sizes the initial matrix.
    keepInitialMatrix(ws, bound, 2);
    keepIdentifiers(ws, console, bound);
    windows.unloadInputSource();
    // The grid is filled and the initial matrix kept before the cursor enters (0, 0), so the
    // marked cell holds the imported header.
    enterCell(session.ws, grid, 0, 0);
    grid.setCellBackColor(CellColor::Mark);
    // One fixed row and column keep the field names and record identifiers visible as headers
    // while scrolling.
    grid.setFixedCols(1);
    grid.setFixedRows(1);
    windows.showConsole();
    grid.setFocus();
    // Reached only when every step above returned without throwing.
    replacement.done();
}

}  // namespace

bool importAccessTable(Session& session, const QString& path, const QString& tableName) {
    BusyPointer busy(session.services);
    AccessTable table;
    AccessStatus status = readAccessTable(path, tableName, table, ProgressReport(session.services));
    if (status == AccessStatus::Ok) {
        try {
            // The matrix is built, and the console filled, only after the read returned Ok, so a
            // failed read leaves the console untouched.
            showTable(session, accessConsoleMatrix(table));
        } catch (const GridError&) {
            status = AccessStatus::TooLarge;
        }
    }
    // Released before the message box appears.
    busy.release();
    if (status != AccessStatus::Ok) {
        session.services.msgBox(accessProblemText(status, path, tableName), Buttons::Ok,
                                Icon::Exclamation, kMessageTitle);
        return false;
    }
    return true;
}

bool importAccessTable(Session& session) {
    // The fixed database path goes through the session's drive before the file is opened.
    return importAccessTable(session, session.drive.resolve(kAccessDatabasePath), kAccessTableName);
}

}  // namespace vorn
