#include "console/command_bindings.h"
#include "console/console_window.h"

namespace vorn {

void bindPrintCommands(ConsoleWindow&) {}

}  // namespace vorn
