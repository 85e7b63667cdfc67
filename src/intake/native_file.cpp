#include "intake/native_file.h"

#include <QStringList>
#include <algorithm>
#include <optional>

#include "intake/native_format.h"
#include "workspace/cell_entry.h"
#include "workspace/flex_grid.h"
#include "workspace/matrix_replacement.h"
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

// Sizes the grid and gives it the texts read. Resizing is the only step that can be refused,
// and it comes first, so a refused matrix leaves the grid as it was. The corner cell is no part
// of the matrix: the grid keeps its own.
void fillGrid(FlexGrid& grid, const NativeMatrix& matrix) {
    TextMatrix texts = matrix.texts;
    if (!grid.isTextEmptyAt(0, 0)) {
        texts.set(0, 0, grid.textAt(0, 0));
    }
    grid.assignTexts(std::move(texts));
}

// The initial-matrix copy for Restore Matrix Data, the identifiers and the buffers sized to the
// new matrix. The bookmark's flag and size stay: only its contents go.
void takeInitialMatrix(Workspace& ws, const NativeMatrix& matrix) {
    const int records = matrix.records;
    const int fields = matrix.fields;
    ws.NoInitialMatrix = false;
    ws.InitRows = records + 1;
    ws.InitFields = fields;
    // The grid holds exactly what was read: the copy shares its texts (copy on write), with a
    // spare row and column that cost nothing. Its corner cell is empty.
    ws.InitMatrix = matrix.texts;
    ws.InitMatrix.resizeKeeping(records + 2, fields + 2);
    ws.RecordIds.assign(static_cast<std::size_t>(records) + 2, QString());
    ws.FieldIds.assign(static_cast<std::size_t>(fields) + 2, QString());
    Workspace::resizeClip(ws.FieldClip, records);
    Workspace::resizeClip(ws.RecordClip, fields);
    ws.BookMatrix.resize(records + 2, fields + 2);
    for (int i = 1; i <= records; ++i) {
        ws.RecordIds[i] = matrix.recordId(i);
    }
    for (int j = 1; j <= fields; ++j) {
        ws.FieldIds[j] = matrix.fieldId(j);
    }
}

QStringList identifiers(const std::vector<QString>& ids, int count) {
    return QStringList(ids.begin() + 1, ids.begin() + 1 + count);
}

void reportLoadFailure(Session& session) {
    session.services.msgBox(kLoadFailure, Buttons::Ok, Icon::Critical, kLoadFailureTitle);
    session.ws.FileLoading = false;
}

// Puts a completely read matrix into the console and shows it. False when the grid refuses the
// size; the console is then as it was before.
bool showMatrix(Session& session, const NativeMatrix& matrix) {
    MatrixReplacement replacement(session, QStringLiteral("Load"));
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
    takeInitialMatrix(session.ws, matrix);
    console.setIdentifierLists(identifiers(session.ws.RecordIds, matrix.records),
                               identifiers(session.ws.FieldIds, matrix.fields));
    windows.setConsoleVisible(true);
    windows.showConsole();
    // A matrix without records or fields has no cell (1, 1); the nearest cell is current then.
    enterCell(session.ws, grid, std::min(1, matrix.records), std::min(1, matrix.fields));
    grid.setVisible(true);
    grid.setFocus();
    replacement.done();
    return true;
}

bool writeGrid(Session& session, const FlexGrid& grid, const QString& path) {
    try {
        writeNativeMatrix(session.files, grid, path, ProgressReport(session.services));
        return true;
    } catch (const FileError&) {
        return false;
    }
}

}  // namespace

bool openInConsole(Session& session, const NativeMatrix& matrix) {
    return showMatrix(session, matrix);
}

bool loadNativeFile(Session& session) {
    const std::optional<QString> path = session.services.openFileDialog(loadDialog());
    if (!path) {
        // The user changed their mind: nothing failed, and the input source window stays.
        return false;
    }
    session.ws.FileLoading = true;
    BusyPointer busy(session.services);
    std::optional<NativeMatrix> matrix =
        readNativeMatrix(session.files, *path, ProgressReport(session.services));
    if (!matrix || !showMatrix(session, *matrix)) {
        busy.release();
        reportLoadFailure(session);
        return false;
    }
    session.windows.loadConsole().CCost.markTextsKept();
    busy.release();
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
    BusyPointer busy(services);
    if (!path || !writeGrid(session, grid, *path)) {
        busy.release();
        services.msgBox(kSaveFailure, Buttons::Ok, Icon::Critical, kSaveFailureTitle);
        windows.setConsoleVisible(true);
        return false;
    }
    grid.markTextsKept();
    // The writer ends on the last cell it wrote.
    enterCell(session.ws, grid, grid.rows() - 1, grid.cols() - 1);
    windows.setConsoleVisible(true);
    busy.release();
    windows.unloadSaveWindow();
    windows.showConsole();
    return true;
}

}  // namespace vorn
