/*
 * Saves a grid's texts to a recovery file and reads them back, with a libsodium generic-hash
 * digest guarding the contents. Writing streams a header (marker, time taken, rows, columns) and
 * then every cell in row order through DigestingWriter. That writer buffers the bytes, feeds each
 * one to the digest and to an AtomicFile, and appends the digest before the file is committed.
 * Reading maps the file and checks that digest over everything before it. Only then does readCells
 * walk the body with a Cursor that will not read past its end. Failures come back as a short
 * phrase saying what is wrong with the file.
 */
#include "console/recovery_file.h"

#include <sodium.h>

#include <QFile>
#include <bit>
#include <cstring>

#include "workspace/atomic_file.h"
#include "workspace/flex_grid.h"
#include "workspace/private_drive.h"

namespace vorn {

namespace {

// put writes a value's raw bytes and take copies them back, so the file is little-endian only
// because the machine is.
static_assert(std::endian::native == std::endian::little,
              "recovery files are written in little-endian order as the machine holds numbers");

// The eight bytes every recovery file starts with; readCells compares them first.
constexpr char kMagic[8] = {'V', 'O', 'R', 'N', 'R', 'C', 'V', '1'};
// Marker 8, time 8, rows 4 and columns 4 make 24 bytes. A file shorter than these plus the digest
// is rejected unread.
constexpr qsizetype kHeaderBytes = 8 + 8 + 4 + 4;
constexpr qsizetype kDigestBytes = crypto_generichash_BYTES;
// 1 << 20 = 1,048,576 bytes gathered before each write.
constexpr qsizetype kBufferBytes = qsizetype{1} << 20;

// Each cell starts with a 32-bit word: 0 for an empty cell, else its length in characters
// shifted left once, the low bit set when the characters are UTF-16 rather than Latin-1.
constexpr std::uint32_t kUtf16Bit = 1;

// Bytes on their way to the file, digested as they go.
class DigestingWriter {
public:
    // An unkeyed digest with an output of kDigestBytes.
    explicit DigestingWriter(AtomicFile& file) : file_(file) {
        crypto_generichash_init(&state_, nullptr, 0, kDigestBytes);
        buffer_.reserve(kBufferBytes);
    }

    // Copies the object's raw bytes in the machine's order, so it suits only plain numeric values.
    template <typename T>
    void put(T value) {
        append(reinterpret_cast<const char*>(&value), sizeof value);
    }

    // If the piece would overfill the buffer, the buffer is flushed first, which keeps bytes in
    // order. A piece larger than the whole buffer then goes straight to the file. For example,
    // with 1,000 bytes held and a 2 MiB piece, the 1,000 bytes are written first and then the 2
    // MiB.
    void append(const char* data, qsizetype size) {
        if (buffer_.size() + size > kBufferBytes) {
            flush();
        }
        if (size > kBufferBytes) {
            pass(data, size);
            return;
        }
        buffer_.append(data, size);
    }

    // The digest is written after everything it covers and is not part of its own input. The
    // result is false if any earlier write failed.
    bool finish() {
        flush();
        unsigned char digest[kDigestBytes];
        crypto_generichash_final(&state_, digest, sizeof digest);
        return ok_ && file_.write(reinterpret_cast<const char*>(digest), sizeof digest);
    }

private:
    void flush() {
        pass(buffer_.constData(), buffer_.size());
        buffer_.clear();
    }

    void pass(const char* data, qsizetype size) {
        crypto_generichash_update(&state_, reinterpret_cast<const unsigned char*>(data),
                                  static_cast<unsigned long long>(size));
        // Once one write has failed, ok_ stays false and later writes are skipped, but the digest
        // still takes every byte.
        ok_ = ok_ && file_.write(data, size);
    }

    AtomicFile& file_;
    QByteArray buffer_;
    crypto_generichash_state state_;
    bool ok_ = true;
};

// An empty cell is a lone zero word. For example, "abc" held as Latin-1 is the word 6 followed by
// 3 bytes, and as UTF-16 it is the word 7 followed by 6 bytes.
void putCell(DigestingWriter& out, QAnyStringView text) {
    if (text.isEmpty()) {
        out.put(std::uint32_t{0});
        return;
    }
    text.visit([&](auto view) {
        using View = decltype(view);
        const auto length = static_cast<std::uint32_t>(view.size());
        if constexpr (std::is_same_v<View, QLatin1StringView>) {
            out.put(length << 1);
            out.append(view.data(), view.size());
        } else if constexpr (std::is_same_v<View, QStringView>) {
            out.put((length << 1) | kUtf16Bit);
            out.append(reinterpret_cast<const char*>(view.utf16()), view.size() * 2);
        } else {
            // The arena keeps Latin-1 and UTF-16 only; any other form is written as UTF-16.
            const QString copy = view.toString();
            out.put((static_cast<std::uint32_t>(copy.size()) << 1) | kUtf16Bit);
            out.append(reinterpret_cast<const char*>(copy.utf16()), copy.size() * 2);
        }
    });
}

// Reads the parts of a mapped file in order, never past its end.
class Cursor {
public:
    Cursor(const uchar* data, qsizetype size) : data_(data), left_(size) {}

    // With too few bytes left, this returns false and the cursor stays where it was.
    template <typename T>
    bool take(T& value) {
        if (left_ < static_cast<qsizetype>(sizeof value)) {
            return false;
        }
        std::memcpy(&value, data_, sizeof value);
        skip(sizeof value);
        return true;
    }

