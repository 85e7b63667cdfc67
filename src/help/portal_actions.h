#pragma once

#include <QString>

namespace vorn {

struct Session;

// What the internet portal window (frmBug) does, apart from its widgets. Nothing here unloads
// the window: it keeps its texts until the console that opened it goes.
namespace PortalActions {

QString defaultWebPage();
QString defaultMailText();
// The installed spreadsheet program, a path in the drive.
QString tabrixProgramPath();

// "Go to WEB page": opens the page in the desktop's browser; a text that is no web address (see
// webAddress()) is refused with a message, and an empty one does nothing.
void goToWebPage(Session& session, const QString& typed);

// "Mail via Outlook": a new message of the desktop's mail program.
void mail(Session& session, const QString& address);

// "Go to Tabrix": starts the program at the typed path, taken in the drive (the installed
// launcher by default); the running copy stays open. A path that is not a program (a data file,
// a folder, nothing at all) is refused with a message; an empty path does nothing.
void goToTabrix(Session& session, const QString& programPath);

// "Exit to Spreadsheet": the console comes to the front with its grid focused.
void exitToSpreadsheet(Session& session);

}  // namespace PortalActions

}  // namespace vorn
