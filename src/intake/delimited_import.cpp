#include "intake/delimited_import.h"

#include <QByteArray>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <optional>

#include "intake/console_intake.h"
#include "intake/csv_reader.h"
#include "intake/delimited_text.h"
#include "intake/workbook_file.h"
#include "workspace/cell_entry.h"
#include "workspace/flex_grid.h"
#include "workspace/matrix_replacement.h"
#include "workspace/progress_report.h"
#include "workspace/services.h"
#include "workspace/tabrix_session.h"
#include "workspace/workspace.h"

namespace vorn {

namespace {

// Pieces of this size are read and parsed one after the other: the file is never held whole.
constexpr qint64 kReadPiece = 256 * 1024;

// Reads the file a piece at a time into the parser, and stops at once when it breaks a limit.
// The bytes read are the steps of the progress. `problem` says which limit a refusal met.
std::optional<TextMatrix> readImporterForm(QFile& file, ProgressReport progress, QString& problem) {
    if (file.size() > kDelimitedFileByteLimit) {
        problem = QStringLiteral("It is larger than %1 MB, more than this format holds.")
                      .arg(kDelimitedFileByteLimit >> 20);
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
            problem = parser.problem();
            return std::nullopt;
        }
    }
    progress.finish();
    return parser.finish();
}

// "EXCEL-csv" takes what spreadsheets and other programs write, up to the grid's own limits.
std::optional<TextMatrix> readSpreadsheetText(QFile& file, ProgressReport progress,
                                              QString& problem) {
    TableRead read = readCsv(file, TableLimits::grid(), progress);
    problem = read.problem;
    return std::move(read.table);
}

std::optional<TextMatrix> readWorkbook(const QString& path, int sheet, QString& problem) {
    TableRead read = readWorkbookSheet(path, sheet, TableLimits::grid());
    problem = read.problem;
    return std::move(read.table);
}

// `sheet` is set for a workbook.
std::optional<TextMatrix> readTable(const QString& path, DelimitedSource source,
                                    std::optional<int> sheet, ProgressReport progress,
                                    QString& problem) {
    // Only regular files: a device or a pipe could be read forever.
    if (!QFileInfo(path).isFile()) {
        return std::nullopt;
    }
    if (sheet) {
        return readWorkbook(path, *sheet, problem);
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return std::nullopt;
    }
    return source == DelimitedSource::AsciiText ? readImporterForm(file, progress, problem)
                                                : readSpreadsheetText(file, progress, problem);
}

void showImported(Session& session, const TextMatrix& table, DelimitedSource source) {
    MatrixReplacement replacement(session, QStringLiteral("Import"));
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
    replacement.done();
}

bool importFile(Session& session, const QString& path, DelimitedSource source,
                std::optional<int> sheet, QString& problem) {
    const BusyPointer busy(session.services);
    bool imported = false;
    if (const std::optional<TextMatrix> table =
            readTable(path, source, sheet, ProgressReport(session.services), problem)) {
        try {
            showImported(session, *table, source);
            imported = true;
        } catch (const GridError&) {
            // A size the grid refuses is one more way the file cannot be shown.
        }
    }
    return imported;
}

// The sheet of a workbook to read, asked when it has several: the first is proposed.
struct SheetChoice {
    std::optional<int> sheet;  // none when the file is no workbook
    bool gaveUp = false;       // the user cancelled the question
};

SheetChoice chooseSheet(Services& services, const QString& path, QString& problem) {
    if (!QFileInfo(path).isFile() || !workbookKindOf(path)) {
        return {};
    }
    const QStringList sheets = workbookSheets(path, problem);
    if (sheets.isEmpty()) {
        return {};
    }
    if (sheets.size() == 1) {
        return {0};
    }
    const std::optional<int> chosen =
        services.chooseItem(QStringLiteral("%1 holds %2 sheets. Which one is to be read?")
                                .arg(QFileInfo(path).fileName())
                                .arg(sheets.size()),
                            QStringLiteral("Select Sheet"), sheets);
    return {chosen, !chosen};
}

}  // namespace

bool importDelimitedText(Session& session, DelimitedSource source) {
    const bool ascii = source == DelimitedSource::AsciiText;
    const QString pattern = ascii ? QStringLiteral("*.txt") : QStringLiteral("*.csv");
    const QString filter =
        ascii ? pattern : QStringLiteral("Tables (*.csv *.tsv *.txt *.xlsx *.ods *.xls)");
    const std::optional<QString> path =
        session.services.openFileDialog({QStringLiteral("Select Input File"), pattern, filter});
    QString problem;
    SheetChoice choice;
    if (path && source == DelimitedSource::ExcelCsv) {
        choice = chooseSheet(session.services, *path, problem);
        if (choice.gaveUp) {
            return false;
        }
    }
    if (path && problem.isEmpty() && importFile(session, *path, source, choice.sheet, problem)) {
        return true;
    }
    // The reason, when there is one to tell, follows the message: a refused file names the
    // limit it met, so the user knows it is not damaged.
    QString message = QStringLiteral(" Input ASCII File Error");
    if (path && !problem.isEmpty()) {
        message += QStringLiteral("\n\n%1\n%2").arg(QFileInfo(*path).fileName(), problem);
    }
    session.services.msgBox(message, Buttons::Ok, Icon::None, QStringLiteral("Ascii file error"));
    return false;
}

}  // namespace vorn
