#include <QKeySequence>
#include <QPushButton>
#include <QShortcut>
#include <functional>

#include "console/ui/command_bindings.h"
#include "console/ui/console_window.h"
#include "workspace/tabrix_session.h"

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
}

}  // namespace vorn
