/*
 * Handles the tabrix-cli command line. runTabrixCli looks at the first argument in a fixed order:
 * statistics commands go to stats first, ahead of any help handling. Next come a bare help or
 * version request, then a command's own --help taken from kUsage. After that, `tables` and
 * `convert` run here, and the remaining tools come from a lookup table. Anything else, or a tool
 * that reports misuse, prints the full usage to err and returns 2.
 */
#include "intake/access_cli.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QTextStream>

#include "intake/access_import.h"
#include "intake/access_reader.h"
#include "intake/console_intake.h"
#include "intake/csv_reader.h"
#include "intake/native_format.h"
#include "output/csv_export.h"
#include "output/xlsx_export.h"
#include "tools/cash/cashflow_cli.h"
#include "tools/cli/data_file.h"
#include "tools/cli/stats_cli.h"
#include "tools/merlin/forecast_cli.h"
#include "tools/passkey/passkey_cli.h"
#include "tools/primes/primes_cli.h"
#include "tools/random/random_cli.h"
#include "workspace/flex_grid.h"
#include "workspace/progress_report.h"
#include "workspace/sequential_files.h"
#include "workspace/text_matrix.h"

namespace vorn {

namespace {

// The exit statuses: 0 for done, 1 when the work failed, 2 when the arguments did not fit any
// usage.
constexpr int kDone = 0;
constexpr int kFailed = 1;
constexpr int kMisused = 2;

// A line containing "tabrix-cli " starts a command, and the indented lines after it continue that
// command; usageOf relies on this layout.
const QString kUsage = QStringLiteral(
    "usage: tabrix-cli tables FILE.mdb\n"
    "       tabrix-cli convert IN OUT   (IN a tabrix database, CSV, FILE.xlsx|.ods|.xls[:SHEET]\n"
    "                                    or FILE.mdb[:TABLE], - for standard input; OUT by its\n"
    "                                    extension: .csv, .tsv, .xlsx, else a tabrix database)\n"
    "       tabrix-cli forecast FILE FIELD [--alpha A] [--a A --b B --c C] [--json]\n"
    "       tabrix-cli cashflow FILE FIELD... --rate PERCENT [--json]\n"
    "       tabrix-cli random --sets S --numbers N --low L --high H --seed T [--json]\n"
    "       tabrix-cli primes --sets S --numbers N --start B [--json]\n"
    "       tabrix-cli passkey --width W --class NAME [--out FILE] [--json]\n");

bool asksForHelp(const QStringList& arguments) {
    // The help flag counts wherever it appears among the arguments given.
    return arguments.contains(QLatin1String("--help")) || arguments.contains(QLatin1String("-h"));
}

// The usage lines of one command: its first line and the lines that continue it.
QString usageOf(const QString& command) {
    QString lines;
    bool inCommand = false;
    for (const QString& line : kUsage.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        // Continuation lines mention "tabrix database" but never "tabrix-cli ", so they do not end
        // the command in progress.
        const bool starts = line.contains(QLatin1String("tabrix-cli "));
        if (starts) {
            // For "convert", the first line matches "tabrix-cli convert " and its two continuation
            // lines follow; the "forecast" line then resets the flag. An unknown or empty command
            // matches no line and gives an empty string.
            inCommand = line.contains(QStringLiteral("tabrix-cli %1 ").arg(command));
        }
        if (inCommand) {
            // The command's first line starts "usage: "; the lines continuing it keep their
            // indentation, which lines up under it.
            lines += (starts ? QStringLiteral("usage: ") +
                                   line.mid(line.indexOf(QLatin1String("tabrix-cli")))
                             : line) +
                     QLatin1Char('\n');
        }
    }
    return lines;
}

// The kind of file a target's name asks for.
enum class TargetKind { Native, Csv, Tsv, Xlsx };

TargetKind targetKind(const QString& target) {
    // Only the text after the last dot counts, in any case: "OUT.CSV" gives Csv, and "out.mdb" or
    // a name without a suffix gives Native.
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

int listTables(const QString& path, QTextStream& out, QTextStream& err) {
    const AccessDatabase database(path);
    if (database.status() != AccessStatus::Ok) {
        // On a failed open, the problem text goes to err and nothing goes to out.
        err << accessProblemText(database.status(), path, {}) << Qt::endl;
        return kFailed;
    }
    for (const QString& name : database.tables()) {
        out << name << Qt::endl;
    }
    return kDone;
}

int convert(const QString& source, const QString& target, QTextStream& out, QTextStream& err) {
    QString problem;
    // readDataFile accepts every input form the usage lists; when it fails, `problem` holds the
    // reason shown next to the source path.
    std::optional<stats::DataFile> file = stats::readDataFile(source, problem);
    if (!file) {
        err << QStringLiteral("%1: %2").arg(QDir::toNativeSeparators(source), problem) << Qt::endl;
        return kFailed;
    }
    // The counts are taken from the file as read, so the success line reports the input's size.
    const int records = file->records();
    const int fields = file->fields();
    FlexGrid grid(1, 1);
    SequentialFiles files;
    try {
        // The grid is filled for every target, so a matrix too large for it fails here even for a
        // workbook, which is written from the matrix itself.
        fillGrid(grid, file->matrix);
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
                if (!writeXlsxFile(target, file->matrix, progress)) {
                    // A false return is turned into FileError, so it is reported by the same catch
                    // as the other write failures.
                    throw FileError(target.toStdString() + " cannot be written as a workbook");
                }
                break;
            }
        }
    } catch (const GridError&) {
        // The message names the source file and the grid's kMaxCells limit.
        err << QStringLiteral("%1: %2").arg(
                   QDir::toNativeSeparators(source),
                   beyondLimitText(QStringLiteral("cells"), FlexGrid::kMaxCells, -1))
            << Qt::endl;
        return kFailed;
    } catch (const FileError& e) {
        err << QStringLiteral("%1 could not be written: %2")
                   .arg(QDir::toNativeSeparators(target), QString::fromStdString(e.what()))
            << Qt::endl;
        return kFailed;
    }
    // For example: "in.csv: 12 records of 3 fields written to out.xlsx", with native path
    // separators.
    out << QStringLiteral("%1: %2 records of %3 fields written to %4")
               .arg(QDir::toNativeSeparators(source))
               .arg(records)
               .arg(fields)
               .arg(QDir::toNativeSeparators(target))
        << Qt::endl;
    return kDone;
}

}  // namespace

