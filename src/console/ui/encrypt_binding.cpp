/*
 * Binds the Encrypt menu entry and the hidden encryption panel. The entry shows the panel. Each
 * option encrypts its cell, column, row or matrix as one undoable step named Encryption and then
 * closes the panel. Proceed only closes it.
 */
#include <QAction>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>

#include "console/encryption.h"
#include "console/ui/command_bindings.h"
#include "console/ui/console_window.h"
#include "console/ui/operation_binding.h"
#include "qt/commands.h"

namespace vorn {

namespace {

void showPanel(ConsoleWindow& w, bool shown) {
    for (QWidget* control : std::initializer_list<QWidget*>{w.frmEncrypt, w.optCell, w.optColumn,
                                                            w.OptRow, w.optMatrix, w.cmdProceed}) {
        control->setVisible(shown);
    }
    // Closing also clears the chosen option, so the next opening starts with none selected.
    if (!shown) {
        w.encryptFrame.unselectAll();
    }
}

}  // namespace

void bindEncryptCommands(ConsoleWindow& w) {
    onCommand(w.Encrypt, [&w] { showPanel(w, true); });
    // ENCRYPT only closes the panel: the options do the work.
    onCommand(w.cmdProceed, [&w] { showPanel(w, false); });
    const auto option = [&w](QRadioButton* control, void (*apply)(Session&, ConsoleModel&)) {
        w.encryptFrame.addCommand(control, [&w, apply] {
            // runOn with a name builds the undoable step, and the trailing () runs it at once.
            runOn(w, QStringLiteral("Encryption"), apply)();
            showPanel(w, false);
        });
    };
    option(w.optCell, Encryption::encryptCell);
    option(w.optColumn, Encryption::encryptColumn);
    option(w.OptRow, Encryption::encryptRow);
    option(w.optMatrix, Encryption::encryptMatrix);
}

}  // namespace vorn
