#include <QAction>
#include <QPushButton>

#include "console/ui/command_bindings.h"
#include "console/ui/console_window.h"
#include "console/ui/operation_binding.h"
#include "present/record_presentation.h"
#include "qt/commands.h"

namespace vorn {

// The menu entry and the hidden button run the same SHOW command.
void bindPresentCommands(ConsoleWindow& w) {
    const auto show = runOn(w, presentMarkedRecord);
    onCommand(w.cmdPresent, show);
    onCommand(w.mnuShow, show);
}

}  // namespace vorn
