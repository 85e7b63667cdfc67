#include "workspace/atomic_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <QFile>
#include <QFileInfo>
#include <atomic>
#include <cerrno>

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

AtomicFile::AtomicFile(QString path) : path_(std::move(path)) {
    // A link keeps pointing where it did: the file it names is the one replaced.
    const QFileInfo info(path_);
    if (info.isSymLink()) {
        path_ = info.symLinkTarget();
    }
}

AtomicFile::~AtomicFile() {
    cancel();
}

bool AtomicFile::open() {
    if (fd_ >= 0 || QFileInfo(path_).isDir()) {
        return false;
    }
    failed_ = false;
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
        return false;
    }
    struct stat old {};
    const QByteArray target = QFile::encodeName(path_);
    if (mode_) {
        ::fchmod(fd_, *mode_);
    } else if (::stat(target.constData(), &old) == 0) {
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
