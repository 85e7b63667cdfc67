/*
 * Connects the print controls. The Print Form button prints the form through the session's
 * services, and the snapshot button and the Snapshot menu entry share one handler that prints a
 * snapshot of the session.
 */
#include <QAction>
#include <QPushButton>

#include "console/command_bindings.h"
#include "console/console_window.h"
#include "present/printing.h"
#include "workspace/tabrix_session.h"

namespace vorn {

void bindPrintCommands(ConsoleWindow& w) {
    QObject::connect(w.cmdPrintF, &QPushButton::clicked, &w,
                     [&w] { printForm(w, w.session().services); });
    const auto snapshot = [&w] { printSnapshot(w.session()); };
    QObject::connect(w.cmdPrintGrid, &QPushButton::clicked, &w, snapshot);
    QObject::connect(w.mnuSnapshot, &QAction::triggered, &w, snapshot);
}

}  // namespace vorn
