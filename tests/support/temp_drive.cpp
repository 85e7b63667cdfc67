#include "support/temp_drive.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <stdexcept>

namespace vorn::testing {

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
    QDir().mkpath(QFileInfo(localPath).absolutePath());
    QFile file(localPath);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        file.write(bytes) != bytes.size()) {
        throw std::runtime_error("cannot write " + localPath.toStdString());
    }
}

}  // namespace vorn::testing
