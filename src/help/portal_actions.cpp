/*
 * Runs the portal window's buttons. Each action checks the typed text and turns it into something
 * to launch, using webAddress, mailUrl or programInDrive. It then passes that to
 * services.shellExecute. Problems are shown through msgBox with the title "Internet_Portal".
 * exitToSpreadsheet acts only when the console is loaded.
 */
#include "help/portal_actions.h"

#include "workspace/console_model.h"
#include "workspace/launchers.h"
#include "workspace/services.h"
#include "workspace/tabrix_session.h"
#include "workspace/web_addresses.h"

namespace vorn::PortalActions {

QString defaultWebPage() {
    return QStringLiteral("https://www.wikipedia.org/");
}

QString defaultMailText() {
    return QStringLiteral("e-maill address");
}

QString tabrixProgramPath() {
    return QStringLiteral("C:\\VORN\\Tabrix.exe");
}

void goToWebPage(Session& session, const QString& typed) {
    // Text that is blank or only spaces does nothing and shows no message.
    if (typed.trimmed().isEmpty()) {
        return;
    }
    const QString address = webAddress(typed);
    // An empty result from webAddress means the text is not a web address.
    if (address.isEmpty()) {
        session.services.msgBox(notWebAddressMessage(typed), Buttons::Ok, Icon::Exclamation,
                                QStringLiteral("Internet_Portal"));
        return;
    }
    // When shellExecute returns false, the message names the address that could not be opened.
    if (!session.services.shellExecute(address)) {
        session.services.msgBox(noBrowserMessage(address), Buttons::Ok, Icon::Exclamation,
                                QStringLiteral("Internet_Portal"));
    }
}

void mail(Session& session, const QString& address) {
    // Unlike the other actions, this one does not check for a blank address; it passes on whatever
    // was typed.
    if (!session.services.shellExecute(mailUrl(address))) {
        session.services.msgBox(noMailProgramMessage(address), Buttons::Ok, Icon::Exclamation,
                                QStringLiteral("Internet_Portal"));
    }
}

void goToTabrix(Session& session, const QString& programPath) {
    if (programPath.trimmed().isEmpty()) {
        return;
    }
    // The path is resolved against the session's drive; an empty result means it is not a program
    // there.
    const QString program = programInDrive(session.drive, programPath);
    if (program.isEmpty()) {
        session.services.msgBox(
            QStringLiteral("%1 is not a program. Type the path of a program, such as %2.")
                .arg(programPath.trimmed(), tabrixProgramPath()),
            Buttons::Ok, Icon::Exclamation, QStringLiteral("Internet_Portal"));
        return;
    }
    // The result of shellExecute is not checked here, so no message follows if the start fails.
    session.services.shellExecute(program);
}

void exitToSpreadsheet(Session& session) {
    // Only a console that is already loaded is brought forward; otherwise the call does nothing.
    if (!session.windows.isConsoleLoaded()) {
        return;
    }
    session.windows.showConsole();
    // Once the console is shown, focus goes to its CCost grid.
    session.windows.loadConsole().CCost.setFocus();
}

}  // namespace vorn::PortalActions