int runTabrixCli(const QStringList& arguments, QTextStream& out, QTextStream& err) {
    const QString command = arguments.value(0);
    // Statistics commands are handled first, so they also deal with their own --help.
    if (stats::isStatsCommand(command)) {
        return stats::runStatsCommand(arguments, out, err);
    }
    // Help is given only when it is the sole argument; "help" followed by more arguments falls
    // through to the usage error.
    if (arguments.size() == 1 &&
        (command == QLatin1String("--help") || command == QLatin1String("-h") ||
         command == QLatin1String("help"))) {
        out << kUsage << stats::statsCommandsUsage();
        return kDone;
    }
    if (arguments.size() == 1 && command == QLatin1String("--version")) {
        out << QStringLiteral("tabrix-cli %1.%2.%3\n")
                   .arg(VORN_VERSION_MAJOR)
                   .arg(VORN_VERSION_MINOR)
                   .arg(VORN_VERSION_PATCH);
        return kDone;
    }
    // Every command answers --help with its own usage, before it looks at anything else.
    if (const QString usage = usageOf(command); !usage.isEmpty() && asksForHelp(arguments.mid(1))) {
        out << usage;
        return kDone;
    }
    // Argument counts must match exactly; any other count ends in the full usage on err with
    // status 2.
    if (command == QLatin1String("tables") && arguments.size() == 2) {
        return listTables(arguments[1], out, err);
    }
    if (command == QLatin1String("convert") && arguments.size() == 3) {
        return convert(arguments[1], arguments[2], out, err);
    }
    using ToolCommand = int (*)(const QStringList&, QTextStream&, QTextStream&);
    // The table is static, so it is built once, on the first call.
    static const QHash<QString, ToolCommand> tools{{QStringLiteral("forecast"), runForecastCommand},
                                                   {QStringLiteral("cashflow"), runCashflowCommand},
                                                   {QStringLiteral("random"), runRandomCommand},
                                                   {QStringLiteral("primes"), runPrimesCommand},
                                                   {QStringLiteral("passkey"), runPasskeyCommand}};
    // For an unknown command, value() returns a null pointer and this branch is skipped.
    if (const ToolCommand tool = tools.value(command)) {
        // A tool gets the arguments without the command name; every status except kMisused is
        // passed straight back.
        const int status = tool(arguments.mid(1), out, err);
        if (status != kMisused) {
            return status;
        }
    }
    err << kUsage << stats::statsCommandsUsage();
    // err is flushed so the usage is written before the caller acts on the status.
    err.flush();
    return kMisused;
}

}  // namespace vorn
