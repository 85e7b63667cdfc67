#include "cli/data_file.h"

#include <sys/stat.h>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QTemporaryFile>
#include <cstdio>

#include "intake/access_import.h"
#include "intake/access_reader.h"
#include "intake/csv_reader.h"
#include "intake/native_format.h"
#include "intake/workbook_file.h"
#include "workspace/progress_report.h"
#include "workspace/sequential_files.h"

namespace vorn::cli {

namespace {

// What the first bytes of an input say it is.
enum class InputKind { Native, Access, Workbook, Text };

// A pipe or device is looked at this far before it is known what it holds.
constexpr qint64 kHeadBytes = 64 * 1024;
// An input that must be read from a file (a database, a workbook) and arrives through a pipe is
// copied to a temporary file up to this size.
constexpr qint64 kSpoolLimit = qint64{4} << 30;

// A command on some fields keeps their columns only, so it may read far longer files than the
// console shows; a whole table keeps to the console's limits.
constexpr TableLimits kPickedLimits{200'000'000, 200'000'000, 200'000'000};

bool looksAccess(QByteArrayView head) {
    return head.size() >= 19 && (head.sliced(4, 15) == QByteArrayView("Standard Jet DB") ||
                                 head.sliced(4, 15) == QByteArrayView("Standard ACE DB"));
}

// A zip package (.xlsx, .ods) or an OLE2 compound file (.xls); which one the workbook reader
// tells from the whole file.
bool mayBeWorkbook(QByteArrayView head) {
    return head.startsWith("PK\x03\x04") || head.startsWith("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1");
}

InputKind kindOf(QByteArrayView head) {
    if (looksLikeNativeFile(head)) {
        return InputKind::Native;
    }
    if (looksAccess(head)) {
        return InputKind::Access;
    }
    if (mayBeWorkbook(head)) {
        return InputKind::Workbook;
    }
    return InputKind::Text;
}

// A reader's sentence put after the input's name: "data.csv: it holds NUL bytes ...".
QString lowerFirst(QString sentence) {
    if (!sentence.isEmpty()) {
        sentence[0] = sentence[0].toLower();
    }
    return sentence;
}

// "FILE:PART" names a sheet or table of FILE, unless a file of that whole name exists.
void splitSource(const QString& source, QString& path, QString& part) {
    path = source;
    part.clear();
    const qsizetype colon = source.lastIndexOf(QLatin1Char(':'));
    if (colon > 0 && !QFileInfo::exists(source) && QFileInfo::exists(source.left(colon))) {
        path = source.left(colon);
        part = source.mid(colon + 1);
    }
}

// The picked columns of a whole table.
std::optional<DataFile> picked(TextMatrix&& table, FieldPick* pick) {
    if (!pick) {
        return DataFile{std::move(table)};
    }
    QStringList first;
    for (int c = 0; c < table.cols(); ++c) {
        first << table.at(0, c);
    }
    const std::optional<std::vector<int>> columns = pick->columnsIn(first);
    if (!columns) {
        return std::nullopt;
    }
    TextMatrix kept(table.rows(), static_cast<int>(columns->size()));
    for (std::size_t i = 0; i < columns->size(); ++i) {
        for (int r = 0; r < table.rows() && (*columns)[i] >= 0; ++r) {
            kept.copyCell(r, static_cast<int>(i), table, r, (*columns)[i]);
        }
    }
    return DataFile{std::move(kept)};
}

std::optional<DataFile> readNative(const QString& path, QString& problem, FieldPick* pick) {
    SequentialFiles files;
    std::optional<NativeMatrix> native = readNativeMatrix(files, path);
    if (!native) {
        problem = QStringLiteral("is not a tabrix database file that can be read");
        return std::nullopt;
    }
    // The native matrix is laid out as the grid shows it already, identifiers included.
    return picked(std::move(native->texts), pick);
}

std::optional<DataFile> readAccess(const QString& path, const QString& part, QString& problem,
                                   FieldPick* pick) {
    const QString tableName = part.isEmpty() ? kAccessTableName : part;
    AccessTable table;
    const AccessStatus status = readAccessTable(path, tableName, table);
    if (status != AccessStatus::Ok) {
        problem = accessProblemText(status, path, tableName);
        return std::nullopt;
    }
    return picked(accessConsoleMatrix(table), pick);
}

// The sheet `part` names (its name, else its number from 1; the first when empty).
std::optional<DataFile> readWorkbook(const QString& path, const QString& part, QString& problem,
                                     FieldPick* pick) {
    const QStringList sheets = workbookSheets(path, problem);
    if (sheets.isEmpty()) {
        problem = lowerFirst(problem);
        return std::nullopt;
    }
    qsizetype sheet = part.isEmpty() ? 0 : sheets.indexOf(part);
    bool isNumber = false;
    const int number = part.toInt(&isNumber);
    if (sheet < 0 && isNumber && number >= 1 && number <= sheets.size()) {
        sheet = number - 1;
    }
    if (sheet < 0) {
        problem = QStringLiteral("has no sheet \"%1\" (its sheets: %2)")
                      .arg(part, sheets.join(QStringLiteral(", ")));
        return std::nullopt;
    }
    TableRead read = readWorkbookSheet(path, static_cast<int>(sheet), TableLimits::grid());
    if (!read.table) {
        problem = lowerFirst(read.problem);
        return std::nullopt;
    }
    return picked(std::move(*read.table), pick);
}

std::optional<DataFile> readText(QIODevice& device, const QByteArray& head, QString& problem,
                                 FieldPick* pick) {
    CsvReader::ColumnChoice choice;
    bool pickFailed = false;
    if (pick) {
        choice = [&](const QStringList& first) {
            std::optional<std::vector<int>> columns = pick->columnsIn(first);
            pickFailed = !columns;
            return columns.value_or(std::vector<int>{});
        };
    }
    CsvReader reader(pick ? kPickedLimits : TableLimits::grid());
    if (choice) {
        reader.chooseColumns(choice);
    }
    bool reading = reader.feed(head);
    QByteArray piece(1 << 20, Qt::Uninitialized);
    while (reading && !pickFailed) {
        const qint64 n = device.read(piece.data(), piece.size());
        if (n < 0) {
            problem = QStringLiteral("could not be read to its end");
            return std::nullopt;
        }
        if (n == 0) {
            break;
        }
        reading = reader.feed(QByteArrayView(piece.constData(), n));
    }
    TableRead read = reader.finish();
    if (pickFailed) {
        return std::nullopt;
    }
    if (!read.table) {
        problem = lowerFirst(read.problem);
        return std::nullopt;
    }
    return DataFile{std::move(*read.table)};
}

// Bytes from the start of a device, as many as `limit` or up to its end.
QByteArray readHead(QIODevice& device, qint64 limit) {
    QByteArray head;
    QByteArray piece(static_cast<qsizetype>(limit), Qt::Uninitialized);
    while (head.size() < limit) {
        const qint64 n = device.read(piece.data(), limit - head.size());
        if (n <= 0) {
            break;
        }
        head.append(piece.constData(), n);
    }
    return head;
}

std::optional<DataFile> readFromPath(const QString& path, const QString& part, QString& problem,
                                     FieldPick* pick) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        problem = QStringLiteral("cannot be read");
        return std::nullopt;
    }
    const QByteArray head = file.peek(kHeadBytes);
    switch (kindOf(head)) {
        case InputKind::Native:
            return readNative(path, problem, pick);
        case InputKind::Access:
            return readAccess(path, part, problem, pick);
        case InputKind::Workbook:
            if (workbookKindOf(path)) {
                return readWorkbook(path, part, problem, pick);
            }
            break;
        case InputKind::Text:
            break;
    }
    return readText(file, {}, problem, pick);
}

