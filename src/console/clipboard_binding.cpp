/*
 * Registers the clipboard options with the console window's frames.
 */
#include "console/command_bindings.h"
#include "console/console_window.h"

namespace vorn {

void bindClipboardCommands(ConsoleWindow& w) {
    // Row and column cut, copy and paste options go to the edit frame.
    for (QRadioButton* option : {w.optCut_Row, w.optPasteMarkedRow, w.optPasteMarkedColumn,
                                 w.optCutMarkedColumn, w.optCopyMarkedColumn, w.optCopyMarkedRow}) {
        w.editFrame.addCommand(option);
    }
    // Selection options go to the selection frame.
    for (QRadioButton* option : {w.optUnsel, w.optCutSel, w.optCopySel, w.optPasteSel}) {
        w.selectionFrame.addCommand(option);
    }
}

}  // namespace vorn
