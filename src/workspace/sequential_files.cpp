#include "workspace/sequential_files.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <algorithm>
#include <cstring>
#include <type_traits>
#include <vector>

#include "workspace/atomic_file.h"
#include "workspace/private_drive.h"
#include "workspace/text_codec.h"

namespace vorn {

namespace {

const QByteArray kLineEnd("\r\n");

bool isBlank(char c) {
    return c == ' ' || c == '\t';
}
bool isLineEnd(char c) {
    return c == '\r' || c == '\n';
}

// Quoted text in which every quote is one of a doubled pair.
QByteArray withoutDoubledQuotes(const char* text, qsizetype size) {
    QByteArray out;
    out.reserve(size);
    for (qsizetype i = 0; i < size; ++i) {
        out.append(text[i]);
        if (text[i] == '"' && i + 1 < size && text[i + 1] == '"') {
            ++i;
        }
    }
    return out;
}

// Output is collected in one large block and goes to the file when the block is full, so a
// quoted write of a short text is a few byte copies, not a string operation.
class OutputBlock {
public:
    static constexpr std::size_t kBytes = std::size_t{1} << 20;

    // Room for at least n more bytes; what is held goes to `sink` first when it would not fit.
    template <typename Sink>
    char* room(std::size_t n, Sink&& sink) {
        if (used_ + n > bytes_.size()) {
            sink(bytes_.data(), used_);
            used_ = 0;
            if (n > bytes_.size()) {
                bytes_.resize(n);
            }
        }
        return bytes_.data() + used_;
    }
    // The bytes written into the room end at `end`.
    void filled(const char* end) { used_ = static_cast<std::size_t>(end - bytes_.data()); }
    const char* data() const { return bytes_.data(); }
    std::size_t size() const { return used_; }
    void clear() { used_ = 0; }

private:
    std::vector<char> bytes_ = std::vector<char>(kBytes);
    std::size_t used_ = 0;
};

// Latin-1 text as UTF-8: ASCII bytes as they are, the others as two bytes; a quote doubled when
// asked. Needs room for twice the text.
char* putText(char* to, QLatin1StringView text, bool doubleQuotes) {
    const auto* bytes = reinterpret_cast<const unsigned char*>(text.data());
    const auto* end = bytes + text.size();
    for (; bytes != end; ++bytes) {
        const unsigned char b = *bytes;
        if (b >= 0x80) {
            *to++ = static_cast<char>(0xC0 | (b >> 6));
            *to++ = static_cast<char>(0x80 | (b & 0x3F));
            continue;
        }
        *to++ = static_cast<char>(b);
        if (b == '"' && doubleQuotes) {
            *to++ = '"';
        }
    }
    return to;
}

// UTF-16 text in plain ASCII, the common case, is copied straight; anything else is encoded by
// Qt, which knows what to make of a lone surrogate.
QByteArray encodedText(QStringView text, bool doubleQuotes) {
    if (!doubleQuotes) {
        return text.toUtf8();
    }
    QString escaped = text.toString();
    escaped.replace(QLatin1Char('"'), QLatin1String("\"\""));
    return escaped.toUtf8();
}

template <typename Sink>
void putUtf16(OutputBlock& out, QStringView units, bool doubleQuotes, Sink&& sink) {
    const bool ascii =
        std::all_of(units.begin(), units.end(), [](QChar u) { return u.unicode() < 0x80; });
    if (!ascii) {
        const QByteArray bytes = encodedText(units, doubleQuotes);
        char* to = out.room(static_cast<std::size_t>(bytes.size()) + 1, sink);
        *to++ = '"';
        std::memcpy(to, bytes.constData(), static_cast<std::size_t>(bytes.size()));
        out.filled(to + bytes.size());
        return;
    }
    char* to = out.room(2 * static_cast<std::size_t>(units.size()) + 1, sink);
    *to++ = '"';
    for (const QChar u : units) {
        *to++ = static_cast<char>(u.unicode());
        if (u == u'"' && doubleQuotes) {
            *to++ = '"';
        }
    }
    out.filled(to);
}

template <typename Sink>
void putQuotedLine(OutputBlock& out, QAnyStringView text, bool doubleQuotes, Sink&& sink) {
    text.visit([&](auto view) {
        using View = decltype(view);
        if constexpr (std::is_same_v<View, QLatin1StringView>) {
            char* to = out.room(2 * static_cast<std::size_t>(view.size()) + 3, sink);
            *to++ = '"';
            to = putText(to, view, doubleQuotes);
            out.filled(to);
        } else if constexpr (std::is_same_v<View, QStringView>) {
            putUtf16(out, view, doubleQuotes, sink);
        } else {
            const QString decoded = view.toString();
            putUtf16(out, QStringView(decoded), doubleQuotes, sink);
        }
    });
    char* to = out.room(3, sink);
    to[0] = '"';
    to[1] = '\r';
    to[2] = '\n';
    out.filled(to + 3);
}

// Where an item read by item input lies in the bytes at hand.
struct ItemSpan {
    qsizetype start = 0;   // first byte of the text
    qsizetype end = 0;     // one past its last byte
    qsizetype next = 0;    // where the next item starts
    bool doubled = false;  // the quoted text holds doubled quotes
};

// Finds the item starting at pos in data[0, size). Answers false when the bytes at hand end
// before the item's end can be told and more may come (`atEnd` false); throws at the end of
// the input. Blanks are skipped; a quoted item runs to the first quote that is not doubled and
// takes the blanks and the separator after it; an unquoted item runs to a comma or a line end.
// A comma after the item is consumed, otherwise one line end (CR LF, LF or CR).
bool scanItem(const char* data, qsizetype size, bool atEnd, qsizetype pos, ItemSpan& item) {
    while (pos < size && isBlank(data[pos])) {
        ++pos;
    }
    if (pos >= size) {
        if (atEnd) {
            throw FileError("Input past end of file");
        }
        return false;
    }
    if (data[pos] == '"') {
        item.start = pos + 1;
        item.doubled = false;
        qsizetype at = item.start;
        qsizetype end = -1;
        while (at < size) {
            const void* quote = std::memchr(data + at, '"', static_cast<std::size_t>(size - at));
            if (quote == nullptr) {
                break;
            }
            at = static_cast<const char*>(quote) - data;
            if (at + 1 >= size && !atEnd) {
                return false;  // a doubled quote or the closing one: the next byte tells
            }
            if (at + 1 < size && data[at + 1] == '"') {
                item.doubled = true;
                at += 2;
                continue;
            }
            end = at;
            break;
        }
        if (end < 0) {
            if (!atEnd) {
                return false;
            }
            end = size;
        }
        item.end = end;
        pos = end < size ? end + 1 : end;
        while (pos < size && isBlank(data[pos])) {
            ++pos;
        }
    } else {
        item.start = pos;
        item.doubled = false;
        while (pos < size && data[pos] != ',' && !isLineEnd(data[pos])) {
            ++pos;
        }
        item.end = pos;
    }
    if (pos >= size) {
        if (!atEnd) {
            return false;
        }
    } else if (data[pos] == ',') {
        ++pos;
    } else if (data[pos] == '\r') {
        if (pos + 1 >= size && !atEnd) {
            return false;
        }
        ++pos;
        if (pos < size && data[pos] == '\n') {
            ++pos;
        }
    } else if (data[pos] == '\n') {
        ++pos;
    }
    item.next = pos;
    return true;
}

bool isAscii(const char* data, qsizetype size) {
    for (qsizetype i = 0; i < size; ++i) {
        if (static_cast<unsigned char>(data[i]) >= 0x80) {
            return false;
        }
    }
    return true;
}

}  // namespace

struct SequentialFiles::Channel {
    // Input: the file is read a piece at a time into `data`; bytes before `pos` are consumed.
    std::unique_ptr<QFile> in;
    QByteArray data;
    qsizetype pos = 0;
    bool inputEnded = false;
    qsizetype piece = 0;
    qint64 budget = kAnySize;  // the most bytes this file may give, or any number
    qint64 readSoFar = 0;
    QString decoded;  // the text of the last item when it had to be decoded
    // Output
    std::unique_ptr<AtomicFile> out;
    OutputBlock pending;
    QString path;

