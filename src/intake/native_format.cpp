#include "intake/native_format.h"

#include <QFileInfo>
#include <QList>
#include <algorithm>
#include <climits>
#include <cstring>
#include <vector>

#include "workspace/flex_grid.h"
#include "workspace/sequential_files.h"
#include "workspace/text_codec.h"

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

bool isAscii(const char* text, std::size_t size) {
    std::size_t i = 0;
    for (; i + 8 <= size; i += 8) {
        std::uint64_t word = 0;
        std::memcpy(&word, text + i, sizeof word);
        if ((word & 0x8080808080808080u) != 0) {
            return false;
        }
    }
    for (; i < size; ++i) {
        if (static_cast<unsigned char>(text[i]) >= 0x80) {
            return false;
        }
    }
    return true;
}

// The items of the file go straight from the input's bytes into the cells. An item as the
// writer puts it (a quoted text, then its line end) is taken here; anything else (blanks, an
// unquoted item, a doubled quote, an item the bytes at hand end inside) is left to item input,
// which knows every form an item can take.
class CellReader {
public:
    explicit CellReader(SequentialFiles& files) : files_(files) {}
    ~CellReader() = default;
    CellReader(const CellReader&) = delete;
    CellReader& operator=(const CellReader&) = delete;

    void readInto(TextMatrix& texts, int row, int col) {
        if (used_ >= bytes_.size()) {
            refill();
        }
        if (!takeWritten(texts, row, col)) {
            files_.consumeInput(kNativeInputFile, used_);
            texts.set(row, col, files_.inputItemView(kNativeInputFile));
            bytes_ = {};
            used_ = 0;
        }
    }

    // Hands back what was taken, so that item input goes on after it.
    void finish() {
        files_.consumeInput(kNativeInputFile, used_);
        bytes_ = {};
        used_ = 0;
    }

private:
    void refill() {
        files_.consumeInput(kNativeInputFile, used_);
        bytes_ = files_.pendingInput(kNativeInputFile);
        used_ = 0;
    }

    // Takes an item as the writer puts it; false, taking nothing, for any other.
    bool takeWritten(TextMatrix& texts, int row, int col) {
        const char* at = bytes_.data() + used_;
        const char* end = bytes_.data() + bytes_.size();
        if (at >= end || *at != '"') {
            return false;
        }
        const char* text = at + 1;
        const auto* quote = static_cast<const char*>(std::memchr(text, '"', end - text));
        if (quote == nullptr || quote + 2 >= end) {
            return false;
        }
        const char* next = quote + 1;
        if (*next == '\r') {
            next += next[1] == '\n' ? 2 : 1;
        } else if (*next == '\n' || *next == ',') {
            ++next;
        } else {
            return false;  // a doubled quote, blanks, or text after the quotes
        }
        put(texts, row, col, text, static_cast<std::size_t>(quote - text));
        used_ = next - bytes_.data();
        return true;
    }

    // UTF-8 with every character below U+0100 (ASCII and the accented letters of western
    // languages) is stored as it is kept, one byte a character, without a QString between.
    void put(TextMatrix& texts, int row, int col, const char* text, std::size_t size) {
        if (isAscii(text, size)) {
            texts.set(row, col, QLatin1StringView(text, static_cast<qsizetype>(size)));
            return;
        }
        latin_.resize(size);
        std::size_t n = 0;
        for (std::size_t i = 0; i < size; ++i) {
            const auto b = static_cast<unsigned char>(text[i]);
            if (b < 0x80) {
                latin_[n++] = static_cast<char>(b);
                continue;
            }
            const auto follow = i + 1 < size ? static_cast<unsigned char>(text[i + 1]) : 0u;
            if ((b != 0xC2 && b != 0xC3) || (follow & 0xC0) != 0x80) {
                texts.set(row, col, decodeText(text, static_cast<qsizetype>(size)));
                return;
            }
            latin_[n++] = static_cast<char>(((b & 0x03) << 6) | (follow & 0x3F));
            ++i;
        }
        texts.set(row, col, QLatin1StringView(latin_.data(), static_cast<qsizetype>(n)));
    }

    SequentialFiles& files_;
    QByteArrayView bytes_;
    qsizetype used_ = 0;
    std::vector<char> latin_;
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
        CellReader cells(files);
        for (int r = 1; r <= *records; ++r) {
            cells.readInto(texts, r, 0);
        }
        for (int c = 1; c <= *fields; ++c) {
            cells.readInto(texts, 0, c);
        }
        for (int r = 1; r <= *records; ++r) {
            progress.reach(r - 1);
            for (int c = 1; c <= *fields; ++c) {
                cells.readInto(texts, r, c);
            }
        }
        cells.finish();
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
    const TextMatrix& texts = grid.texts();
    progress.start(records);
    try {
        files.openOutput(kNativeOutputFile, path);
        files.writeNumber(kNativeOutputFile, records);
        files.writeNumber(kNativeOutputFile, fields);
        for (int r = 1; r <= records; ++r) {
            files.writeQuotedEscaped(kNativeOutputFile, texts.view(r, 0));
        }
        for (int c = 1; c <= fields; ++c) {
            files.writeQuotedEscaped(kNativeOutputFile, texts.view(0, c));
        }
        for (int r = 1; r <= records; ++r) {
            progress.reach(r - 1);
            for (int c = 1; c <= fields; ++c) {
                files.writeQuotedEscaped(kNativeOutputFile, texts.view(r, c));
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
