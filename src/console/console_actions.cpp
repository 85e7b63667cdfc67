/*
 * Carries out the console's Home, Exit and SaveFile commands and the right-click arming of mark
 * placement, through the session's files, windows, services and workspace.
 */
#include "console/console_actions.h"

#include "workspace/input_codes.h"
#include "workspace/sequential_files.h"
#include "workspace/services.h"
#include "workspace/tabrix_session.h"
#include "workspace/workspace.h"

namespace vorn::ConsoleActions {

void home(Session& session) {
    // Files are closed before the console is unloaded, because after the unload nothing here may
    // touch the console.
    session.files.closeAllOrAbandon();
    // The console window may be gone after this; nothing below may touch it.
    session.windows.unloadConsole();
    session.windows.showInputSource();
    session.windows.resetKeyboardWizard();
}

void exit(Session& session) {
    session.files.closeAllOrAbandon();
    session.windows.quit();
}

void saveFile(Session& session) {
    const int answer =
        session.services.msgBox(QStringLiteral("Press Yes to accept and store data,"),
                                Buttons::YesNo, Icon::Question, QStringLiteral("Continue"));
    // Any other answer leaves everything as it was.
    if (answer == kYes) {
        session.windows.showSaveWindow();
    }
}

void backgroundMouseDown(Session& session, int button) {
    // A press of any other button leaves MarkRequest as it is.
    if (button == MouseButton::kRight) {
        session.ws.MarkRequest = true;
    }
}

void gridDoubleClick(Session& session) {
    session.ws.MarkRequest = false;
}

}  // namespace vorn::ConsoleActions
