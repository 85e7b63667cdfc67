/*
 * Loads a data file for the command-line tools as a DataFile. It chooses between the native
 * database format and delimited text by looking at the start of the file. Row 0 of the matrix
 * holds the field identifiers and rows 1 .. records hold the data, which column and findField rely
 * on.
 */
#include "tools/cli/data_file.h"

#include <QFile>

#include "intake/delimited_text.h"
#include "intake/native_format.h"
#include "workspace/sequential_files.h"

namespace vorn::stats {

namespace {

// A count is 1 to 10 digits once trimmed, with no sign or any other character.
bool isCount(QByteArrayView line) {
    const QByteArrayView trimmed = line.trimmed();
    if (trimmed.isEmpty() || trimmed.size() > 10) {
        return false;
    }
    for (const char c : trimmed) {
        if (c < '0' || c > '9') {
            return false;
        }
    }
    return true;
}

// Two lines of bare digits, then (when there is anything to hold) a quoted item.
bool looksNative(QByteArrayView head) {
    QList<QByteArrayView> lines;
    qsizetype start = 0;
    // Takes at most the first three lines of the head, and a head without a newline gives one
    // line, which fails the test.
    while (lines.size() < 3 && start <= head.size()) {
        qsizetype end = head.indexOf('\n', start);
        if (end < 0) {
            end = head.size();
        }
        lines << head.sliced(start, end - start);
        start = end + 1;
    }
    if (lines.size() < 2 || !isCount(lines[0]) || !isCount(lines[1])) {
        return false;
    }
    const bool empty = lines[0].trimmed() == "0" && lines[1].trimmed() == "0";
    return empty || (lines.size() == 3 && lines[2].trimmed().startsWith('"'));
}

TextMatrix fromNative(NativeMatrix&& native) {
    // The native matrix is laid out as the grid shows it already, identifiers included.
    return std::move(native.texts);
}

}  // namespace

QStringList DataFile::column(int field) const {
    QStringList cells;
    cells.reserve(records());
    for (int r = 1; r <= records(); ++r) {
        cells << matrix.at(r, field);
    }
    return cells;
}

std::optional<int> DataFile::findField(const QString& name) const {
    for (int c = 1; c <= fields(); ++c) {
        // A match by name wins over a match by number, so a field named 2 is found by name before
        // column 2 is tried.
        if (matrix.at(0, c) == name) {
            return c;
        }
    }
    bool ok = false;
    const int number = name.toInt(&ok);
    if (ok && number >= 1 && number <= fields()) {
        return number;
    }
    return std::nullopt;
}

std::optional<DataFile> readDataFile(const QString& path, QString& problem) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        problem = QStringLiteral("cannot be read");
        return std::nullopt;
    }
    // peek leaves the file unread, so the delimited branch still reads it from the start, while
    // the native branch closes it and reads it again by path.
    const QByteArray head = file.peek(4096);
    if (looksNative(head)) {
        file.close();
        SequentialFiles files;
        std::optional<NativeMatrix> native = readNativeMatrix(files, path);
        if (!native) {
            problem = QStringLiteral("is not a readable tabrix database file");
            return std::nullopt;
        }
        return DataFile{fromNative(std::move(*native))};
    }
    const QByteArray bytes = file.readAll();
    std::optional<TextMatrix> matrix = parseDelimitedText(bytes, DelimitedLimits::none());
    if (!matrix) {
        problem = QStringLiteral("is empty");
        return std::nullopt;
    }
    return DataFile{std::move(*matrix)};
}

}  // namespace vorn::stats
