/*
 * Carries out the navigator window's commands apart from its widgets. Each action takes the
 * Services object for message boxes, input boxes, file dialogs and program starts, and, where
 * files are involved, the Drive that maps Windows-style paths to local ones and the
 * SequentialFiles that read and write them. Lists are QStringLists passed by reference, with the
 * selection given as an index, and the window redraws its list boxes from them after each call.
 * Every web opening goes through openAddress, which checks the text with webAddress before handing
 * it to the shell.
 */
#include "navigator/navigator_actions.h"

#include <QDir>
#include <QFileInfo>

#include "navigator/site_lists.h"
#include "workspace/date_text.h"
#include "workspace/drive.h"
#include "workspace/launchers.h"
#include "workspace/sequential_files.h"
#include "workspace/sorted_list.h"
#include "workspace/web_addresses.h"

namespace vorn::Navigator {

namespace {

// webAddress answers an empty string for text it does not take as a web address, and that case
// stops before any shell call. A false answer from shellExecute gives the no-browser message,
// which names the address actually tried rather than the text as typed.
void openAddress(Services& services, const QString& typed) {
    const QString address = webAddress(typed);
    if (address.isEmpty()) {
        services.msgBox(notWebAddressMessage(typed), Buttons::Ok, Icon::Exclamation, caption());
        return;
    }
    if (!services.shellExecute(address)) {
        services.msgBox(noBrowserMessage(address), Buttons::Ok, Icon::Exclamation, caption());
    }
}

// Any out-of-range index, including the -1 that stands for no selection, gives an empty string
// instead of failing. openEngine and openFavourite then pass that empty entry on to the address
// check.
QString selectedEntry(const QStringList& list, qsizetype selected) {
    return selected >= 0 && selected < list.size() ? list[selected] : QString();
}

qsizetype addEntry(Services& services, QStringList& list, const QString& prompt,
                   const QString& title) {
    // The input box answers an empty optional on Cancel, and value_or turns that into an empty
    // string, so a cancelled box still inserts an entry. insertSorted answers the position the
    // entry went to.
    return insertSorted(list, services.inputBox(prompt, title).value_or(QString()));
}

// A program named by a drive path ("C:\VORN\KELMAR.EXE") or by a local one, quoted so that blanks
// in its path stay part of it; anything else is taken as a command line as it stands.
QString commandLineFor(const Drive& drive, const QString& text) {
    // programInDrive is tried first, so a drive path such as the default off-line one is resolved
    // through the drive. Only when it finds nothing is the trimmed text tested as a local absolute
    // executable.
    QString program = programInDrive(drive, text);
    if (program.isEmpty()) {
        const QFileInfo local(text.trimmed());
        if (local.isAbsolute() && local.isFile() && local.isExecutable()) {
            program = local.absoluteFilePath();
        }
    }
    // Neither lookup matched, so the trimmed text goes on as it stands, arguments included.
    if (program.isEmpty()) {
        return text.trimmed();
    }
    // For example, C:/Program Files/x.exe stays one program instead of becoming C:/Program
    // followed by an argument.
    return QLatin1Char('"') + program + QLatin1Char('"');
}

// The fields are the title, then a start pattern and a filter that are both "*.*", so any file may
// be chosen.
FileDialogRequest programRequest() {
    return {QStringLiteral("Off-line module"), QStringLiteral("*.*"), QStringLiteral("*.*")};
}

}  // namespace

QString defaultWebPage() {
    return QStringLiteral("https://www.wikipedia.org/");
}

QString defaultMailText() {
    return QStringLiteral("Recipient E-Mail Address");
}

QString defaultOffline() {
    return QStringLiteral("C:\\VORN\\KELMAR.EXE");
}

QString caption() {
    return QStringLiteral("Welcome to the Roamly");
}

// A file that cannot be read, or is no list, leaves list untouched. A readable file replaces the
// list wholesale and is then sorted, so a file saved out of order still matches the sorted list
// box.
void openList(Services& services, SequentialFiles& files, const Drive& drive,
              const QString& windowsPath, QStringList& list) {
    const std::optional<QStringList> entries = SiteLists::read(files, drive.resolve(windowsPath));
    if (!entries) {
        services.msgBox(QStringLiteral("No favorite list - See System Administrator"),
                        Buttons::OkCancel, Icon::None, QStringLiteral("No favorites establisher"));
        return;
    }
    list = *entries;
    sortList(list);
}

// The list is written in its current order. The failure message shows the resolved path with
// native separators, so the user sees the real file.
bool closeList(Services& services, SequentialFiles& files, const Drive& drive,
               const QString& windowsPath, const QStringList& list) {
    const QString path = drive.resolve(windowsPath);
    if (SiteLists::write(files, path, list)) {
        return true;
    }
    services.msgBox(QStringLiteral("The list could not be saved in %1; the file stays as it was.")
                        .arg(QDir::toNativeSeparators(path)),
                    Buttons::Ok, Icon::Exclamation, caption());
    return false;
}

qsizetype addEngine(Services& services, QStringList& engines) {
    return addEntry(services, engines, QStringLiteral("Enter new Engine e.g. aol"),
                    QStringLiteral("Add a Search Engine"));
}

qsizetype addFavourite(Services& services, QStringList& favourites) {
    return addEntry(services, favourites, QStringLiteral("Enter new Favorite e.g. google.com"),
                    QStringLiteral("Add a Add a Favorite"));
}

// This is the same range test as selectedEntry: -1 or a stale index gives a message and no change.
// Otherwise exactly one entry goes, and the later entries move up by one.
void deleteEntry(Services& services, QStringList& list, qsizetype selected) {
    if (selected < 0 || selected >= list.size()) {
        services.msgBox(QStringLiteral(" Nothing has been selected to delete"), Buttons::Ok,
                        Icon::None, QStringLiteral("Select and retry"));
        return;
    }
    list.removeAt(selected);
}

void openEngine(Services& services, const QStringList& engines, qsizetype selected) {
    openAddress(services, QStringLiteral("http://") + selectedEntry(engines, selected) +
                              QStringLiteral(".com"));
}

void openFavourite(Services& services, const QStringList& favourites, qsizetype selected) {
    // A bare name gets "http://" from the address rule; one typed with its scheme keeps it.
    const QString entry = selectedEntry(favourites, selected);
    openAddress(services, entry.trimmed().isEmpty() ? QStringLiteral("http://") : entry);
}

void goToWebPage(Services& services, const QString& typed) {
    openAddress(services, typed);
}

void mail(Services& services, const QString& address) {
    // The address itself is not checked here. Only a failed shell start shows a message.
    if (!services.shellExecute(mailUrl(address))) {
        services.msgBox(noMailProgramMessage(address), Buttons::Ok, Icon::Exclamation, caption());
    }
}

QString clockText(const QDateTime& now) {
    return dateText(now.date()) + QStringLiteral("     ") + timeText(now.time());
}

FileDialogRequest pictureRequest(const Drive& drive) {
    return {QStringLiteral("Change picture"),
            drive.resolve(QStringLiteral("C:\\VORN\\Icons")) + QStringLiteral("/*.*"),
            QStringLiteral("All Files(*.*)")};
}

void pictureRefused(Services& services) {
    services.msgBox(QString(), Buttons::Ok, Icon::None,
                    QStringLiteral("Invalid selection- try again"));
}

void goOffline(Services& services, const Drive& drive, QString& offline) {
    // The box is tested twice. An empty box first opens the dialog, and only a non-blank result
    // starts anything, so Cancel runs nothing.
    if (offline.trimmed().isEmpty()) {
        chooseOffline(services, offline);
    }
    if (!offline.trimmed().isEmpty()) {
        services.startProgram(commandLineFor(drive, offline), WindowStyle::MaximizedFocus);
    }
}

void chooseOffline(Services& services, QString& offline) {
    // Cancel leaves offline as it was. A chosen file replaces it whole and unquoted, and
    // commandLineFor quotes it later.
    if (const std::optional<QString> chosen = services.openFileDialog(programRequest())) {
        offline = *chosen;
    }
}

void goToTabrix(Services& services, const Drive& drive) {
    // The warning is shown every time, even when tabrix is missing.
    services.msgBox(QStringLiteral("If the password is still BOLK82 - then you should change it"),
                    Buttons::Ok, Icon::Exclamation, QStringLiteral("Password"));
    const QString program = programInDrive(drive, QStringLiteral("c:\\vorn\\tabrix.exe"));
    // An empty lookup and a failed shell start both lead to the same not-installed message.
    if (program.isEmpty() || !services.shellExecute(program)) {
        services.msgBox(QStringLiteral(" Tabrix not installed - See System Administrator"),
                        Buttons::OkCancel, Icon::None, QStringLiteral("See System Adminiistrator"));
    }
}

InfoUse aboutWebrova() {
    return {QStringLiteral("C:\\VORN\\Text\\AboutWebrova.txt"), QStringLiteral("frmAboutWebrova"),
            QStringLiteral("txtAboutWebrova"), Icon::Information, QString()};
}

InfoUse faqs() {
    return {QStringLiteral("C:\\VORN\\Text\\FAQ.txt"), QStringLiteral("frmFAQ"),
            QStringLiteral("txtFAQ"), Icon::Information, QString()};
}

InfoUse vaultmere() {
    return {QStringLiteral("C:\\VORN\\Text\\Vaultmere.txt"), QStringLiteral("frmVaultmere"),
            QStringLiteral("txtVaultmere"), Icon::Information, QString()};
}

InfoUse analyzer() {
    return {QStringLiteral("C:\\VORN\\Text\\Analyzer.txt"), QStringLiteral("frmAnalyzer"),
            QStringLiteral("txtAnalyzer"), Icon::Information, QString()};
}

// Three of the four uses go to showInformation with a fresh empty text. The analyzer, picked out
// by its window name, is read here and shown in a message box under use.icon and use.title. Any
// status other than Read gives the no-file message and false.
bool showMenuText(Services& services, SequentialFiles& files, const Drive& drive,
                  const InfoUse& use) {
    if (use.window != QLatin1String("frmAnalyzer")) {
        QString text;  // each showing starts from an empty text box
        return showInformation(use, text, drive, files, services);
    }
    const InfoReading reading = readInformation(drive.resolve(use.path), files);
    if (reading.status != InfoReading::Read) {
        services.msgBox(QStringLiteral("No File - See system administrator"), Buttons::Ok,
                        Icon::None, QStringLiteral("File not found"));
        return false;
    }
    services.msgBox(reading.text, Buttons::Ok, use.icon, use.title);
    return true;
}

}  // namespace vorn::Navigator
