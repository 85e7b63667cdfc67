/*
 * Registers the sort frame's exit option as one of its commands.
 */
#include "console/command_bindings.h"
#include "console/console_window.h"

namespace vorn {

void bindSortCommands(ConsoleWindow& w) {
    w.sortFrame.addCommand(w.optExitSort);
}

}  // namespace vorn
