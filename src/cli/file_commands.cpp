/*
 * Two commands that work on whole files. tables opens an Access database and lists its user
 * tables. convert reads any input through readDataFile and rewrites its matrix in the kind the
 * target's extension names. writeTarget fills a FlexGrid for the delimited and native writers,
 * while the workbook writer takes the matrix itself. Writer failures arrive as GridError or
 * FileError, and convert turns them into messages tied to the source or the target.
 */
#include <QDir>
#include <QFileInfo>
#include <QTextStream>

#include "cli/command.h"
#include "cli/commands.h"
#include "cli/data_file.h"
#include "cli/exit_status.h"
#include "cli/json_output.h"
#include "intake/access_reader.h"
#include "intake/console_intake.h"
#include "intake/csv_reader.h"
#include "intake/native_format.h"
#include "output/csv_export.h"
#include "output/xlsx_export.h"
#include "workspace/flex_grid.h"
#include "workspace/progress_report.h"
#include "workspace/sequential_files.h"

namespace vorn::cli {

namespace {

// The path goes straight to AccessDatabase, not through readDataFile, so no :TABLE suffix is taken
// apart here.
int listTables(Invocation& invocation) {
    const QString path = invocation.arguments().front();
    const AccessDatabase database(path);
    if (database.status() != AccessStatus::Ok) {
        // The reader's sentence names the file itself.
        invocation.err << accessProblemText(database.status(), path, {}) << '\n';
        return kBadData;
    }
    if (invocation.json()) {
        invocation.writeJson({{QStringLiteral("tables"), jsonStrings(database.tables())}});
        return kDone;
    }
    for (const QString& name : database.tables()) {
        invocation.out << name << '\n';
    }
    return kDone;
}

// The kind of file a target's name asks for.
enum class TargetKind { Native, Csv, Tsv, Xlsx };

// Only the last suffix counts, whatever its case: "out.CSV" and "a.tar.csv" are Csv, while
// "out.txt" or a name with no dot falls to Native.
TargetKind targetKind(const QString& target) {
    const QString suffix = QFileInfo(target).suffix().toLower();
    if (suffix == QLatin1String("csv")) {
        return TargetKind::Csv;
    }
    if (suffix == QLatin1String("tsv")) {
        return TargetKind::Tsv;
    }
    if (suffix == QLatin1String("xlsx")) {
        return TargetKind::Xlsx;
    }
    return TargetKind::Native;
}

// Writes the matrix as the target's name asks; throws the writers' FileError and GridError.
void writeTarget(const TextMatrix& matrix, const QString& target) {
    // The grid is filled before the kind is chosen, so filling runs for every kind, Xlsx included,
    // even though the workbook writer reads the matrix.
    FlexGrid grid(1, 1);
    SequentialFiles files;
    fillGrid(grid, matrix);
    switch (targetKind(target)) {
        case TargetKind::Csv:
            writeDelimitedFile(files, grid, target, QStringLiteral(","));
            break;
        case TargetKind::Tsv:
            writeDelimitedFile(files, grid, target, QStringLiteral("\t"));
            break;
        case TargetKind::Native:
            writeNativeMatrix(files, grid, target);
            break;
        case TargetKind::Xlsx: {
            ProgressReport progress;
            // The workbook writer reports failure by its result; raising FileError lets convert
            // treat every kind's failure alike.
            if (!writeXlsxFile(target, matrix, progress)) {
                throw FileError(target.toStdString() + " cannot be written as a workbook");
            }
            break;
        }
    }
}

// Names in messages use native separators. A GridError is blamed on the source, whose matrix is
// too big for the grid, and a FileError is blamed on the target.
int convert(Invocation& invocation) {
    const QString source = invocation.arguments()[0];
    const QString target = invocation.arguments()[1];
    const QString sourceName = QDir::toNativeSeparators(source);
    const QString targetName = QDir::toNativeSeparators(target);
    QString problem;
    const std::optional<DataFile> file = readDataFile(source, problem);
    if (!file) {
        return invocation.failed(sourceName, problem);
    }
    try {
        writeTarget(file->matrix, target);
    } catch (const GridError&) {
        return invocation.failed(sourceName,
                                 beyondLimitText(QStringLiteral("cells"), FlexGrid::kMaxCells, -1));
    } catch (const FileError& e) {
        return invocation.failed(
            targetName,
            QStringLiteral("could not be written: %1").arg(QString::fromStdString(e.what())));
    }
    // The counts are the read matrix's rows and columns less the heading row and identifier
    // column, which are also what was written.
    if (invocation.json()) {
        invocation.writeJson({{QStringLiteral("source"), sourceName},
                              {QStringLiteral("target"), targetName},
                              {QStringLiteral("records"), file->records()},
                              {QStringLiteral("fields"), file->fields()}});
        return kDone;
    }
    invocation.out << QStringLiteral("%1: %2 records of %3 fields written to %4")
                          .arg(sourceName)
                          .arg(file->records())
                          .arg(file->fields())
                          .arg(targetName)
                   << '\n';
    return kDone;
}

}  // namespace

// Exactly one argument (minimum and maximum 1) and no options.
const CommandSpec& tablesCommand() {
    static const CommandSpec command{
        QStringLiteral("tables"),
        QStringLiteral("FILE"),
        QStringLiteral("the user tables of an Access database"),
        QStringLiteral("Lists the user tables of the Access database FILE (.mdb or .accdb), one a\n"
                       "line.\n"
                       "\nJSON: {\"tables\": [...]}, the names in the database's order.\n"),
        {},
        1,
        1,
        listTables};
    return command;
}

// Exactly two arguments, IN then OUT, and no options.
const CommandSpec& convertCommand() {
    static const CommandSpec command{
        QStringLiteral("convert"),
        QStringLiteral("IN OUT"),
        QStringLiteral("any input written as CSV, TSV, a workbook or a tabrix database"),
        QStringLiteral(
            "Writes the matrix read from IN (a tabrix database, delimited text,\n"
            "FILE.xlsx|.ods|.xls[:SHEET] or FILE.mdb[:TABLE], told apart by content; - reads\n"
            "standard input) in the kind OUT's extension names: .csv or .tsv RFC 4180 text,\n"
            ".xlsx a workbook, anything else a tabrix database file. A pipe or a device named\n"
            "as OUT is written into, a chain of links is followed to its end; a read-only file,\n"
            "a folder or a file with other hard links is refused.\n"
            "\nJSON: source, target, records, fields (the counts written).\n"),
        {},
        2,
        2,
        convert};
    return command;
}

}  // namespace vorn::cli
