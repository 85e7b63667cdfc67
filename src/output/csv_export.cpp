/*
 * Writes the console grid to text files in two forms. writeCsvRow puts each cell unchanged,
 * followed by a comma, and hands the line to writeQuoted. writeDelimitedRow quotes fields the RFC
 * 4180 way and joins them with a chosen delimiter. rowsWriter wraps a row writer into an
 * ExportWriter that opens file number 2, reports progress row by row and turns a FileError into
 * false. exportConsole supplies the dialog and the console around it. writeDelimitedFile writes
 * the same way without dialog or progress, abandons all files on a FileError and rethrows it.
 */
#include "output/csv_export.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

#include "output/delimiter_choice.h"
#include "output/export_flow.h"
#include "workspace/flex_grid.h"
#include "workspace/progress_report.h"
#include "workspace/sequential_files.h"
#include "workspace/services.h"
#include "workspace/tabrix_session.h"

namespace vorn {

namespace {

// Every open, write and close in this file goes through this number, so they must all agree on it.
constexpr int kOutputFile = 2;

using RowWriter = std::function<void(SequentialFiles&, const FlexGrid&, int row)>;

void writeCsvRow(SequentialFiles& files, const FlexGrid& grid, int row) {
    QString line;
    for (int c = 0; c < grid.cols(); ++c) {
        line += grid.textAt(row, c);
        // The comma follows every cell, the last one included: cells a, b, c give the line
        // "a,b,c,".
        line += QLatin1Char(',');
    }
    files.writeQuoted(kOutputFile, line);
}

QString rfc4180Field(const QString& text, const QString& delimiter) {
    // A field holding none of the four special characters goes out as it is; with delimiter ";"
    // the text a,b stays a,b.
    if (!text.contains(delimiter) && !text.contains(QLatin1Char('"')) &&
        !text.contains(QLatin1Char('\r')) && !text.contains(QLatin1Char('\n'))) {
        return text;
    }
    QString quoted = text;
    // Quotes are doubled, then the whole field is wrapped: say "x" becomes "say ""x""".
    quoted.replace(QLatin1Char('"'), QLatin1String("\"\""));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

// `lead` goes before the first field (a byte order mark, or nothing).
void writeDelimitedRow(SequentialFiles& files, const FlexGrid& grid, int row,
                       const QString& delimiter, const QString& lead = {}) {
    QStringList fields;
    fields.reserve(grid.cols());
    for (int c = 0; c < grid.cols(); ++c) {
        fields << rfc4180Field(grid.textAt(row, c), delimiter);
    }
    files.printLine(kOutputFile, lead + fields.join(delimiter));
}

// Writes every row through file number 2; the file is committed when it is closed.
ExportWriter rowsWriter(Session& session, const RowWriter& writeRow) {
    // The session is captured by reference, so the writer must run while the session lives;
    // writeRow is captured by value and travels with the closure.
    return [&session, writeRow](const QString& path, const FlexGrid& grid) {
        try {
            ProgressReport progress(session.services);
            progress.start(grid.rows());
            session.files.openOutput(kOutputFile, path);
            for (int r = 0; r < grid.rows(); ++r) {
                progress.reach(r);
                writeRow(session.files, grid, r);
            }
            // Closing comes only after the last row; a FileError from the open, any row or the
            // close returns false, and exportConsole then abandons the files.
            session.files.closeAll();
            progress.finish();
        } catch (const FileError&) {
            return false;
        }
        return true;
    };
}

}  // namespace

bool exportCsv(Session& session) {
    const QString pattern = QStringLiteral("*.txt");
    return exportConsole(session,
                         {QStringLiteral("Open ASCII Text File For Output"), pattern, pattern},
                         rowsWriter(session, writeCsvRow));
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
        // Open files are abandoned before the same FileError goes on to the caller.
        files.abandonAll();
        throw;
    }
}

bool exportUserDelimited(Session& session) {
    const std::optional<QString> delimiter = askDelimiter(session.services);
    if (!delimiter) {
        // Giving up at the delimiter question returns before any save dialog appears.
        return false;
    }
    const QString pattern = QStringLiteral("*.txt");
    // The row writer captures delimiter by reference, which holds because exportConsole runs the
    // writer before this function returns.
    return exportConsole(
        session, {QStringLiteral("Save Delimited Text File"), pattern, pattern},
        rowsWriter(session, [&](SequentialFiles& files, const FlexGrid& grid, int row) {
            // A spreadsheet takes the text as UTF-8, accents and all, only after a byte order
            // mark; without one it reads the bytes in the machine's code page.
            writeDelimitedRow(files, grid, row, *delimiter,
                              row == 0 ? QString(QChar(0xFEFF)) : QString());
        }));
}

}  // namespace vorn
