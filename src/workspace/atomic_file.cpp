#include "workspace/atomic_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <limits>

namespace vorn {

namespace {

constexpr mode_t kNewFileMode = 0666;
constexpr int kNameAttempts = 100;

// Several writers in one process, or two processes, never pick the same temporary name.
QString temporaryName(const QString& target) {
    static std::atomic<unsigned> counter{0};
    const QFileInfo info(target);
    return info.absolutePath() + QStringLiteral("/.") + info.fileName() +
           QStringLiteral(".%1.%2.tmp").arg(::getpid()).arg(counter.fetch_add(1));
}

// A temporary file stays behind only when its writer was killed. One whose writer no longer runs
// and that has not changed for an hour is such a leftover (a writer on another machine sharing
// the folder would be writing to it, so it would be younger); the next save of the same file
// removes it, so a crash does not keep a copy of a large file on the disk for good.
constexpr qint64 kLeftoverAgeSeconds = 3600;

void removeLeftovers(const QString& target) {
    const QFileInfo info(target);
    const QRegularExpression pattern(QStringLiteral("^\\.%1\\.(\\d+)\\.\\d+\\.tmp$")
                                         .arg(QRegularExpression::escape(info.fileName())));
    const QDir folder = info.absoluteDir();
    const QDateTime oldest = QDateTime::currentDateTimeUtc().addSecs(-kLeftoverAgeSeconds);
    const QStringList candidates =
        folder.entryList({QStringLiteral(".") + info.fileName() + QStringLiteral(".*.tmp")},
                         QDir::Files | QDir::Hidden | QDir::System);
    for (const QString& name : candidates) {
        const QRegularExpressionMatch match = pattern.match(name);
        bool ok = false;
        const long long pid = match.hasMatch() ? match.captured(1).toLongLong(&ok) : 0;
        if (!ok || pid <= 0 || pid > std::numeric_limits<pid_t>::max() || pid == ::getpid()) {
            continue;
        }
        const bool writerGone = ::kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH;
        const QFileInfo leftover(folder.filePath(name));
        if (writerGone && !leftover.isSymLink() && leftover.lastModified().toUTC() < oldest) {
            QFile::remove(leftover.filePath());
        }
    }
}

// Links may point at links, relative to the folder each stands in; a loop or a chain too long
// to be real ends the resolution where it stands, and the write then fails on the link itself.
constexpr int kMaxLinks = 40;

QString endOfLinks(QString path) {
    for (int i = 0; i < kMaxLinks; ++i) {
        const QFileInfo info(path);
        if (!info.isSymLink()) {
            return path;
        }
        path = info.symLinkTarget();
    }
    return path;
}

bool syncFolder(const QString& folder) {
    const int fd =
        ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        return false;
    }
    const bool ok = ::fsync(fd) == 0;
    ::close(fd);
    return ok;
}

}  // namespace

AtomicFile::AtomicFile(QString path) : path_(endOfLinks(std::move(path))) {}

bool AtomicFile::fail(QString why) {
    problem_ = std::move(why);
    return false;
}

AtomicFile::~AtomicFile() {
    cancel();
}

bool AtomicFile::open() {
    if (fd_ >= 0) {
        return false;
    }
    problem_.clear();
    failed_ = false;
    direct_ = false;
    const QByteArray target = QFile::encodeName(path_);
    struct stat old {};
    const bool exists = ::stat(target.constData(), &old) == 0;
    if (exists && S_ISDIR(old.st_mode)) {
        return fail(QStringLiteral("is a folder"));
    }
    if (exists && !S_ISREG(old.st_mode)) {
        // A pipe or a device takes the bytes as they come; there is nothing to replace.
        fd_ = ::open(target.constData(), O_WRONLY | O_CLOEXEC | O_NOCTTY);
        if (fd_ < 0) {
            return fail(QStringLiteral("cannot be written into"));
        }
        direct_ = true;
        return true;
    }
    // Permission bits are checked as well as access(): a program run by root would otherwise
    // replace a file its owner made read-only.
    if (exists && ((old.st_mode & 0222) == 0 || ::access(target.constData(), W_OK) != 0)) {
        return fail(QStringLiteral("is read-only"));
    }
    if (exists && old.st_nlink > 1) {
        return fail(QStringLiteral("has other hard links, which would keep the old content"));
    }
    for (int attempt = 0; attempt < kNameAttempts && fd_ < 0; ++attempt) {
        temporary_ = temporaryName(path_);
        fd_ = ::open(QFile::encodeName(temporary_).constData(),
                     O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, kNewFileMode);
        if (fd_ < 0 && errno != EEXIST) {
            break;
        }
    }
    if (fd_ < 0) {
        temporary_.clear();
        return fail(QFileInfo(path_).absoluteDir().exists()
                        ? QStringLiteral("cannot be created in its folder")
                        : QStringLiteral("is in a folder that does not exist"));
    }
    if (mode_) {
        ::fchmod(fd_, *mode_);
    } else if (exists) {
        ::fchmod(fd_, old.st_mode & 07777);
    }
    return true;
}

bool AtomicFile::write(const char* data, qint64 size) {
    while (fd_ >= 0 && !failed_ && size > 0) {
        const ssize_t n = ::write(fd_, data, static_cast<size_t>(size));
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            failed_ = true;
            break;
        }
        data += n;
        size -= n;
    }
    return fd_ >= 0 && !failed_;
}

bool AtomicFile::commit() {
    if (fd_ < 0) {
        return false;
    }
    if (direct_) {
        const bool closed = ::close(fd_) == 0;
        fd_ = -1;
        return !failed_ && closed;
    }
    const bool synced = !failed_ && ::fsync(fd_) == 0;
    const bool closed = ::close(fd_) == 0;
    fd_ = -1;
    if (!synced || !closed ||
        ::rename(QFile::encodeName(temporary_).constData(), QFile::encodeName(path_).constData()) !=
            0) {
        ::unlink(QFile::encodeName(temporary_).constData());
        temporary_.clear();
        return false;
    }
    temporary_.clear();
    removeLeftovers(path_);
    return syncFolder(QFileInfo(path_).absolutePath());
}

void AtomicFile::cancel() {
    if (fd_ >= 0) {
        ::close(fd_);
        fd_ = -1;
    }
    if (!temporary_.isEmpty()) {
        ::unlink(QFile::encodeName(temporary_).constData());
        temporary_.clear();
    }
}

bool writeFileAtomically(const QString& path, const QByteArray& bytes, std::optional<mode_t> mode) {
    AtomicFile file(path);
    if (mode) {
        file.setMode(*mode);
    }
    if (!file.open() || !file.write(bytes)) {
        return false;
    }
    return file.commit();
}

}  // namespace vorn
