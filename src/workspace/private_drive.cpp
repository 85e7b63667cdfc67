/*
 * Makes a user's drive folder private and checks that it can be used. makePrivateFolder builds any
 * missing folders as owner-only. tightenTree walks the tree with lstat and chmod and leaves links
 * alone. writeProbe writes, syncs and removes a throwaway file. prepareDrive runs these checks in
 * that order, stops at the first problem, then checks the required files, and driveProblemMessage
 * wraps the problem it finds for the user.
 */
#include "workspace/private_drive.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <cerrno>
#include <cstring>

#include "workspace/drive.h"

namespace vorn {

namespace {

QString systemReason(int error) {
    return QString::fromLocal8Bit(std::strerror(error));
}

// The rights a file or folder keeps: the owner's only; a folder always lets its owner in.
mode_t tightened(mode_t mode, bool folder) {
    // Special bits are dropped with the group and other bits. For example, a file at 0644 becomes
    // 0600 and one at 0755 becomes 0700, while a folder always ends at 0700.
    const mode_t owner = mode & 0700;
    return folder ? (owner | kPrivateFolderMode) : owner;
}

// False when the entry could not be made private; links are skipped.
bool tighten(const QString& path) {
    const QByteArray local = QFile::encodeName(path);
    struct stat info {};
    // lstat examines a link itself rather than its target. An entry that cannot be examined counts
    // as a failure.
    if (::lstat(local.constData(), &info) != 0) {
        return false;
    }
    if (S_ISLNK(info.st_mode)) {
        return true;
    }
    const bool folder = S_ISDIR(info.st_mode);
    const mode_t wanted = tightened(info.st_mode & 07777, folder);
    // An entry that is already private needs no chmod, so one the user may not chmod still passes.
    if ((info.st_mode & 07777) == wanted) {
        return true;
    }
    return ::chmod(local.constData(), wanted) == 0;
}

// A file of some size written, flushed to the disk and removed again: a full disk, a read-only
// one or a folder the user may not write in fails here. Nothing when it worked.
std::optional<QString> writeProbe(const QString& folder) {
    constexpr int kProbeBytes = 64 * 1024;
    // The process id in the name keeps two programs probing one drive at the same time from
    // sharing a file.
    const QByteArray path = QFile::encodeName(QDir(folder).filePath(
        QStringLiteral(".write-check-%1").arg(QCoreApplication::applicationPid())));
    const int fd =
        ::open(path.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, kPrivateFileMode);
    if (fd < 0) {
        return systemReason(errno);
    }
    // The probe holds real data, so it needs free space on the disk.
    const QByteArray zeros(kProbeBytes, '\0');
    int error = 0;
    qint64 written = 0;
    while (written < zeros.size() && error == 0) {
        const ssize_t n =
            ::write(fd, zeros.constData() + written, static_cast<size_t>(zeros.size() - written));
        if (n < 0) {
            // An interrupted write is retried; any other error ends the loop.
            error = errno == EINTR ? 0 : errno;
        } else {
            written += n;
        }
    }
    // fsync surfaces errors the disk reports only when the data reaches it.
    if (error == 0 && ::fsync(fd) != 0) {
        error = errno;
    }
    ::close(fd);
    ::unlink(path.constData());
    if (error != 0) {
        return systemReason(error);
    }
    return std::nullopt;
}

}  // namespace

bool makePrivateFolder(const QString& path) {
    // The cleaned absolute path is rebuilt from the root one part at a time. For example,
    // "/home/u/d" tries "/home", then "/home/u", then "/home/u/d".
    const QString clean = QDir::cleanPath(QDir(path).absolutePath());
    const QStringList parts = clean.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    QString current;
    for (const QString& part : parts) {
        current += QLatin1Char('/') + part;
        if (QFileInfo(current).isDir()) {
            continue;
        }
        const QByteArray local = QFile::encodeName(current);
        // EEXIST is accepted here, because the final isDir check decides the result.
        if (::mkdir(local.constData(), kPrivateFolderMode) != 0 && errno != EEXIST) {
            return false;
        }
        // The umask may have taken the owner's rights.
        ::chmod(local.constData(), kPrivateFolderMode);
    }
    // A file standing where the folder should be makes this false.
    return QFileInfo(clean).isDir();
}

bool isInside(const QString& path, const QString& folder) {
    const QString p = QDir::cleanPath(path);
    const QString f = QDir::cleanPath(folder);
    // The added separator makes "/a" contain "/a/b" but not "/ab".
    return p == f || p.startsWith(f.endsWith(QLatin1Char('/')) ? f : f + QLatin1Char('/'));
}

QStringList tightenTree(const QString& root) {
    QStringList failed;
    // The iterator yields only the entries below the root, so the root itself is tightened first.
    if (!tighten(root)) {
        failed << root;
    }
    // Hidden and System include dot files, and without FollowSymlinks the walk does not descend
    // through linked folders.
    QDirIterator it(root, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        if (!tighten(path)) {
            failed << path;
        }
    }
    return failed;
}

std::optional<QString> prepareDrive(const Drive& drive, const QStringList& requiredWindowsPaths) {
    const QString root = drive.root();
    if (!makePrivateFolder(root)) {
        return QStringLiteral("The folder does not exist and could not be created.");
    }
    // A drive root that is a link to the real folder: the folder is what others could read.
    const QString real = QFileInfo(root).canonicalFilePath();
    // When the canonical path is empty, the root is tightened as given.
    const QStringList open = tightenTree(real.isEmpty() ? root : real);
    if (!open.isEmpty()) {
        return QStringLiteral(
                   "Other users could read files of it that could not be made yours "
                   "alone, among them:\n%1")
            .arg(QDir::toNativeSeparators(open.first()));
    }
    // The write test runs only once the whole tree is private.
    if (const std::optional<QString> reason = writeProbe(root)) {
        return QStringLiteral("A test file could not be written in it: %1.").arg(*reason);
    }
    // Each required path must resolve to a readable regular file, and the first one that fails is
    // reported.
    for (const QString& windowsPath : requiredWindowsPaths) {
        const QString path = drive.resolve(windowsPath);
        const QFileInfo info(path);
        if (!info.isFile() || !info.isReadable()) {
            return QStringLiteral("A file the program needs is missing or cannot be read:\n%1")
                .arg(QDir::toNativeSeparators(path));
        }
    }
    return std::nullopt;
}

QString driveProblemMessage(const QString& program, const Drive& drive, const QString& problem) {
    // %1 appears three times, and each is filled with the program name.
    return QStringLiteral(
               "%1 cannot use its drive folder:\n%2\n\n%3\n\nPut this right (free some disk "
               "space, or start %1 with --drive and another folder), then start %1 again.")
        .arg(program, QDir::toNativeSeparators(drive.root()), problem);
}

}  // namespace vorn