// A pipe, a device or standard input: text is read as it arrives; anything that must be read
// from a file goes to a temporary one first, up to a bound.
std::optional<DataFile> readFromStream(QFile& stream, const QString& part, QString& problem,
                                       FieldPick* pick) {
    const QByteArray head = readHead(stream, kHeadBytes);
    const InputKind kind = kindOf(head);
    if (kind == InputKind::Text) {
        return readText(stream, head, problem, pick);
    }
    QTemporaryFile copy;
    if (!copy.open() || copy.write(head) != head.size()) {
        problem = QStringLiteral("could not be copied to a temporary file");
        return std::nullopt;
    }
    QByteArray piece(1 << 20, Qt::Uninitialized);
    for (;;) {
        const qint64 n = stream.read(piece.data(), piece.size());
        if (n <= 0) {
            break;
        }
        if (copy.size() + n > kSpoolLimit || copy.write(piece.constData(), n) != n) {
            problem = QStringLiteral("is larger than %1 bytes, more than is read from a pipe")
                          .arg(QLocale(QLocale::English).toString(kSpoolLimit));
            return std::nullopt;
        }
    }
    copy.flush();
    return readFromPath(copy.fileName(), part, problem, pick);
}

}  // namespace

std::optional<std::vector<int>> FieldPick::columnsIn(const QStringList& firstLine) {
    const auto fields = static_cast<int>(firstLine.size()) - 1;
    // The record identifiers are not kept: the commands name records by their number.
    std::vector<int> columns{-1};
    for (const QString& name : names) {
        std::optional<int> found;
        for (int c = 1; c <= fields && !found; ++c) {
            if (firstLine[c] == name) {
                found = c;
            }
        }
        bool isNumber = false;
        const int number = name.toInt(&isNumber);
        if (!found && isNumber && number >= 1 && number <= fields) {
            found = number;
        }
        // A file from another program often has no record identifiers: its first column is a
        // field too, and may be named by its heading.
        if (!found && !name.isEmpty() && !firstLine.isEmpty() && firstLine[0] == name) {
            found = 0;
        }
        if (!found) {
            problem = QStringLiteral("no field \"%1\" (the file has %2 fields)")
                          .arg(name)
                          .arg(std::max(fields, 0));
            return std::nullopt;
        }
        if (std::find(columns.begin(), columns.end(), *found) != columns.end()) {
            problem = QStringLiteral("field \"%1\" is given twice").arg(name);
            return std::nullopt;
        }
        columns.push_back(*found);
    }
    return columns;
}

std::optional<DataFile> readDataFile(const QString& source, QString& problem, FieldPick* pick) {
    if (source == QLatin1String("-")) {
        QFile input;
        if (!input.open(stdin, QIODevice::ReadOnly)) {
            problem = QStringLiteral("cannot be read");
            return std::nullopt;
        }
        return readFromStream(input, {}, problem, pick);
    }
    QString path;
    QString part;
    splitSource(source, path, part);
    struct stat status {};
    if (::stat(QFile::encodeName(path).constData(), &status) != 0) {
        problem = QStringLiteral("does not exist");
        return std::nullopt;
    }
    if (S_ISDIR(status.st_mode)) {
        problem = QStringLiteral("is a folder");
        return std::nullopt;
    }
    if (S_ISREG(status.st_mode)) {
        return readFromPath(path, part, problem, pick);
    }
    QFile stream(path);
    if (!stream.open(QIODevice::ReadOnly | QIODevice::Unbuffered)) {
        problem = QStringLiteral("cannot be read");
        return std::nullopt;
    }
    return readFromStream(stream, part, problem, pick);
}

}  // namespace vorn::cli
