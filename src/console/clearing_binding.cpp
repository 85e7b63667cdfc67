#include "console/command_bindings.h"
#include "console/console_window.h"

namespace vorn {

void bindClearingCommands(ConsoleWindow& w) {
    for (QRadioButton* option :
         {w.optClearRow, w.optClearColumn, w.optClearCell, w.optClr, w.optCompact}) {
        w.editFrame.addCommand(option);
    }
}

}  // namespace vorn
