#pragma once

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <cstddef>
#include <cstdint>

#include "workspace/drive.h"

namespace vorn::fuzz {

// A drive in a temporary folder kept for the whole run: each input becomes the file a reader
// looks for, written anew for every execution.
class ScratchDrive {
public:
    ScratchDrive() : dir_(memoryFolder()), drive_(dir_.path()) {}

    const Drive& drive() const { return drive_; }

    // Writes the input to the file at `windowsPath` and answers its local path.
    QString put(const char* windowsPath, const std::uint8_t* data, std::size_t size) const {
        const QString path = drive_.resolve(QString::fromLatin1(windowsPath));
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile file(path);
        if (file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
            file.write(reinterpret_cast<const char*>(data), static_cast<qint64>(size));
        }
        return path;
    }

private:
    // Millions of small writes: in memory when the machine offers it, not on a disk.
    static QString memoryFolder() {
        const QString shm = QStringLiteral("/dev/shm");
        return QFileInfo(shm).isWritable() ? shm + QStringLiteral("/vorn-fuzz-XXXXXX")
                                           : QDir::tempPath() + QStringLiteral("/vorn-fuzz-XXXXXX");
    }

    QTemporaryDir dir_;
    Drive drive_;
};

inline const ScratchDrive& scratch() {
    static const ScratchDrive drive;
    return drive;
}

}  // namespace vorn::fuzz
