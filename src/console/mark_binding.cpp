/*
 * Registers the mark frame's options: Set Mark through addStaying, and the other eight mark
 * options through addCommand.
 */
#include "console/command_bindings.h"
#include "console/console_window.h"

namespace vorn {

void bindMarkCommands(ConsoleWindow& w) {
    w.markFrame.addStaying(w.optSetMrk);
    for (QRadioButton* option :
         {w.optShowMark, w.optRemoveMrk, w.optAddRowAfterMark, w.optAddRowBeforeMark,
          w.optAddColumnLeftMark, w.optAddColumnRightMark, w.optDeleteMarkedRow,
          w.optDeleteMarkedColumn}) {
        w.markFrame.addCommand(option);
    }
}

}  // namespace vorn
