#include "present/ui/printing.h"

#include <QImage>
#include <QPixmap>
#include <QWidget>
#include <exception>

#include "workspace/printer.h"
#include "workspace/services.h"
#include "workspace/tabrix_session.h"

namespace vorn {

namespace {

enum class SnapshotOutcome { Shown, SetupCancelled, Failed };

SnapshotOutcome trySnapshot(Session& session) {
    if (!session.services.printerSetupDialog(QStringLiteral("Set-Up Printer"))) {
        return SnapshotOutcome::SetupCancelled;
    }
    const BusyPointer busy(session.services);
    try {
        // The print window takes its copy of the matrix when it is made, so a snapshot always
        // starts from a fresh one.
        session.windows.unloadPrintWindow();
        session.windows.showPrintWindow();
        session.windows.setConsoleVisible(false);
        return SnapshotOutcome::Shown;
    } catch (const std::exception&) {
        // Whatever went wrong, the user is left with the console, not with no window at all.
        session.windows.unloadPrintWindow();
        session.windows.setConsoleVisible(true);
        return SnapshotOutcome::Failed;
    }
}

}  // namespace

void printForm(QWidget& window, Services& services) {
    Printer& printer = services.printer();
    try {
        const QImage picture = window.grab().toImage();
        if (picture.isNull()) {
            throw ServiceError("the window has no picture");
        }
        printer.printPicture(picture);
        finishDocument(services);
    } catch (const ServiceError&) {
        printer.abortDocument();
        services.msgBox(QStringLiteral("The form could not be printed"), Buttons::Ok, Icon::None,
                        QString());
    }
}

void printSnapshot(Session& session) {
    // One more try after a failure; a second failure is reported and then given up.
    for (int attempt = 1; attempt <= 2; ++attempt) {
        const SnapshotOutcome outcome = trySnapshot(session);
        if (outcome == SnapshotOutcome::Shown) {
            return;
        }
        const int answer = session.services.msgBox(
            QStringLiteral(" Problem with the Printer - Fix and retry"), Buttons::AbortRetryIgnore,
            Icon::Question, QStringLiteral("Printer Problem"));
        if (answer == kAbort) {
            session.windows.quit();
            return;
        }
        if (outcome == SnapshotOutcome::SetupCancelled) {
            return;
        }
    }
}

}  // namespace vorn
