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

}  // namespace vorn
