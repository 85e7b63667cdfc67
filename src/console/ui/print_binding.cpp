/*
 * Binds the print commands. cmdPrintF prints the form through the session's services, while the
 * hidden grid button and the Snapshot menu entry share one snapshot print.
 */
#include <QAction>
#include <QPushButton>

#include "console/ui/command_bindings.h"
#include "console/ui/console_window.h"
#include "present/ui/printing.h"
#include "qt/commands.h"
#include "workspace/tabrix_session.h"

namespace vorn {

void bindPrintCommands(ConsoleWindow& w) {
    onCommand(w.cmdPrintF, [&w] { printForm(w, w.session().services); });
    const auto snapshot = [&w] { printSnapshot(w.session()); };
    onCommand(w.cmdPrintGrid, snapshot);
    onCommand(w.mnuSnapshot, snapshot);
}

}  // namespace vorn