    bool isInput() const { return !out; }

    // Reads the next piece, keeping the unconsumed bytes. False at the end of the file.
    bool readMore() {
        if (inputEnded) {
            return false;
        }
        if (pos > 0) {
            data.remove(0, pos);
            pos = 0;
        }
        const qsizetype kept = data.size();
        // An item longer than the piece makes the buffer grow to hold it.
        const qsizetype want = std::max(piece, kept);
        data.resize(kept + want);
        const qint64 n = in->read(data.data() + kept, want);
        if (n < 0) {
            data.resize(kept);
            throw FileError("Could not read " + path.toStdString());
        }
        data.resize(kept + static_cast<qsizetype>(n));
        readSoFar += n;
        // A small file that grew past its limit since it was opened is refused all the same.
        if (budget != kAnySize && readSoFar > budget) {
            throw FileError("Too large to be a file of this program: " + path.toStdString());
        }
        if (n == 0) {
            inputEnded = true;
            in->close();
        }
        return n > 0;
    }

    // Makes at least `count` unconsumed bytes available, or all that are left.
    void want(qsizetype count) {
        while (data.size() - pos < count && readMore()) {
        }
    }

    bool atEnd() {
        want(1);
        return pos >= data.size();
    }

    ItemSpan nextItem() {
        ItemSpan item;
        while (!scanItem(data.constData(), data.size(), inputEnded, pos, item)) {
            readMore();
        }
        return item;
    }

