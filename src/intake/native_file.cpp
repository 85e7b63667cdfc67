#include "intake/native_file.h"

#include <QStringList>
#include <algorithm>
#include <optional>

#include "intake/native_format.h"
#include "workspace/cell_entry.h"
#include "workspace/flex_grid.h"
#include "workspace/sequential_files.h"
#include "workspace/services.h"
#include "workspace/tabrix_session.h"
#include "workspace/workspace.h"

namespace vorn {

namespace {

const QString kLoadFailure = QStringLiteral("Input file not prepared for Tabrix");
const QString kLoadFailureTitle = QStringLiteral("Unrecoverable Error");
const QString kSaveFailure = QStringLiteral(" Unrecoverable file error");
const QString kSaveFailureTitle = QStringLiteral("Fatal File Error");

FileDialogRequest loadDialog() {
    return {QStringLiteral("Select Input File"), QStringLiteral("*.txt"), QStringLiteral("*.txt")};
}

FileDialogRequest saveDialog() {
    return {QStringLiteral("Open ASCII Text File For Output"), QStringLiteral("*.txt"),
            QStringLiteral("*.txt")};
}

// Sizes the grid and moves the texts in. Resizing is the only step that can be refused, and it
// comes first, so a refused matrix leaves the grid as it was.
void fillGrid(FlexGrid& grid, NativeMatrix& matrix) {
    const FlexGrid::BulkUpdate update(grid);
    grid.resize(matrix.records + 1, matrix.fields + 1);
    for (int j = 1; j <= matrix.fields; ++j) {
        grid.setTextAt(0, j, matrix.fieldIds[j - 1]);
    }
    for (int i = 1; i <= matrix.records; ++i) {
        grid.setTextAt(i, 0, matrix.recordIds[i - 1]);
        for (int c = 1; c <= matrix.fields; ++c) {
            grid.setTextAt(i, c, std::move(matrix.cell(i, c)));
        }
    }
}

// The initial-matrix copy for Restore Matrix Data, the identifiers and the buffers sized to the
// new matrix. The bookmark's flag and size stay: only its contents go.
void takeInitialMatrix(Workspace& ws, const NativeMatrix& matrix, const FlexGrid& grid) {
    const int records = matrix.records;
    const int fields = matrix.fields;
    ws.InitRows = records + 1;
    ws.InitFields = fields;
    ws.InitMatrix.resize(records + 2, fields + 2);
    ws.RecordIds.assign(static_cast<std::size_t>(records) + 2, QString());
    ws.FieldIds.assign(static_cast<std::size_t>(fields) + 2, QString());
    Workspace::resizeClip(ws.FieldClip, records);
    Workspace::resizeClip(ws.RecordClip, fields);
    ws.BookMatrix.resize(records + 2, fields + 2);
    for (int i = 1; i <= records; ++i) {
        ws.RecordIds[i] = matrix.recordIds[i - 1];
    }
    for (int j = 1; j <= fields; ++j) {
        ws.FieldIds[j] = matrix.fieldIds[j - 1];
    }
    // The grid now holds exactly what was read; sharing its texts costs no copies. The corner
    // cell is not part of the matrix and stays empty.
    for (int c = 1; c <= fields; ++c) {
        ws.InitMatrix.at(0, c) = grid.textAt(0, c);
    }
    for (int r = 1; r <= records; ++r) {
        for (int c = 0; c <= fields; ++c) {
            ws.InitMatrix.at(r, c) = grid.textAt(r, c);
        }
    }
}

QStringList toList(const std::vector<QString>& items) {
    return QStringList(items.begin(), items.end());
}

void reportLoadFailure(Session& session) {
    session.services.setBusy(false);
    session.services.msgBox(kLoadFailure, Buttons::Ok, Icon::Critical, kLoadFailureTitle);
    session.ws.FileLoading = false;
}

// Puts a completely read matrix into the console and shows it. False when the grid refuses the
// size; the console is then as it was before.
bool showMatrix(Session& session, NativeMatrix& matrix) {
    TabrixWindows& windows = session.windows;
    const bool consoleWasLoaded = windows.isConsoleLoaded();
    ConsoleModel& console = windows.loadConsole();
    FlexGrid& grid = console.CCost;
    console.enabled = true;
    grid.setEnabled(true);
    windows.setConsoleVisible(false);
    grid.setVisible(false);
    try {
        fillGrid(grid, matrix);
    } catch (const GridError&) {
        grid.setVisible(true);
        if (consoleWasLoaded) {
            windows.setConsoleVisible(true);
        } else {
            windows.unloadConsole();
        }
        return false;
    }
    takeInitialMatrix(session.ws, matrix, grid);
    console.setIdentifierLists(toList(matrix.recordIds), toList(matrix.fieldIds));
    windows.setConsoleVisible(true);
    windows.showConsole();
    // A matrix without records or fields has no cell (1, 1); the nearest cell is current then.
    enterCell(session.ws, grid, std::min(1, matrix.records), std::min(1, matrix.fields));
    grid.setVisible(true);
    grid.setFocus();
    return true;
}

bool writeGrid(SequentialFiles& files, const FlexGrid& grid, const QString& path) {
    try {
        writeNativeMatrix(files, grid, path);
        return true;
    } catch (const FileError&) {
        return false;
    }
}

}  // namespace

bool loadNativeFile(Session& session) {
    const std::optional<QString> path = session.services.openFileDialog(loadDialog());
    if (!path) {
        reportLoadFailure(session);
        return false;
    }
    session.ws.FileLoading = true;
    session.services.setBusy(true);
    std::optional<NativeMatrix> matrix = readNativeMatrix(session.files, *path);
    if (!matrix || !showMatrix(session, *matrix)) {
        reportLoadFailure(session);
        return false;
    }
    session.services.setBusy(false);
    session.ws.FileLoading = false;
    session.windows.unloadInputSource();
    return true;
}

bool saveNativeFile(Session& session) {
    TabrixWindows& windows = session.windows;
    Services& services = session.services;
    FlexGrid& grid = windows.loadConsole().CCost;
    windows.setConsoleVisible(false);
    const std::optional<QString> path = services.saveFileDialog(saveDialog());
    services.setBusy(true);
    if (!path || !writeGrid(session.files, grid, *path)) {
        services.setBusy(false);
        services.msgBox(kSaveFailure, Buttons::Ok, Icon::Critical, kSaveFailureTitle);
        windows.setConsoleVisible(true);
        return false;
    }
    // The writer ends on the last cell it wrote.
    enterCell(session.ws, grid, grid.rows() - 1, grid.cols() - 1);
    windows.setConsoleVisible(true);
    services.setBusy(false);
    windows.unloadSaveWindow();
    windows.showConsole();
    return true;
}

}  // namespace vorn
