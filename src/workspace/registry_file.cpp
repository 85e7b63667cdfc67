/*
 * Reads one named value from a small sectioned text file and writes that file on a first start.
 * read takes in the whole file when it is a regular file of at most 64 KiB. It walks the lines,
 * tracking whether the last section header matches the key, and returns the first matching value.
 * A dword: value becomes "&h" hexadecimal text. seed writes a three-line file through
 * SequentialFiles that names the first system information program found on PATH; it does nothing
 * when the file exists or no program is found.
 */
#include "workspace/registry_file.h"

#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include "workspace/drive.h"
#include "workspace/sequential_files.h"

namespace vorn {

namespace {

// Registry values are small; a larger file is not one of ours.
constexpr qint64 kMaxRegistryBytes = 64 * 1024;

// For example, " 00000100" parses to 256 and gives "&h100". Text that is not hexadecimal gives
// empty text, which read() turns into no value.
QString dwordText(const QString& hex) {
    bool ok = false;
    const quint32 value = hex.trimmed().toUInt(&ok, 16);
    return ok ? QStringLiteral("&h") + QString::number(value, 16) : QString();
}

}  // namespace

std::optional<QString> RegistryFile::read(const QString& key, const QString& valueName) const {
    QFile file(path_);
    if (!QFileInfo(path_).isFile() || file.size() > kMaxRegistryBytes ||
        !file.open(QIODevice::ReadOnly)) {
        return std::nullopt;
    }
    const QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
    bool inKey = false;
    for (QString line : lines) {
        // Trimming also removes the CR of a CR LF line end, since lines are split on LF only.
        line = line.trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char(';')) ||
            line.startsWith(QLatin1Char('#'))) {
            continue;
        }
        if (line.startsWith(QLatin1Char('[')) && line.endsWith(QLatin1Char(']'))) {
            // A header sets inKey for every following line up to the next header, so only values
            // inside the matching section are looked at.
            inKey = line.mid(1, line.size() - 2).trimmed().compare(key, Qt::CaseInsensitive) == 0;
            continue;
        }
        // The name is the text before the first '=', so a value may itself hold '='; lines without
        // '=' are skipped.
        const qsizetype eq = line.indexOf(QLatin1Char('='));
        if (!inKey || eq < 0 ||
            line.left(eq).trimmed().compare(valueName, Qt::CaseInsensitive) != 0) {
            continue;
        }
        // The first matching line wins; later duplicates of the same name are never read.
        QString value = line.mid(eq + 1).trimmed();
        if (value.startsWith(QLatin1String("dword:"), Qt::CaseInsensitive)) {
            value = dwordText(value.mid(6));
            if (value.isEmpty()) {
                return std::nullopt;
            }
            return value;
        }
        // A text value ends at its first NUL, as the registry's own reader cuts it.
        const qsizetype nul = value.indexOf(QChar(0));
        return nul < 0 ? value : value.left(nul);
    }
    return std::nullopt;
}

void RegistryFile::seed(const Drive& drive) {
    const QString path = drive.resolve(QString::fromLatin1(kPath));
    // An existing file is kept as it is, even if the program it names has since gone.
    if (QFileInfo::exists(path)) {
        return;
    }
    static const char* const kCandidates[] = {"hardinfo2", "hardinfo", "kinfocenter",
                                              "gnome-system-monitor", "lshw-gtk"};
    QString tool;
    // The list order is the preference: the first name that resolves on PATH is used.
    for (const char* name : kCandidates) {
        tool = QStandardPaths::findExecutable(QString::fromLatin1(name));
        if (!tool.isEmpty()) {
            break;
        }
    }
    if (tool.isEmpty()) {
        return;  // looked for again at the next start, in case one gets installed
    }
    SequentialFiles files;
    try {
        files.openOutput(1, path);
        files.printLine(1, QStringLiteral("; Machine values read by the programs (read-only)."));
        files.printLine(1, QStringLiteral("[%1]").arg(QString::fromLatin1(kSysInfoKey)));
        files.printLine(1, QStringLiteral("%1=%2").arg(QString::fromLatin1(kSysInfoValue), tool));
        files.close(1);
    } catch (const FileError&) {
        // A failed write leaves no file at the path, so the next start tries again.
        files.abandonAll();
    }
}

}  // namespace vorn
