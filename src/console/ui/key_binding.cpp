#include <QKeySequence>
#include <QPushButton>
#include <QShortcut>
#include <functional>

#include "console/cell_editing.h"
#include "console/ui/command_bindings.h"
#include "console/ui/console_window.h"
#include "workspace/console_model.h"
#include "workspace/history.h"
#include "workspace/tabrix_session.h"
#include "workspace/workspace.h"

namespace vorn {

namespace {

void onKeys(ConsoleWindow& window, const QKeySequence& keys, std::function<void()> run) {
    auto* shortcut = new QShortcut(keys, &window);
    shortcut->setContext(Qt::WindowShortcut);
    QObject::connect(shortcut, &QShortcut::activated, &window, std::move(run));
}

}  // namespace

void bindConsoleKeys(ConsoleWindow& w) {
    // The keys people know from every editor run the console's own commands, as their controls
    // would: Find and SaveFile ask what the mouse path asks.
    onKeys(w, QKeySequence::Find, [&w] { w.mnuFind->trigger(); });
    onKeys(w, QKeySequence::Save, [&w] { w.cmdContinue->click(); });
    onKeys(w, QKeySequence::HelpContents, [&w] { w.session().windows.showHelp(); });

    // Undo and redo of the matrix's edits; the cell being typed into is one of them.
    const auto step = [&w](bool back) {
        w.cellEditing().finishEntry();
        History& history = w.session().ws.history;
        if (back) {
            history.undo(w.session().ws, w.model());
        } else {
            history.redo(w.session().ws, w.model());
        }
        w.refreshIdentifierLists();
        w.model().CCost.setFocus();
    };
    onKeys(w, QKeySequence::Undo, [step] { step(true); });
    onKeys(w, QKeySequence(Qt::CTRL | Qt::Key_Y), [step] { step(false); });
    onKeys(w, QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), [step] { step(false); });
}

}  // namespace vorn
