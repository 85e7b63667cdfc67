/*
 * Hooks the console window's clearing commands to ClearingOperations. Each edit-frame option is
 * registered with a handler that runs the matching command on the window's session and console
 * model. The ID button is connected directly to AutoID Records.
 */
#include <QPushButton>

#include "console/clearing_operations.h"
#include "console/command_bindings.h"
#include "console/console_window.h"

namespace vorn {

void bindClearingCommands(ConsoleWindow& w) {
    // The handlers capture the session and the model by reference, so both must live as long as
    // the commands stay registered.
    Session& session = w.session();
    ConsoleModel& console = w.model();
    w.editFrame.addCommand(w.optClearRow, [&session, &console] {
        ClearingOperations::clearMarkedRow(session, console);
    });
    w.editFrame.addCommand(w.optClearColumn, [&session, &console] {
        ClearingOperations::clearMarkedColumn(session, console);
    });
    // Clear the Cell needs only the model, because it neither reads nor warns about the mark.
    w.editFrame.addCommand(w.optClearCell, [&console] { ClearingOperations::clearCell(console); });
    w.editFrame.addCommand(
        w.optClr, [&session, &console] { ClearingOperations::clearMatrix(session, console); });
    w.editFrame.addCommand(w.optCompact, [&session, &console] {
        ClearingOperations::compactMatrix(session, console);
    });
    // The window is the connection's context object, so the connection ends when the window is
    // destroyed.
    QObject::connect(w.cmdID, &QPushButton::clicked, &w,
                     [&session, &console] { ClearingOperations::autoIdRecords(session, console); });
}

}  // namespace vorn
