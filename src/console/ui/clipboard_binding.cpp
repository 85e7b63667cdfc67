/*
 * Binds the clipboard commands: record and field cut, copy and paste in the edit frame, the
 * selection commands in the selection frame, and the grid's mouse press and release. Copy and
 * unselect go through runOn without a caption, while each cut and paste command is given one.
 */
#include <QRadioButton>

#include "console/clipboard_operations.h"
#include "console/ui/command_bindings.h"
#include "console/ui/console_window.h"
#include "console/ui/operation_binding.h"
#include "workspace/console_model.h"

namespace vorn {

void bindClipboardCommands(ConsoleWindow& w) {
    using namespace ClipboardOperations;
    w.editFrame.addCommand(w.optCopyMarkedRow, runOn(w, copyRecord));
    w.editFrame.addCommand(w.optCut_Row, runOn(w, QStringLiteral("Cut Record"), cutRecord));
    w.editFrame.addCommand(w.optPasteMarkedRow,
                           runOn(w, QStringLiteral("Paste Record"), pasteRecord));
    w.editFrame.addCommand(w.optCopyMarkedColumn, runOn(w, copyField));
    w.editFrame.addCommand(w.optCutMarkedColumn, runOn(w, QStringLiteral("Cut Field"), cutField));
    w.editFrame.addCommand(w.optPasteMarkedColumn,
                           runOn(w, QStringLiteral("Paste Field"), pasteField));

    w.selectionFrame.addCommand(w.optCopySel, runOn(w, copySelection));
    w.selectionFrame.addCommand(w.optCutSel,
                                runOn(w, QStringLiteral("Cut Selection"), cutSelection));
    w.selectionFrame.addCommand(w.optUnsel, runOn(w, unselect));
    w.selectionFrame.addCommand(w.optPasteSel,
                                runOn(w, QStringLiteral("Paste Selection"), pasteSelection));

    // The mouse signals come from the model's grid, not from the view; w is the context, so both
    // connections end with the window, and each call reads w.session() and w.model() when the
    // event fires.
    FlexGrid& grid = w.model().CCost;
    QObject::connect(&grid, &FlexGrid::mouseDown, &w,
                     [&w] { ClipboardOperations::gridMouseDown(w.session(), w.model()); });
    QObject::connect(&grid, &FlexGrid::mouseUp, &w,
                     [&w] { ClipboardOperations::gridMouseUp(w.session(), w.model()); });
}

}  // namespace vorn
