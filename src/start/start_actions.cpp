/*
 * Carries out the start screen's and the About box's commands on a Session. Each command shows or
 * unloads windows through session.windows, sets the workspace's TypingBlocked flag where a matrix
 * or the input source takes over, or passes to the information and system information routines.
 */
#include "start/start_actions.h"

#include "workspace/drive.h"
#include "workspace/info_text.h"
#include "workspace/matrix_start.h"
#include "workspace/sequential_files.h"
#include "workspace/services.h"
#include "workspace/system_information.h"
#include "workspace/tabrix_session.h"
#include "workspace/workspace.h"

namespace vorn {

namespace {

void showInfo(Session& session, const InfoUse& use) {
    showInformation(use, session.infoWindows.textBox(use.window), session.drive, session.files,
                    session.services);
}

}  // namespace

QString versionText() {
    // The three parts come from the build's version macros; for example 2, 0 and 5 give "Version
    // 2.0.5".
    return QStringLiteral("Version %1.%2.%3")
        .arg(VORN_VERSION_MAJOR)
        .arg(VORN_VERSION_MINOR)
        .arg(VORN_VERSION_PATCH);
}

namespace StartActions {

void createNewDatabase(Session& session) {
    session.windows.unloadStartScreen();
    session.windows.unloadInputSource();
    startEmptyMatrix(session);
    session.ws.TypingBlocked = true;
}

void loadExistingDatabase(Session& session) {
    // Shown before the start screen is unloaded, so a window stays on screen throughout.
    session.windows.showInputSource();
    session.ws.TypingBlocked = true;
    session.windows.unloadStartScreen();
}

void exitProgram(Session& session) {
    // Files are closed, or abandoned when closing fails, before the program quits.
    session.files.closeAllOrAbandon();
    session.windows.quit();
}

void closeBoxExit(Session& session) {
    // Without a loaded console there is no matrix to lose, so the program ends at once. Answering
    // No keeps it running.
    if (session.windows.isConsoleLoaded() &&
        session.services.msgBox(
            QStringLiteral("End Tabrix? A matrix not saved with SaveFile is lost."), Buttons::YesNo,
            Icon::Question, QStringLiteral("Exit Tabrix")) != kYes) {
        return;
    }
    exitProgram(session);
}

void whatIsTabrix(Session& session) {
    showInfo(session, InfoUses::tabrixInfo());
}

void disclaimer(Session& session) {
    showInfo(session, InfoUses::disclaimer());
}

void help(Session& session) {
    session.windows.showHelp();
}

void about(Session& session) {
    session.windows.unloadStartScreen();
    session.windows.showAbout();
}

void aboutOk(Session& session) {
    session.windows.showStartScreen();
}

void systemInformation(Session& session) {
    startSystemInformation(session.services, session.drive);
}

}  // namespace StartActions
}  // namespace vorn
