#include "intake/native_format.h"

#include <QList>
#include <algorithm>

#include <QFileInfo>
#include <climits>

#include "workspace/flex_grid.h"
#include "workspace/sequential_files.h"

namespace vorn {

namespace {

// Counts are written as bare decimal digits; blanks around them are tolerated, signs and
// fractions are not.
std::optional<int> parseCount(const QString& item) {
    const QString text = item.trimmed();
    if (text.isEmpty() || text.size() > 10) {
        return std::nullopt;
    }
    long long value = 0;
    for (const QChar ch : text) {
        if (ch < QLatin1Char('0') || ch > QLatin1Char('9')) {
            return std::nullopt;
        }
        value = value * 10 + (ch.unicode() - '0');
    }
    if (value > INT_MAX) {
        return std::nullopt;
    }
    return static_cast<int>(value);
}

// Every item takes at least one byte of the file (a separator if nothing else), so counts that
// need more items than the file has bytes are refused before anything is allocated for them.
bool countsFit(long long records, long long fields, qint64 fileSize) {
    const long long items = records + fields + records * fields;
    return items <= fileSize && (records + 1) * (fields + 1) <= FlexGrid::kMaxCells;
}

// The reader's file is closed on every way out.
class InputScope {
public:
    explicit InputScope(SequentialFiles& files) : files_(files) {}
    ~InputScope() { files_.close(kNativeInputFile); }
    InputScope(const InputScope&) = delete;
    InputScope& operator=(const InputScope&) = delete;

private:
    SequentialFiles& files_;
};

}  // namespace

std::optional<NativeMatrix> readNativeMatrix(SequentialFiles& files, const QString& path,
                                             ProgressReport progress) {
    try {
        files.openInput(kNativeInputFile, path, SequentialFiles::kAnySize);
        const InputScope scope(files);
        const qint64 fileSize = QFileInfo(path).size();
        const std::optional<int> records = parseCount(files.inputItem(kNativeInputFile));
        const std::optional<int> fields = parseCount(files.inputItem(kNativeInputFile));
        if (!records || !fields || !countsFit(*records, *fields, fileSize)) {
            return std::nullopt;
        }
        NativeMatrix matrix;
        matrix.records = *records;
        matrix.fields = *fields;
        // Sized, but nothing is held for the cells until the first text arrives.
        TextMatrix& texts = matrix.texts;
        texts.resize(*records + 1, *fields + 1);
        progress.start(*records);
        for (int r = 1; r <= *records; ++r) {
            texts.set(r, 0, files.inputItemView(kNativeInputFile));
        }
        for (int c = 1; c <= *fields; ++c) {
            texts.set(0, c, files.inputItemView(kNativeInputFile));
        }
        for (int r = 1; r <= *records; ++r) {
            progress.reach(r - 1);
            for (int c = 1; c <= *fields; ++c) {
                texts.set(r, c, files.inputItemView(kNativeInputFile));
            }
        }
        progress.finish();
        return matrix;
    } catch (const FileError&) {
        return std::nullopt;
    }
}

void writeNativeMatrix(SequentialFiles& files, const FlexGrid& grid, const QString& path,
                       ProgressReport progress) {
    const int records = grid.rows() - 1;
    const int fields = grid.cols() - 1;
    progress.start(records);
    try {
        files.openOutput(kNativeOutputFile, path);
        files.writeNumber(kNativeOutputFile, records);
        files.writeNumber(kNativeOutputFile, fields);
        for (int r = 1; r <= records; ++r) {
            files.writeQuotedEscaped(kNativeOutputFile, grid.textViewAt(r, 0));
        }
        for (int c = 1; c <= fields; ++c) {
            files.writeQuotedEscaped(kNativeOutputFile, grid.textViewAt(0, c));
        }
        for (int r = 1; r <= records; ++r) {
            progress.reach(r - 1);
            for (int c = 1; c <= fields; ++c) {
                files.writeQuotedEscaped(kNativeOutputFile, grid.textViewAt(r, c));
            }
        }
        files.close(kNativeOutputFile);
        progress.finish();
    } catch (const FileError&) {
        // Whatever was written goes; the file that was there stays.
        files.abandonAll();
        throw;
    }
}

namespace {

bool isCountLine(QByteArrayView line) {
    const QByteArrayView count = line.trimmed();
    if (count.isEmpty() || count.size() > 10) {
        return false;
    }
    return std::all_of(count.begin(), count.end(), [](char c) { return c >= '0' && c <= '9'; });
}

}  // namespace

bool looksLikeNativeFile(QByteArrayView head) {
    QList<QByteArrayView> lines;
    qsizetype start = 0;
    while (lines.size() < 3 && start <= head.size()) {
        qsizetype end = head.indexOf('\n', start);
        if (end < 0) {
            end = head.size();
        }
        lines << head.sliced(start, end - start);
        start = end + 1;
    }
    if (lines.size() < 2 || !isCountLine(lines[0]) || !isCountLine(lines[1])) {
        return false;
    }
    // Two counts and nothing more is an empty (or cut) database, which its own reader judges.
    const bool nothingMore =
        lines.size() < 3 || (lines[2].trimmed().isEmpty() && start >= head.size());
    return nothingMore || lines[2].trimmed().startsWith('"');
}

}  // namespace vorn
