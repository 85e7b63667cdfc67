#include <QPushButton>

#include "console/clearing_operations.h"
#include "console/ui/command_bindings.h"
#include "console/ui/console_window.h"
#include "qt/commands.h"

namespace vorn {

void bindClearingCommands(ConsoleWindow& w) {
    Session& session = w.session();
    ConsoleModel& console = w.model();
    w.editFrame.addCommand(w.optClearRow, [&session, &console] {
        ClearingOperations::clearMarkedRow(session, console);
    });
    w.editFrame.addCommand(w.optClearColumn, [&session, &console] {
        ClearingOperations::clearMarkedColumn(session, console);
    });
    w.editFrame.addCommand(w.optClearCell, [&console] { ClearingOperations::clearCell(console); });
    w.editFrame.addCommand(
        w.optClr, [&session, &console] { ClearingOperations::clearMatrix(session, console); });
    w.editFrame.addCommand(w.optCompact, [&session, &console] {
        ClearingOperations::compactMatrix(session, console);
    });
    onCommand(w.cmdID,
              [&session, &console] { ClearingOperations::autoIdRecords(session, console); });
}

}  // namespace vorn
