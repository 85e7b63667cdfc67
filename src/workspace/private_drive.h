#pragma once

#include <sys/types.h>
#include <QString>
#include <QStringList>
#include <optional>

namespace vorn {

class Drive;

// A user's drive holds the password hash, the key table, notes and printouts: nobody but its
// owner may read it. Its folders are the owner's alone and so are its files; a program the
// drive holds (the launchers) keeps the owner's right to run it.
inline constexpr mode_t kPrivateFolderMode = 0700;
inline constexpr mode_t kPrivateFileMode = 0600;
inline constexpr mode_t kPrivateProgramMode = 0700;

// Creates the folder and every missing folder above it, each made the owner's alone whatever
// the umask. Folders that were there already are left as they are. False when the folder does
// not exist afterwards.
bool makePrivateFolder(const QString& path);

// Whether `path` is `folder` or lies below it (both absolute, compared as written after
// cleaning).
bool isInside(const QString& path, const QString& folder);

// Takes every right of group and others away from `root` and everything below it; the owner
// keeps the rights it had, and a folder keeps the owner's right to list and enter it. Links
// are left alone and not followed. Returns the paths whose rights could not be changed.
QStringList tightenTree(const QString& root);

// What a program checks at start before it relies on its drive: the drive made private, able
// to take a new file (a full or read-only disk is found here, not at the first save), and
// holding the files the program cannot work without. Nothing when it can be used; otherwise
// what is wrong, in plain words for a message.
std::optional<QString> prepareDrive(const Drive& drive, const QStringList& requiredWindowsPaths);

// What a program says at start when its drive cannot be used: which folder, what is wrong and
// what the user can do about it.
QString driveProblemMessage(const QString& program, const Drive& drive, const QString& problem);

}  // namespace vorn
