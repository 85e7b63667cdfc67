/*
 * Binds the console's clearing commands: five option buttons of the edit frame and the AutoID
 * Records button each run one ClearingOperations handler, passing a caption along with it.
 */
#include <QPushButton>

#include "console/clearing_operations.h"
#include "console/ui/command_bindings.h"
#include "console/ui/console_window.h"
#include "console/ui/operation_binding.h"
#include "qt/commands.h"

namespace vorn {

void bindClearingCommands(ConsoleWindow& w) {
    using namespace ClearingOperations;
    w.editFrame.addCommand(w.optClearRow, runOn(w, QStringLiteral("Clear Record"), clearMarkedRow));
    w.editFrame.addCommand(w.optClearColumn,
                           runOn(w, QStringLiteral("Clear Field"), clearMarkedColumn));
    // Clear Cell uses undoable with a lambda instead of runOn; the lambda keeps a reference to the
    // console model, so the model must outlive this command.
    ConsoleModel& console = w.model();
    w.editFrame.addCommand(w.optClearCell, undoable(w, QStringLiteral("Clear Cell"),
                                                    [&console] { clearCell(console); }));
    w.editFrame.addCommand(w.optClr, runOn(w, QStringLiteral("Clear the Matrix"), clearMatrix));
    w.editFrame.addCommand(w.optCompact, runOn(w, QStringLiteral("Compact"), compactMatrix));
    onCommand(w.cmdID, runOn(w, QStringLiteral("Record Numbers"), autoIdRecords));
}

}  // namespace vorn
