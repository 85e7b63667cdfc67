/*
 * Maps Windows-style paths onto one root folder, picks that root from arguments or the
 * environment, and fills it from an installed tree. resolve walks a path part by part, looking
 * each part up in the folder built so far. seed places every copied file through resolve, so it
 * lands under the name a later lookup of the same path resolves to.
 */
#include "workspace/drive.h"

#include <sys/stat.h>

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include "workspace/private_drive.h"

namespace vorn {

// Cleaning drops a trailing slash, so the joins in resolve never make a double slash.
Drive::Drive(QString root) : root_(QDir::cleanPath(std::move(root))) {}

QString Drive::resolve(const QString& windowsPath) const {
    QString path = windowsPath.trimmed();
    // Any drive letter is stripped, not only C:, so "D:\x" also lands under the root.
    static const QRegularExpression driveLetter(QStringLiteral("^[A-Za-z]:"));
    path.remove(driveLetter);
    const QStringList parts =
        path.split(QRegularExpression(QStringLiteral("[\\\\/]")), Qt::SkipEmptyParts);
    QStringList resolved;
    for (const QString& part : parts) {
        if (part == QLatin1String(".")) {
            continue;
        }
        // ".." drops the last resolved part and does nothing at the root, so "..\..\x" gives
        // root/x.
        if (part == QLatin1String("..")) {
            if (!resolved.isEmpty()) {
                resolved.removeLast();
            }
            continue;
        }
        const QDir here(root_ + (resolved.isEmpty()
                                     ? QString()
                                     : QLatin1Char('/') + resolved.join(QLatin1Char('/'))));
        QString chosen = part;
        // The folder is listed only when the exact name is missing; the first case-insensitive
        // match in name order wins, so "text" finds an existing "Text". A folder that does not
        // exist lists nothing, and the name stays as written.
        if (!here.exists(part)) {
            const QStringList entries =
                here.entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
            for (const QString& entry : entries) {
                if (entry.compare(part, Qt::CaseInsensitive) == 0) {
                    chosen = entry;
                    break;
                }
            }
        }
        resolved.append(chosen);
    }
    return resolved.isEmpty() ? root_ : root_ + QLatin1Char('/') + resolved.join(QLatin1Char('/'));
}

QString Drive::chooseRoot(const QStringList& arguments) {
    // "--drive DIR" is looked for before "--drive=DIR"; a "--drive" given as the last argument has
    // no value and falls through to the next source.
    const qsizetype at = arguments.indexOf(QStringLiteral("--drive"));
    if (at >= 0 && at + 1 < arguments.size()) {
        return QDir(arguments[at + 1]).absolutePath();
    }
    for (const QString& arg : arguments) {
        if (arg.startsWith(QLatin1String("--drive="))) {
            // mid(8) skips the eight characters of "--drive=".
            return QDir(arg.mid(8)).absolutePath();
        }
    }
    const QString fromEnv = qEnvironmentVariable("VORN_DRIVE");
    if (!fromEnv.isEmpty()) {
        return QDir(fromEnv).absolutePath();
    }
    QString dataHome = qEnvironmentVariable("XDG_DATA_HOME");
    if (dataHome.isEmpty()) {
        dataHome = QDir::homePath() + QStringLiteral("/.local/share");
    }
    return dataHome + QStringLiteral("/vorn/drive");
}

bool Drive::seed(const QString& root, const QString& installedTree) {
    if (!makePrivateFolder(root)) {
        return false;
    }
    if (installedTree.isEmpty() || !QFileInfo(installedTree).isDir()) {
        return true;
    }
    const Drive drive(root);
    const QDir source(QDir(installedTree).absolutePath());
    QDirIterator it(source.path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    bool ok = true;
    while (it.hasNext()) {
        const QString from = it.next();
        const QString relative = source.relativeFilePath(from);
        const QString to = drive.resolve(relative);
        // Files already on the drive are skipped, so seeding again keeps the user's own versions.
        if (QFileInfo::exists(to)) {
            continue;
        }
        // Each file's result is and-ed into ok, so one failure makes the whole result false while
        // the files after it are still copied.
        ok = makePrivateFolder(QFileInfo(to).absolutePath()) && QFile::copy(from, to) && ok;
        // The installed tree is read-only and readable by all; the user's copy is theirs alone.
        const bool program = QFileInfo(from).isExecutable();
        ::chmod(QFile::encodeName(to).constData(),
                program ? kPrivateProgramMode : kPrivateFileMode);
    }
    return ok;
}

QString Drive::installedTree() {
    const QString fromEnv = qEnvironmentVariable("VORN_INSTALL_DRIVE");
    if (!fromEnv.isEmpty()) {
        return fromEnv;
    }
    // The path is relative to the program's folder and is cleaned before it is returned, so it
    // carries no "..".
    const QString beside =
        QCoreApplication::applicationDirPath() + QStringLiteral("/../share/vorn/drive");
    if (QFileInfo(beside).isDir()) {
        return QDir::cleanPath(beside);
    }
    return {};
}

}  // namespace vorn
