/*
 * Adds the four Encrypt options, cell, column, row and matrix, to the Encrypt frame's commands.
 */
#include "console/command_bindings.h"
#include "console/console_window.h"

namespace vorn {

void bindEncryptCommands(ConsoleWindow& w) {
    for (QRadioButton* option : {w.optCell, w.optColumn, w.OptRow, w.optMatrix}) {
        w.encryptFrame.addCommand(option);
    }
}

}  // namespace vorn
