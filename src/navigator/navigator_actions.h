#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>

#include "workspace/info_text.h"
#include "workspace/services.h"

namespace vorn {

class Drive;
class SequentialFiles;

// What frmWebrova's controls do, apart from its widgets. A list's selection is an index, -1 for
// none; the lists are kept in the order of the sorted list boxes.
namespace Navigator {

// Built-in texts of the window.
QString defaultWebPage();
QString defaultMailText();
QString defaultOffline();
// The caption of the window, the title of its own messages.
QString caption();

// "Open Search Engines" / "Open My Favorites": the file's entries replace the list; when it
// cannot be read, the list stays as it was and the user is told.
void openList(Services& services, SequentialFiles& files, const Drive& drive,
              const QString& windowsPath, QStringList& list);
// "Close Search Engines" / "Close My Favorites": the list goes into the file. Answers false,
// having told the user, when it could not be written.
bool closeList(Services& services, SequentialFiles& files, const Drive& drive,
               const QString& windowsPath, const QStringList& list);

// "Add Engine" / "Add to Favorites": whatever the input box answers joins the list, an empty
// answer (Cancel too) included. Answers the new entry's index.
qsizetype addEngine(Services& services, QStringList& engines);
qsizetype addFavourite(Services& services, QStringList& favourites);
// "Delete Engine" / "Delete from Favorites".
void deleteEntry(Services& services, QStringList& list, qsizetype selected);

// Double-clicks: an engine opens as http://<name>.com, a favourite as itself, with "http://" in
// front when it was stored without a scheme. Only web addresses open; anything else is refused
// with a message naming the text, and so is an address no browser could be started for.
void openEngine(Services& services, const QStringList& engines, qsizetype selected);
void openFavourite(Services& services, const QStringList& favourites, qsizetype selected);
// "Go to WEB page".
void goToWebPage(Services& services, const QString& typed);
// "Go to Mail via Outlook": a new message to the trimmed, percent-encoded addresses, or a
// message naming them when no mail program could be started.
void mail(Services& services, const QString& address);

// The clock: mm-dd-yyyy, five blanks, hh:mm:ss.
QString clockText(const QDateTime& now);

// The picture dialog, starting in the drive's icon folder.
FileDialogRequest pictureRequest(const Drive& drive);
void pictureRefused(Services& services);

// "Go to Off-line module": with an empty box the file dialog asks for the program first (the
// box then holds the choice). The program starts without a shell; failures pass in silence.
void goOffline(Services& services, const Drive& drive, QString& offline);
// Double-click on the off-line box: a program chosen in the file dialog replaces its text.
void chooseOffline(Services& services, QString& offline);

// " Vaultmere and Spreadsheet Analyzer": the password warning, then tabrix, from the drive.
void goToTabrix(Services& services, const Drive& drive);

// The menu's information texts.
InfoUse aboutWebrova();
InfoUse faqs();
InfoUse vaultmere();
InfoUse analyzer();
// Every menu text is read afresh; the analyzer text alone reports a failure in its own words.
// Answers whether the text was shown.
bool showMenuText(Services& services, SequentialFiles& files, const Drive& drive,
                  const InfoUse& use);

}  // namespace Navigator

}  // namespace vorn
