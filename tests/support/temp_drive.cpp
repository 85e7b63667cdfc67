/*
 * Backs the tests' file access. A temporary directory serves as a drive root, and Windows paths
 * are mapped to local files through that Drive. Helpers read and write raw bytes, make sparse
 * files and read the process's read-byte counter.
 */
#include "support/temp_drive.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <stdexcept>

namespace vorn::testing {

// drive_ is built from dir_'s path, which works because dir_ is declared first and so exists
// before drive_ is constructed.
TempDrive::TempDrive(Contents contents) : drive_(dir_.path()) {
    if (contents == Contents::Installed) {
        Drive::seed(dir_.path(), QStringLiteral(VORN_INSTALL_DRIVE));
    }
}

void TempDrive::write(const QString& windowsPath, const QByteArray& bytes) const {
    writeBytes(drive_.resolve(windowsPath), bytes);
}

QByteArray TempDrive::read(const QString& windowsPath) const {
    return readBytes(drive_.resolve(windowsPath));
}

bool TempDrive::exists(const QString& windowsPath) const {
    return QFileInfo::exists(drive_.resolve(windowsPath));
}

QByteArray readBytes(const QString& localPath) {
    QFile file(localPath);
    if (!file.open(QIODevice::ReadOnly)) {
        throw std::runtime_error("cannot read " + localPath.toStdString());
    }
    return file.readAll();
}

void writeBytes(const QString& localPath, const QByteArray& bytes) {
    // Parent folders are created first, so a deep path can be written into an empty drive. A short
    // write throws just as a failed open does.
    QDir().mkpath(QFileInfo(localPath).absolutePath());
    QFile file(localPath);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        file.write(bytes) != bytes.size()) {
        throw std::runtime_error("cannot write " + localPath.toStdString());
    }
}

void writeBytesWithTail(const QString& localPath, const QByteArray& bytes, qint64 tail) {
    writeBytes(localPath, bytes);
    QFile file(localPath);
    // Failing to extend is recorded as a test failure instead of thrown.
    if (!file.resize(bytes.size() + tail)) {
        ADD_FAILURE() << "cannot extend " << localPath.toStdString();
    }
}

qint64 bytesReadSoFar() {
    QFile io(QStringLiteral("/proc/self/io"));
    if (!io.open(QIODevice::ReadOnly)) {
        ADD_FAILURE() << "no /proc/self/io";
        return 0;
    }
    for (const QByteArray& line : io.readAll().split('\n')) {
        if (line.startsWith("rchar:")) {
            return line.mid(6).trimmed().toLongLong();
        }
    }
    return 0;
}

}  // namespace vorn::testing
