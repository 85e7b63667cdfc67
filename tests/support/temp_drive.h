#pragma once

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

#include "workspace/drive.h"

namespace vorn::testing {

// A drive root in a fresh temporary directory, empty or seeded from the installed tree.
class TempDrive {
public:
    enum class Contents { Empty, Installed };
    explicit TempDrive(Contents contents = Contents::Empty);

    const Drive& drive() const { return drive_; }
    QString root() const { return dir_.path(); }
    // Write or read a file named by its Windows path, creating folders as needed.
    void write(const QString& windowsPath, const QByteArray& bytes) const;
    QByteArray read(const QString& windowsPath) const;
    bool exists(const QString& windowsPath) const;

private:
    QTemporaryDir dir_;
    Drive drive_;
};

// The bytes of a file.
QByteArray readBytes(const QString& localPath);
void writeBytes(const QString& localPath, const QByteArray& bytes);
// Writes `bytes`, then makes the file `tail` bytes longer with zeros that take no disk (a
// sparse file): a way to offer a reader a huge file cheaply.
void writeBytesWithTail(const QString& localPath, const QByteArray& bytes, qint64 tail);
// How many bytes this process has read from files so far (the kernel's count of read calls).
qint64 bytesReadSoFar();

}  // namespace vorn::testing
