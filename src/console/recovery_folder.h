#pragma once

#include <QDateTime>
#include <QString>
#include <memory>
#include <vector>

namespace vorn {

// A name in the recovery folder that one process holds for as long as it lives: a lock file
// locked by it. Another process never takes a name whose lock is held; when the holder ends in
// any way (a kill or a power cut included), the system lets its lock go and the name is free.
class RecoveryClaim {
public:
    ~RecoveryClaim();
    RecoveryClaim(const RecoveryClaim&) = delete;
    RecoveryClaim& operator=(const RecoveryClaim&) = delete;

    // The recovery file of this name.
    const QString& matrixPath() const { return matrixPath_; }
    // Removes the recovery file; the name stays held.
    void discardMatrix();
    // Keeps the recovery file for a later start under another name that no one holds
    // (for a damaged file: it is set aside, never offered again and never deleted unasked).
    QString setAside(const QString& suffix);

private:
    friend class RecoveryFolder;
    RecoveryClaim(QString lockPath, QString matrixPath, int fd);

    QString lockPath_;
    QString matrixPath_;
    int fd_ = -1;
};

// The folder where tabrix writes aside each matrix not kept in any file.
class RecoveryFolder {
public:
    explicit RecoveryFolder(QString path);

    const QString& path() const { return path_; }

    // A new name for this process's matrix; nothing when the folder cannot be used.
    std::unique_ptr<RecoveryClaim> claimNew() const;

    // The recovery files whose writers are gone, each now held by this process, newest first.
    std::vector<std::unique_ptr<RecoveryClaim>> claimLeftBehind() const;

private:
    std::unique_ptr<RecoveryClaim> claim(const QString& name) const;

    QString path_;
};

}  // namespace vorn
