#include "workspace/sequential_files.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <cstring>

#include "workspace/atomic_file.h"
#include "workspace/text_codec.h"

namespace vorn {

namespace {

constexpr qsizetype kFlushThreshold = 1 << 16;
const QByteArray kLineEnd("\r\n");

bool isBlank(char c) {
    return c == ' ' || c == '\t';
}
bool isLineEnd(char c) {
    return c == '\r' || c == '\n';
}

// Where the quoted text starting at start ends: the first quote that is not doubled, or the end
// of the data. Tells whether a doubled quote was passed on the way.
qsizetype closingQuote(const QByteArray& data, qsizetype start, bool& doubled) {
    const char* begin = data.constData();
    const qsizetype size = data.size();
    qsizetype at = start;
    while (at < size) {
        const void* quote = std::memchr(begin + at, '"', static_cast<std::size_t>(size - at));
        if (quote == nullptr) {
            return size;
        }
        at = static_cast<const char*>(quote) - begin;
        if (at + 1 < size && begin[at + 1] == '"') {
            doubled = true;
            at += 2;
            continue;
        }
        return at;
    }
    return size;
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

// Appends text as UTF-8, each quote doubled when asked. Plain ASCII, by far the most common
// cell text, is copied straight into the buffer without intermediate strings.
void appendText(QByteArray& out, const QString& text, bool doubleQuotes) {
    const QChar* units = text.constData();
    const qsizetype size = text.size();
    qsizetype quotes = 0;
    for (qsizetype i = 0; i < size; ++i) {
        const char16_t unit = units[i].unicode();
        if (unit >= 0x80) {
            if (doubleQuotes) {
                QString escaped = text;
                escaped.replace(QLatin1Char('"'), QLatin1String("\"\""));
                out.append(escaped.toUtf8());
            } else {
                out.append(text.toUtf8());
            }
            return;
        }
        quotes += unit == u'"' ? 1 : 0;
    }
    const qsizetype start = out.size();
    out.resize(start + size + (doubleQuotes ? quotes : 0));
    char* to = out.data() + start;
    for (qsizetype i = 0; i < size; ++i) {
        const char c = static_cast<char>(units[i].unicode());
        *to++ = c;
        if (doubleQuotes && c == '"') {
            *to++ = c;
        }
    }
}

void appendQuotedLine(QByteArray& out, const QString& text, bool doubleQuotes) {
    out.append('"');
    appendText(out, text, doubleQuotes);
    out.append('"').append(kLineEnd);
}

}  // namespace

struct SequentialFiles::Channel {
    // Input
    QByteArray data;
    qsizetype pos = 0;
    // Output
    std::unique_ptr<AtomicFile> out;
    QByteArray pending;
    QString path;

    bool isInput() const { return !out; }

    void skipLineEnd() {
        if (pos < data.size() && data[pos] == '\r') {
            ++pos;
            if (pos < data.size() && data[pos] == '\n') {
                ++pos;
            }
        } else if (pos < data.size() && data[pos] == '\n') {
            ++pos;
        }
    }

    void flush() {
        if (!pending.isEmpty()) {
            if (!out->write(pending)) {
                throw FileError("Could not write " + path.toStdString());
            }
            pending.resize(0);  // keeps the buffer's memory for the next lines
        }
    }

    void flushWhenFull() {
        if (pending.size() >= kFlushThreshold) {
            flush();
        }
    }
};

SequentialFiles::SequentialFiles() = default;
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
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        throw FileError("File not found: " + path.toStdString());
    }
    auto ch = std::make_unique<Channel>();
    ch->path = path;
    // Read no more than allowed even when the file grew since it was looked at.
    ch->data = maxBytes == kAnySize ? file.readAll() : file.read(maxBytes + 1);
    if (maxBytes != kAnySize && ch->data.size() > maxBytes) {
        throw FileError("Too large to be a file of this program: " + path.toStdString());
    }
    if (file.error() != QFileDevice::NoError) {
        throw FileError("Could not read " + path.toStdString());
    }
    channels_[number] = std::move(ch);
}

void SequentialFiles::openOutput(int number, const QString& path) {
    if (number < kFirstNumber || number > kLastNumber || channels_[number]) {
        throw FileError("File already open");
    }
    auto ch = std::make_unique<Channel>();
    ch->path = path;
    ch->out = std::make_unique<AtomicFile>(path);
    if (!ch->out->open()) {
        throw FileError("Path not found: " + path.toStdString());
    }
    channels_[number] = std::move(ch);
}

QString SequentialFiles::inputItem(int number) {
    Channel& ch = input(number);
    const QByteArray& d = ch.data;
    const qsizetype size = d.size();
    qsizetype& pos = ch.pos;
    while (pos < size && isBlank(d[pos])) {
        ++pos;
    }
    if (pos >= size) {
        throw FileError("Input past end of file");
    }
    if (d[pos] == '"') {
        const qsizetype start = pos + 1;
        bool doubled = false;
        const qsizetype end = closingQuote(d, start, doubled);
        QString item = doubled
                           ? decodeText(withoutDoubledQuotes(d.constData() + start, end - start))
                           : decodeText(d.constData() + start, end - start);
        pos = end;
        if (pos < size) {
            ++pos;  // closing quote
        }
        while (pos < size && isBlank(d[pos])) {
            ++pos;
        }
        if (pos < size && d[pos] == ',') {
            ++pos;
        } else {
            ch.skipLineEnd();
        }
        return item;
    }
    const qsizetype start = pos;
    while (pos < size && d[pos] != ',' && !isLineEnd(d[pos])) {
        ++pos;
    }
    QString item = decodeText(d.constData() + start, pos - start);
    if (pos < size && d[pos] == ',') {
        ++pos;
    } else {
        ch.skipLineEnd();
    }
    return item;
}

QString SequentialFiles::lineInput(int number) {
    Channel& ch = input(number);
    const QByteArray& d = ch.data;
    if (ch.pos >= d.size()) {
        throw FileError("Input past end of file");
    }
    const qsizetype start = ch.pos;
    while (ch.pos < d.size() && !isLineEnd(d[ch.pos])) {
        ++ch.pos;
    }
    QString line = decodeText(d.constData() + start, ch.pos - start);
    ch.skipLineEnd();
    return line;
}

QString SequentialFiles::inputChar(int number) {
    Channel& ch = input(number);
    const QByteArray& d = ch.data;
    if (ch.pos >= d.size()) {
        throw FileError("Input past end of file");
    }
    const qsizetype n = characterLength(d.constData() + ch.pos, d.size() - ch.pos);
    QString c = decodeText(d.constData() + ch.pos, n);
    ch.pos += n;
    return c;
}

bool SequentialFiles::atEnd(int number) const {
    const Channel& ch = channel(number);
    return ch.isInput() ? ch.pos >= ch.data.size() : true;
}

void SequentialFiles::append(int number, const QByteArray& bytes) {
    Channel& ch = output(number);
    ch.pending.append(bytes);
    ch.flushWhenFull();
}

void SequentialFiles::writeQuoted(int number, const QString& text) {
    Channel& ch = output(number);
    appendQuotedLine(ch.pending, text, false);
    ch.flushWhenFull();
}

void SequentialFiles::writeQuotedEscaped(int number, const QString& text) {
    Channel& ch = output(number);
    appendQuotedLine(ch.pending, text, true);
    ch.flushWhenFull();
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
