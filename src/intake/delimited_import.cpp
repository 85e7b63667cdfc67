#include "intake/delimited_import.h"

#include <QByteArray>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <optional>

#include "intake/console_intake.h"
#include "intake/delimited_text.h"
#include "workspace/cell_entry.h"
#include "workspace/flex_grid.h"
#include "workspace/progress_report.h"
#include "workspace/services.h"
#include "workspace/tabrix_session.h"
#include "workspace/workspace.h"

namespace vorn {

namespace {

// Pieces of this size are read and parsed one after the other: the file is never held whole.
constexpr qint64 kReadPiece = 256 * 1024;

// Reads the file a piece at a time into the parser, and stops at once when it breaks a limit.
// The bytes read are the steps of the progress.
std::optional<TextMatrix> readTable(const QString& path, ProgressReport progress) {
    // Only regular files: a device or a pipe could be read forever.
    if (!QFileInfo(path).isFile()) {
        return std::nullopt;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.size() > kDelimitedFileByteLimit) {
        return std::nullopt;
    }
    DelimitedParser parser;
    QByteArray piece(kReadPiece, Qt::Uninitialized);
    qint64 total = 0;
    progress.start(file.size());
    for (;;) {
        progress.reach(total);
        const qint64 n = file.read(piece.data(), kReadPiece);
        if (n < 0 || file.error() != QFileDevice::NoError) {
            return std::nullopt;
        }
        if (n == 0) {
            break;
        }
        total += n;
        // A file that grows while it is read is held to the same limit.
        if (total > kDelimitedFileByteLimit ||
            !parser.feed(QByteArrayView(piece.constData(), static_cast<qsizetype>(n)))) {
            return std::nullopt;
        }
    }
    progress.finish();
    return parser.finish();
}

void showImported(Session& session, const TextMatrix& table, DelimitedSource source) {
    FlexGrid& grid = session.windows.loadConsole().CCost;
    fillGrid(grid, table);
    Workspace& ws = session.ws;
    // The text importer keeps one spare row and column.
    keepInitialMatrix(ws, table, 1);
    session.windows.showConsole();
    Workspace::resizeClip(ws.FieldClip, table.rows());
    Workspace::resizeClip(ws.RecordClip, table.cols() - 1);
    enterCell(session.ws, grid, 0, 0);
    grid.setFixedCols(0);
    grid.setFixedRows(0);
    grid.setFocus();
    if (source == DelimitedSource::AsciiText) {
        grid.setFixedRows(1);
        grid.setFixedCols(1);
    }
}

bool importFile(Session& session, const QString& path, DelimitedSource source) {
    session.services.setBusy(true);
    bool imported = false;
    if (const std::optional<TextMatrix> table = readTable(path, ProgressReport(session.services))) {
        try {
            showImported(session, *table, source);
            imported = true;
        } catch (const GridError&) {
            // A size the grid refuses is one more way the file cannot be shown.
        }
    }
    session.services.setBusy(false);
    return imported;
}

}  // namespace

bool importDelimitedText(Session& session, DelimitedSource source) {
    const QString pattern =
        source == DelimitedSource::AsciiText ? QStringLiteral("*.txt") : QStringLiteral("*.csv");
    const std::optional<QString> path =
        session.services.openFileDialog({QStringLiteral("Select Input File"), pattern, pattern});
    if (path && importFile(session, *path, source)) {
        return true;
    }
    session.services.msgBox(QStringLiteral(" Input ASCII File Error"), Buttons::Ok, Icon::None,
                            QStringLiteral("Ascii file error"));
    return false;
}

}  // namespace vorn
