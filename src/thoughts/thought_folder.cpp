#include "thoughts/thought_folder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "workspace/atomic_file.h"
#include "workspace/date_text.h"
#include "workspace/drive.h"
#include "workspace/private_drive.h"
#include "workspace/sorted_list.h"
#include "workspace/text_codec.h"

namespace vorn {

namespace {

// Far more saves in one second than anyone can make; beyond it something else is wrong.
constexpr int kMostSuffixes = 1000;

QByteArray fileBytes(const QString& text) {
    QString crlf = text;
    crlf.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    crlf.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    crlf.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    return (crlf + QStringLiteral("\r\n")).toUtf8();
}

// Lines as the line reader gives them: each ends at CR LF, LF or CR; the end of the text after
// a line end starts no further line.
QStringList splitLines(const QString& text) {
    QStringList lines;
    qsizetype start = 0;
    const qsizetype size = text.size();
    while (start < size) {
        qsizetype end = start;
        while (end < size && text[end] != u'\r' && text[end] != u'\n') {
            ++end;
        }
        lines.append(text.mid(start, end - start));
        if (end < size && text[end] == u'\r' && end + 1 < size && text[end + 1] == u'\n') {
            ++end;
        }
        start = end + 1;
    }
    return lines;
}

}  // namespace

QString thoughtName(const QDateTime& when) {
    const QTime time = when.time();
    return dateText(when.date()) + QString::number(time.hour()) + QString::number(time.minute()) +
           QString::number(time.second()) + QStringLiteral(".txt");
}

QString dateKey(const QString& name) {
    return name.left(10);
}

ThoughtFolder::ThoughtFolder(const Drive& drive)
    : path_(drive.resolve(QString::fromLatin1(kWindowsPath))) {}

QString ThoughtFolder::fileOf(const QString& name) const {
    if (name.isEmpty() || name.contains(u'/') || name == QLatin1String(".") ||
        name == QLatin1String("..")) {
        return {};
    }
    return path_ + QLatin1Char('/') + name;
}

bool ThoughtFolder::isTaken(const QString& name) const {
    // Where the notes were made, another spelling of the name is the same file. A thought name
    // has letters only in its extension, so trying each spelling of that is enough, and saving
    // stays quick in a folder of thousands.
    const QString stem = name.chopped(3);
    for (int caseBits = 0; caseBits < 8; ++caseBits) {
        QString extension = QStringLiteral("txt");
        for (int i = 0; i < 3; ++i) {
            if ((caseBits >> i) & 1) {
                extension[i] = extension[i].toUpper();
            }
        }
        if (QFileInfo::exists(fileOf(stem + extension))) {
            return true;
        }
    }
    return false;
}

std::optional<QString> ThoughtFolder::save(const QString& text, const QDateTime& when) const {
    if (!makePrivateFolder(path_)) {
        return std::nullopt;
    }
    const QString plain = thoughtName(when);
    QString name = plain;
    for (int suffix = 2; isTaken(name); ++suffix) {
        if (suffix > kMostSuffixes) {
            return std::nullopt;
        }
        name = plain.chopped(4) + QStringLiteral("_%1.txt").arg(suffix);
    }
    const QByteArray bytes = fileBytes(text);
    if (!writeFileAtomically(fileOf(name), bytes, kPrivateFileMode)) {
        return std::nullopt;
    }
    return name;
}

std::optional<QStringList> ThoughtFolder::names() const {
    const QDir folder(path_);
    if (!folder.exists() || !folder.isReadable()) {
        return std::nullopt;
    }
    QStringList list = folder.entryList(QDir::Files, QDir::Unsorted);
    sortList(list, ListOrder::Codes);
    return list;
}

std::optional<QStringList> ThoughtFolder::lines(const QString& name) const {
    QFile file(fileOf(name));
    if (name.isEmpty() || !QFileInfo(file).isFile() || !file.open(QIODevice::ReadOnly) ||
        file.size() > kLargestThought) {
        return std::nullopt;
    }
    const QByteArray bytes = file.read(kLargestThought + 1);
    if (bytes.size() > kLargestThought) {
        return std::nullopt;
    }
    return splitLines(decodeText(bytes));
}

bool ThoughtFolder::remove(const QString& name) const {
    const QString file = fileOf(name);
    return !file.isEmpty() && QFileInfo(file).isFile() && QFile::remove(file);
}

}  // namespace vorn