    // Returns a pointer into the mapped bytes, or null without moving when fewer than size bytes
    // remain.
    const char* bytes(qsizetype size) {
        if (size > left_) {
            return nullptr;
        }
        const auto* start = reinterpret_cast<const char*>(data_);
        skip(size);
        return start;
    }

    qsizetype left() const { return left_; }

private:
    void skip(qsizetype size) {
        data_ += size;
        left_ -= size;
    }

    const uchar* data_;
    qsizetype left_;
};

// Parts are read in the order writeRecoveryFile writes them: marker, time, rows, columns, then
// each cell row by row.
std::variant<RecoveredMatrix, QString> readCells(Cursor& in) {
    char magic[sizeof kMagic];
    const char* head = in.bytes(sizeof magic);
    if (head == nullptr || std::memcmp(head, kMagic, sizeof kMagic) != 0) {
        return QStringLiteral("it is not a recovery file");
    }
    qint64 taken = 0;
    qint32 rows = 0;
    qint32 cols = 0;
    // readRecoveryFile has already required at least 24 body bytes, so these three reads always
    // find their bytes.
    in.take(taken);
    in.take(rows);
    in.take(cols);
    // The product is taken in long long so that two large 32-bit counts cannot overflow before the
    // comparison.
    if (rows < 1 || cols < 1 || static_cast<long long>(rows) * cols > FlexGrid::kMaxCells) {
        return QStringLiteral("its size is not one a grid holds");
    }
    RecoveredMatrix matrix;
    // The time is stored as UTC milliseconds since the epoch and is shown in local time.
    matrix.takenAt = QDateTime::fromMSecsSinceEpoch(taken, Qt::UTC).toLocalTime();
    matrix.texts.resize(rows, cols);
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < cols; ++c) {
            std::uint32_t word = 0;
            if (!in.take(word)) {
                return QStringLiteral("it ends before its last cell");
            }
            // For example, the word 7 gives a length of 3 with the UTF-16 bit set, so 6 bytes are
            // taken.
            const qsizetype length = word >> 1;
            const bool utf16 = (word & kUtf16Bit) != 0;
            const char* text = in.bytes(utf16 ? length * 2 : length);
            if (text == nullptr) {
                return QStringLiteral("it ends before its last cell");
            }
            // A zero length, with or without the UTF-16 bit, leaves the cell as resize set it.
            if (length == 0) {
                continue;
            }
            if (utf16) {
                // The characters may not stand at an even address in the file: copy them out.
                QString copy(length, Qt::Uninitialized);
                std::memcpy(copy.data(), text, static_cast<std::size_t>(length) * 2);
                matrix.texts.set(r, c, copy);
            } else {
                matrix.texts.set(r, c, QLatin1StringView(text, length));
            }
        }
    }
    // Bytes left between the last cell and the digest mean the file holds more than its header
    // describes.
    if (in.left() != 0) {
        return QStringLiteral("it holds more than its cells");
    }
    return matrix;
}

}  // namespace

// Returns an empty string on success, otherwise the reason for the failure.
QString writeRecoveryFile(const QString& path, const FrozenTexts& texts, const QDateTime& takenAt) {
    if (sodium_init() < 0) {
        return QStringLiteral("the digest library could not be started");
    }
    AtomicFile file(path);
    // The matrix may hold what the user keeps private.
    file.setMode(kPrivateFileMode);
    if (!file.open()) {
        return file.problem().isEmpty() ? QStringLiteral("it could not be created")
                                        : file.problem();
    }
    DigestingWriter out(file);
    // Each value goes through out, so the digest covers the header as well as the cells.
    out.append(kMagic, sizeof kMagic);
    out.put(static_cast<qint64>(takenAt.toMSecsSinceEpoch()));
    out.put(static_cast<qint32>(texts.rows()));
    out.put(static_cast<qint32>(texts.cols()));
    for (int r = 0; r < texts.rows(); ++r) {
        for (int c = 0; c < texts.cols(); ++c) {
            putCell(out, texts.view(r, c));
        }
    }
    // The digest must be in the file before commit. On any failure the file is cancelled rather
    // than committed.
    if (!out.finish() || !file.commit()) {
        file.cancel();
        return file.problem().isEmpty() ? QStringLiteral("it could not be written")
                                        : file.problem();
    }
    return {};
}

// Gives the recovered matrix, or the reason the file was rejected.
std::variant<RecoveredMatrix, QString> readRecoveryFile(const QString& path) {
    if (sodium_init() < 0) {
        return QStringLiteral("the digest library could not be started");
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return QStringLiteral("it cannot be read");
    }
    const qint64 size = file.size();
    if (size < kHeaderBytes + kDigestBytes) {
        return QStringLiteral("it is too short");
    }
    const uchar* data = file.map(0, size);
    if (data == nullptr) {
        return QStringLiteral("it cannot be read");
    }
    // The body is everything before the trailing digest. It is hashed and compared before any
    // field is parsed, and the cursor is bounded to it so that the digest is never read as cells.
    const qsizetype body = static_cast<qsizetype>(size) - kDigestBytes;
    unsigned char digest[kDigestBytes];
    crypto_generichash(digest, sizeof digest, data, static_cast<unsigned long long>(body), nullptr,
                       0);
    if (std::memcmp(digest, data + body, kDigestBytes) != 0) {
        return QStringLiteral("its content does not match its digest");
    }
    Cursor in(data, body);
    return readCells(in);
}

}  // namespace vorn
