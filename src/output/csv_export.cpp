#include "output/csv_export.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

#include "output/delimiter_choice.h"
#include "workspace/cell_entry.h"
#include "workspace/flex_grid.h"
#include "workspace/progress_report.h"
#include "workspace/sequential_files.h"
#include "workspace/services.h"
#include "workspace/tabrix_session.h"

namespace vorn {

namespace {

constexpr int kOutputFile = 2;

using RowWriter = std::function<void(SequentialFiles&, const FlexGrid&, int row)>;

void writeCsvRow(SequentialFiles& files, const FlexGrid& grid, int row) {
    QString line;
    for (int c = 0; c < grid.cols(); ++c) {
        line += grid.textAt(row, c);
        line += QLatin1Char(',');
    }
    files.writeQuoted(kOutputFile, line);
}

QString rfc4180Field(const QString& text, const QString& delimiter) {
    if (!text.contains(delimiter) && !text.contains(QLatin1Char('"')) &&
        !text.contains(QLatin1Char('\r')) && !text.contains(QLatin1Char('\n'))) {
        return text;
    }
    QString quoted = text;
    quoted.replace(QLatin1Char('"'), QLatin1String("\"\""));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

void writeDelimitedRow(SequentialFiles& files, const FlexGrid& grid, int row,
                       const QString& delimiter) {
    QStringList fields;
    fields.reserve(grid.cols());
    for (int c = 0; c < grid.cols(); ++c) {
        fields << rfc4180Field(grid.textAt(row, c), delimiter);
    }
    files.printLine(kOutputFile, fields.join(delimiter));
}

// The console is hidden while it is written out. True when the file was committed.
bool writeRows(Session& session, const QString& path, const RowWriter& writeRow) {
    FlexGrid& grid = session.windows.loadConsole().CCost;
    session.services.setBusy(true);
    session.windows.setConsoleVisible(false);
    try {
        ProgressReport progress(session.services);
        progress.start(grid.rows());
        session.files.openOutput(kOutputFile, path);
        for (int r = 0; r < grid.rows(); ++r) {
            progress.reach(r);
            writeRow(session.files, grid, r);
        }
        session.files.closeAll();
        progress.finish();
    } catch (const FileError&) {
        return false;
    }
    // Where a cell-by-cell writer would have left the grid: on the last cell it read.
    enterCell(session.ws, grid, grid.rows() - 1, grid.cols() - 1);
    return true;
}

// Save dialog, write, back to the console. On failure the file that was there stays untouched
// and the save window stays open for another try.
bool exportRows(Session& session, const FileDialogRequest& request, const RowWriter& writeRow) {
    const std::optional<QString> path = session.services.saveFileDialog(request);
    if (path && writeRows(session, *path, writeRow)) {
        session.windows.setConsoleVisible(true);
        session.services.setBusy(false);
        session.windows.unloadSaveWindow();
        session.windows.showConsole();
        return true;
    }
    session.files.abandonAll();
    session.windows.setConsoleVisible(true);
    session.services.setBusy(false);
    session.services.msgBox(QStringLiteral(" Unrecoverable file error"), Buttons::Ok,
                            Icon::Critical, QStringLiteral("Fatal File Error"));
    return false;
}

}  // namespace

bool exportCsv(Session& session) {
    const QString pattern = QStringLiteral("*.txt");
    return exportRows(session,
                      {QStringLiteral("Open ASCII Text File For Output"), pattern, pattern},
                      writeCsvRow);
}

void writeDelimitedFile(SequentialFiles& files, const FlexGrid& grid, const QString& path,
                        const QString& delimiter) {
    try {
        files.openOutput(kOutputFile, path);
        for (int r = 0; r < grid.rows(); ++r) {
            writeDelimitedRow(files, grid, r, delimiter);
        }
        files.close(kOutputFile);
    } catch (const FileError&) {
        files.abandonAll();
        throw;
    }
}

bool exportUserDelimited(Session& session) {
    const std::optional<QString> delimiter = askDelimiter(session.services);
    if (!delimiter) {
        return false;
    }
    const QString pattern = QStringLiteral("*.txt");
    return exportRows(session, {QStringLiteral("Save Delimited Text File"), pattern, pattern},
                      [&](SequentialFiles& files, const FlexGrid& grid, int row) {
                          writeDelimitedRow(files, grid, row, *delimiter);
                      });
}

}  // namespace vorn