    void write(const char* bytes, std::size_t size) {
        if (size > 0 && !out->write(bytes, static_cast<qint64>(size))) {
            throw FileError("Could not write " + path.toStdString());
        }
    }

    void flush() {
        write(pending.data(), pending.size());
        pending.clear();
    }

    // Appends a quoted line to the block, the block going to the file whenever it is full.
    void putQuoted(QAnyStringView text, bool doubleQuotes) {
        putQuotedLine(pending, text, doubleQuotes,
                      [this](const char* bytes, std::size_t size) { write(bytes, size); });
    }
};

SequentialFiles::~SequentialFiles() {
    abandonAll();
}

SequentialFiles::Channel& SequentialFiles::channel(int number) {
    if (number < kFirstNumber || number > kLastNumber || !channels_[number]) {
        throw FileError("Bad file number");
    }
    return *channels_[number];
}

const SequentialFiles::Channel& SequentialFiles::channel(int number) const {
    return const_cast<SequentialFiles*>(this)->channel(number);
}

SequentialFiles::Channel& SequentialFiles::input(int number) {
    Channel& ch = channel(number);
    if (!ch.isInput()) {
        throw FileError("Bad file mode");
    }
    return ch;
}

SequentialFiles::Channel& SequentialFiles::output(int number) {
    Channel& ch = channel(number);
    if (ch.isInput()) {
        throw FileError("Bad file mode");
    }
    return ch;
}

bool SequentialFiles::isOpen(int number) const {
    return number >= kFirstNumber && number <= kLastNumber && channels_[number];
}

SequentialFiles::SequentialFiles(qsizetype readPiece)
    : readPiece_(std::max<qsizetype>(readPiece, 1)) {}

void SequentialFiles::openInput(int number, const QString& path, qint64 maxBytes) {
    if (number < kFirstNumber || number > kLastNumber || channels_[number]) {
        throw FileError("File already open");
    }
    // Only regular files: a device or a directory would read forever or not at all.
    const QFileInfo info(path);
    if (!info.isFile()) {
        throw FileError("File not found: " + path.toStdString());
    }
    if (maxBytes != kAnySize && info.size() > maxBytes) {
        throw FileError("Too large to be a file of this program: " + path.toStdString());
    }
    auto ch = std::make_unique<Channel>();
    ch->in = std::make_unique<QFile>(path);
    if (!ch->in->open(QIODevice::ReadOnly)) {
        throw FileError("File not found: " + path.toStdString());
    }
    ch->path = path;
    ch->piece = readPiece_;
    ch->budget = maxBytes;
    channels_[number] = std::move(ch);
}

void SequentialFiles::openOutput(int number, const QString& path) {
    if (number < kFirstNumber || number > kLastNumber || channels_[number]) {
        throw FileError("File already open");
    }
    auto ch = std::make_unique<Channel>();
    ch->path = path;
    ch->out = std::make_unique<AtomicFile>(path);
    if (!privateFolder_.isEmpty() && isInside(path, privateFolder_)) {
        ch->out->setMode(kPrivateFileMode);
    }
    if (!ch->out->open()) {
        const QString why = ch->out->problem();
        throw FileError(
            (path + QLatin1Char(' ') + (why.isEmpty() ? QStringLiteral("cannot be written") : why))
                .toStdString());
    }
    channels_[number] = std::move(ch);
}

QString SequentialFiles::inputItem(int number) {
    return inputItemView(number).toString();
}

QAnyStringView SequentialFiles::inputItemView(int number) {
    Channel& ch = input(number);
    const ItemSpan item = ch.nextItem();
    ch.pos = item.next;
    const char* text = ch.data.constData() + item.start;
    const qsizetype size = item.end - item.start;
    if (!item.doubled && isAscii(text, size)) {
        return QLatin1StringView(text, size);
    }
    ch.decoded =
        item.doubled ? decodeText(withoutDoubledQuotes(text, size)) : decodeText(text, size);
    return ch.decoded;
}

QByteArrayView SequentialFiles::pendingInput(int number) {
    Channel& ch = input(number);
    ch.want(1);
    return QByteArrayView(ch.data).sliced(ch.pos);
}

void SequentialFiles::consumeInput(int number, qsizetype bytes) {
    Channel& ch = input(number);
    ch.pos = std::min(ch.pos + std::max<qsizetype>(bytes, 0), ch.data.size());
}

QString SequentialFiles::lineInput(int number) {
    Channel& ch = input(number);
    if (ch.atEnd()) {
        throw FileError("Input past end of file");
    }
    // The line and the byte after a CR must be at hand.
    qsizetype end = ch.pos;
    for (;;) {
        const QByteArray& d = ch.data;
        while (end < d.size() && !isLineEnd(d[end])) {
            ++end;
        }
        const bool complete = end < d.size() && (d[end] == '\n' || end + 1 < d.size());
        if (complete || ch.inputEnded) {
            break;
        }
        const qsizetype consumed = ch.pos;
        ch.readMore();
        end -= consumed - ch.pos;
    }
    const QByteArray& d = ch.data;
    QString line = decodeText(d.constData() + ch.pos, end - ch.pos);
    qsizetype next = end;
    if (next < d.size() && d[next] == '\r') {
        ++next;
        if (next < d.size() && d[next] == '\n') {
            ++next;
        }
    } else if (next < d.size() && d[next] == '\n') {
        ++next;
    }
    ch.pos = next;
    return line;
}

QString SequentialFiles::inputChar(int number) {
    Channel& ch = input(number);
    ch.want(4);  // the longest character
    const QByteArray& d = ch.data;
    if (ch.pos >= d.size()) {
        throw FileError("Input past end of file");
    }
    const qsizetype n = characterLength(d.constData() + ch.pos, d.size() - ch.pos);
    QString c = decodeText(d.constData() + ch.pos, n);
    ch.pos += n;
    return c;
}

bool SequentialFiles::atEnd(int number) {
    Channel& ch = channel(number);
    return ch.isInput() ? ch.atEnd() : true;
}

void SequentialFiles::append(int number, const QByteArray& bytes) {
    Channel& ch = output(number);
    const auto size = static_cast<std::size_t>(bytes.size());
    char* to = ch.pending.room(
        size, [&ch](const char* held, std::size_t heldSize) { ch.write(held, heldSize); });
    std::memcpy(to, bytes.constData(), size);
    ch.pending.filled(to + size);
}

void SequentialFiles::writeQuoted(int number, QAnyStringView text) {
    output(number).putQuoted(text, false);
}

void SequentialFiles::writeQuotedEscaped(int number, QAnyStringView text) {
    output(number).putQuoted(text, true);
}

void SequentialFiles::writeNumber(int number, long long value) {
    append(number, QByteArray::number(value) + kLineEnd);
}

void SequentialFiles::printLine(int number, const QString& text) {
    append(number, text.toUtf8() + kLineEnd);
}

void SequentialFiles::close(int number) {
    if (number < kFirstNumber || number > kLastNumber || !channels_[number]) {
        return;
    }
    std::unique_ptr<Channel> ch = std::move(channels_[number]);
    if (!ch->isInput()) {
        ch->flush();
        if (!ch->out->commit()) {
            throw FileError("Could not write " + ch->path.toStdString());
        }
    }
}

void SequentialFiles::closeAll() {
    // Close every file even when committing one of them fails, then report the failure.
    std::exception_ptr failure;
    for (int n = kFirstNumber; n <= kLastNumber; ++n) {
        try {
            close(n);
        } catch (const FileError&) {
            failure = std::current_exception();
        }
    }
    if (failure) {
        std::rethrow_exception(failure);
    }
}

void SequentialFiles::closeAllOrAbandon() noexcept {
    try {
        closeAll();
    } catch (const FileError&) {
        abandonAll();
    }
}

void SequentialFiles::abandonAll() {
    for (auto& ch : channels_) {
        if (ch && !ch->isInput()) {
            ch->out->cancel();
        }
        ch.reset();
    }
}

void SequentialFiles::deleteFile(const QString& path) {
    if (!QFileInfo(path).isFile() || !QFile::remove(path)) {
        throw FileError("File not found: " + path.toStdString());
    }
}

bool SequentialFiles::exists(const QString& path) {
    return QFileInfo::exists(path);
}

QString FileListing::first(const QString& directory, const QString& pattern) {
    const QRegularExpression wildcard(
        QRegularExpression::wildcardToRegularExpression(
            pattern, QRegularExpression::UnanchoredWildcardConversion),
        QRegularExpression::CaseInsensitiveOption);
    const QRegularExpression anchored(QRegularExpression::anchoredPattern(wildcard.pattern()),
                                      QRegularExpression::CaseInsensitiveOption);
    names_.clear();
    position_ = 0;
    const QStringList entries = QDir(directory).entryList(QDir::Files, QDir::Name);
    for (const QString& name : entries) {
        if (anchored.match(name).hasMatch()) {
            names_.append(name);
        }
    }
    return next();
}

QString FileListing::next() {
    if (position_ >= names_.size()) {
        return {};
    }
    return names_[position_++];
}

}  // namespace vorn
