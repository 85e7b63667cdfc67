#pragma once

#include <QString>
#include <QStringList>

namespace vorn {

// The programs name their files with fixed Windows paths ("C:\VORN\Text\Merlin.txt",
// "\vorn\text\GetStart.txt"). A Drive maps them below one root directory: drive C: and the
// current drive are both the root, and each component is matched without regard to case (an
// existing entry wins, otherwise the name is used as written).
class Drive {
public:
    explicit Drive(QString root);

    const QString& root() const { return root_; }
    // The local path for a Windows path. ".." never climbs above the root.
    QString resolve(const QString& windowsPath) const;

    // The root a program run uses: --drive DIR, else $VORN_DRIVE, else
    // $XDG_DATA_HOME/vorn/drive (~/.local/share/vorn/drive).
    static QString chooseRoot(const QStringList& arguments);
    // Copies every file of the installed tree that the drive does not have yet; nothing the user
    // has is overwritten. What it creates is the user's alone (folders 0700, files 0600).
    // Returns false when the drive could not be created or a file not copied.
    static bool seed(const QString& root, const QString& installedTree);
    // The installed drive tree: $VORN_INSTALL_DRIVE, else ../share/vorn/drive from the program's
    // folder (the build tree links the source's data/drive there, so it looks like an install).
    static QString installedTree();

private:
    QString root_;
};

}  // namespace vorn
