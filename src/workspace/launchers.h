#pragma once

#include <QString>

namespace vorn {

class Drive;

// The path in the drive where the design expects the spreadsheet program.
QString tabrixLauncherPath(const Drive& drive);

// Puts the launchers of our programs where the design names them in the drive: a shell script
// at "c:\vorn\tabrix.exe" that runs `tabrixProgram` on this same drive with the arguments it
// was given. A file there that is not such a launcher is the user's and stays untouched; our own
// is rewritten when the program moved. Failing to write is not an error for the caller: the
// only command that needs the launcher reports nothing either.
void placeLaunchers(const Drive& drive, const QString& tabrixProgram);
// The same launcher, written only when the drive has none yet and `tabrixProgram` is a program:
// for a program that merely finds tabrix installed beside it.
void placeMissingLauncher(const Drive& drive, const QString& tabrixProgram);

// The local path of the program a Windows path names in the drive, or empty text when what is
// there is no program (a data file, a folder, nothing at all). Handed to the desktop, any other
// file would be opened by whatever program claims it.
QString programInDrive(const Drive& drive, const QString& windowsPath);

}  // namespace vorn
