/*
 * Hands out names in the recovery folder, each guarded by an exclusive, non-blocking flock on a
 * lock file beside its .recover file. RecoveryFolder opens and locks the lock file, then builds a
 * RecoveryClaim that owns the descriptor. The claim's destructor removes the lock file and then
 * closes the descriptor, which lets the lock go. claimNew picks a random name, while
 * claimLeftBehind tries the name of each existing matrix and keeps the ones it wins.
 */
#include "console/recovery_folder.h"

#include <fcntl.h>
#include <sodium.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <utility>

#include "workspace/private_drive.h"

namespace vorn {

namespace {

const QString kMatrixSuffix = QStringLiteral(".recover");
const QString kLockSuffix = QStringLiteral(".lock");

// Twelve random bytes from libsodium, as 24 lowercase hex characters; an empty string when
// libsodium cannot start, which claimNew answers with nothing.
QString randomName() {
    unsigned char bytes[12];
    if (sodium_init() < 0) {
        return {};
    }
    randombytes_buf(bytes, sizeof bytes);
    return QString::fromLatin1(
        QByteArray(reinterpret_cast<const char*>(bytes), sizeof bytes).toHex());
}

// Whether the open file descriptor is still the file at path (not one removed and made anew
// by another process between our open and our lock).
bool stillNamed(int fd, const QString& path) {
    struct stat held {};
    struct stat named {};
    return ::fstat(fd, &held) == 0 && ::stat(QFile::encodeName(path).constData(), &named) == 0 &&
           held.st_dev == named.st_dev && held.st_ino == named.st_ino;
}

}  // namespace

RecoveryClaim::RecoveryClaim(QString lockPath, QString matrixPath, int fd)
    : lockPath_(std::move(lockPath)), matrixPath_(std::move(matrixPath)), fd_(fd) {}

RecoveryClaim::~RecoveryClaim() {
    // The lock file goes before the lock: whoever opens the name afterwards makes a new one.
    QFile::remove(lockPath_);
    ::close(fd_);
}

void RecoveryClaim::discardMatrix() {
    QFile::remove(matrixPath_);
}

QString RecoveryClaim::setAside(const QString& suffix) {
    const QString aside = matrixPath_ + suffix;
    // Any file already under the aside name is removed first so the rename can take its place.
    QFile::remove(aside);
    QFile::rename(matrixPath_, aside);
    return aside;
}

RecoveryFolder::RecoveryFolder(QString path) : path_(std::move(path)) {}

std::unique_ptr<RecoveryClaim> RecoveryFolder::claim(const QString& name) const {
    const QString lockPath = path_ + QLatin1Char('/') + name + kLockSuffix;
    const QByteArray encoded = QFile::encodeName(lockPath);
    // O_CREAT makes the lock file on first use, O_NOFOLLOW refuses a symbolic link at that name,
    // and O_CLOEXEC keeps the descriptor from surviving an exec.
    const int fd =
        ::open(encoded.constData(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, kPrivateFileMode);
    if (fd < 0) {
        return nullptr;
    }
    // LOCK_NB makes a name held by another process fail at once instead of waiting. The check
    // afterwards catches a lock file that its holder removed between this open and this lock, so
    // two processes never hold locks on different files under one name.
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0 || !stillNamed(fd, lockPath)) {
        ::close(fd);
        return nullptr;
    }
    return std::unique_ptr<RecoveryClaim>(
        new RecoveryClaim(lockPath, path_ + QLatin1Char('/') + name + kMatrixSuffix, fd));
}

std::unique_ptr<RecoveryClaim> RecoveryFolder::claimNew() const {
    // The folder is made on demand; when that fails no name is handed out.
    if (!makePrivateFolder(path_)) {
        return nullptr;
    }
    const QString name = randomName();
    return name.isEmpty() ? nullptr : claim(name);
}

std::vector<std::unique_ptr<RecoveryClaim>> RecoveryFolder::claimLeftBehind() const {
    // QDir::Time sorts by modification time, newest first, which gives the order claimLeftBehind
    // answers in.
    const QFileInfoList found =
        QDir(path_).entryInfoList({QLatin1Char('*') + kMatrixSuffix}, QDir::Files, QDir::Time);
    std::vector<std::unique_ptr<RecoveryClaim>> claims;
    for (const QFileInfo& file : found) {
        // For "abc.recover" the name is "abc", and its lock file is "abc.lock".
        const QString name = file.fileName().chopped(kMatrixSuffix.size());
        std::unique_ptr<RecoveryClaim> held = claim(name);
        // Another start may have taken and removed it between the listing and the lock.
        if (held && QFileInfo::exists(held->matrixPath())) {
            claims.push_back(std::move(held));
        }
    }
    return claims;
}

}  // namespace vorn
