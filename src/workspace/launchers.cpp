/*
 * Writes a shell script into the drive, at the local path the drive gives for
 * "c:\vorn\tabrix.exe", that execs a given program with --drive set to this drive's root and
 * passes on its own arguments. placeLaunchers writes only when mayWrite finds nothing there or a
 * script carrying our marker. writeLauncher then skips a script whose content is unchanged, and
 * otherwise creates the folders above it and replaces the file in one atomic write.
 * placeMissingLauncher writes only when no launcher exists and the program is an executable file.
 * programInDrive maps a Windows path to a local executable or to empty text.
 */
#include "workspace/launchers.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "workspace/atomic_file.h"
#include "workspace/drive.h"
#include "workspace/private_drive.h"

namespace vorn {

namespace {

// Every launcher's second line starts with this, and mayWrite looks for it there to tell our
// scripts from the user's files.
const QByteArray kMarker = QByteArrayLiteral("# tabrix launcher:");
// Files larger than this are taken as not ours without being read.
constexpr qint64 kLargestLauncher = 64 * 1024;

// A word the shell takes literally: single quotes, each quote inside written as '\''.
QByteArray shellQuoted(const QString& text) {
    QByteArray quoted = text.toUtf8();
    // Each quote ends the quoted word, adds an escaped quote and reopens the word, so it's becomes
    // 'it'\''s'.
    quoted.replace('\'', QByteArrayLiteral("'\\''"));
    return '\'' + quoted + '\'';
}

QByteArray launcherScript(const Drive& drive, const QString& program) {
    // The program path is made absolute so the script works from any working directory.
    return QByteArrayLiteral("#!/bin/sh\n") + kMarker +
           QByteArrayLiteral(" written by tabrix at every start; changes here are lost.\n") +
           QByteArrayLiteral("prog=") + shellQuoted(QFileInfo(program).absoluteFilePath()) +
           QByteArrayLiteral("\ndrive=") + shellQuoted(drive.root()) +
           QByteArrayLiteral("\nexec \"$prog\" --drive \"$drive\" \"$@\"\n");
}

// Nothing there yet, or a launcher we wrote; anything else belongs to the user.
bool mayWrite(const QString& path) {
    const QFileInfo info(path);
    // A dangling link reports as not existing, so the isSymLink test keeps it from being written
    // through.
    if (!info.exists() && !info.isSymLink()) {
        return true;
    }
    // A link is refused even when it points at one of our launchers.
    if (!info.isFile() || info.isSymLink() || info.size() > kLargestLauncher) {
        return false;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return false;
    }
    const QByteArray interpreter = file.readLine();
    // readLine keeps the newline, so the first line must be exactly the interpreter line.
    return interpreter == QByteArrayLiteral("#!/bin/sh\n") && file.readLine().startsWith(kMarker);
}

void writeLauncher(const QString& path, const QByteArray& script) {
    QFile current(path);
    // A launcher that is already up to date is left alone; if the file cannot be opened, it is
    // written.
    if (current.open(QIODevice::ReadOnly) && current.readAll() == script) {
        return;
    }
    current.close();
    // Missing folders above the launcher are created as private folders before the write.
    makePrivateFolder(QFileInfo(path).absolutePath());
    writeFileAtomically(path, script, kPrivateProgramMode);
}

}  // namespace

QString tabrixLauncherPath(const Drive& drive) {
    return drive.resolve(QStringLiteral("c:\\vorn\\tabrix.exe"));
}

void placeLaunchers(const Drive& drive, const QString& tabrixProgram) {
    // Without a program path, nothing is written.
    if (tabrixProgram.isEmpty()) {
        return;
    }
    const QString path = tabrixLauncherPath(drive);
    if (mayWrite(path)) {
        writeLauncher(path, launcherScript(drive, tabrixProgram));
    }
}

void placeMissingLauncher(const Drive& drive, const QString& tabrixProgram) {
    const QFileInfo program(tabrixProgram);
    const QFileInfo launcher(tabrixLauncherPath(drive));
    // Any existing entry, whether ours, the user's or a dangling link, leaves the drive as it is.
    if (program.isFile() && program.isExecutable() && !launcher.exists() && !launcher.isSymLink()) {
        placeLaunchers(drive, tabrixProgram);
    }
}

QString programInDrive(const Drive& drive, const QString& windowsPath) {
    // A blank path answers empty text; otherwise the trimmed path is resolved in the drive.
    if (windowsPath.trimmed().isEmpty()) {
        return {};
    }
    const QFileInfo program(drive.resolve(windowsPath.trimmed()));
    return program.isFile() && program.isExecutable() ? program.absoluteFilePath() : QString();
}

}  // namespace vorn
