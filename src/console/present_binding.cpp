#include "console/command_bindings.h"
#include "console/console_window.h"

namespace vorn {

void bindPresentCommands(ConsoleWindow&) {}

}  // namespace vorn
