/*
 * Binds the toolbar, the compute list and the remaining menu entries to ToolbarActions. A toolbar
 * click passes the action's data string as a key, together with the table of analysis-window
 * openers built when the binding is made. The VBA button and menu entry share one shell-out.
 * Compute shows the Functions list, and choosing a function hides that list when the operation
 * returns false.
 */
#include <QAction>
#include <QListWidget>
#include <QPushButton>
#include <QToolBar>

#include "console/toolbar_actions.h"
#include "console/ui/command_bindings.h"
#include "console/ui/console_window.h"
#include "qt/commands.h"
#include "workspace/tabrix_session.h"

namespace vorn {

namespace {

void chooseFunction(ConsoleWindow& w, int index) {
    // A false result from functionsClick hides the list; a true one leaves it shown.
    if (!ToolbarActions::functionsClick(w.session(), w.model(), index)) {
        w.Functions->hide();
    }
}

// The analysis windows the toolbar opens, by key. Each window adds its opener here when it
// joins the program; until then its button does nothing.
ToolbarActions::ToolOpeners analysisWindows(ConsoleWindow& w) {
    using Preparation = ToolbarActions::ToolPreparation;
    // Each opener captures the session's windows by reference and passes on only the parts of the
    // preparation its window takes; for example, Save3 ignores it entirely.
    TabrixWindows& windows = w.session().windows;
    return {
        {QStringLiteral("Save1"),
         [&windows](const Preparation& p) { windows.showRandomSets(p.rows, p.cols); }},
        {QStringLiteral("Save2"),
         [&windows](const Preparation& p) { windows.showPrimeSets(p.rows, p.cols); }},
        {QStringLiteral("Save3"), [&windows](const Preparation&) { windows.showPassKey(); }},
        {QStringLiteral("Save4"),
         [&windows](const Preparation& p) { windows.showMerlin(p.fieldIds, p.rows, p.cols); }},
        {QStringLiteral("Save8"),
         [&windows](const Preparation& p) { windows.showCashFlow(p.fieldIds); }},
        {QStringLiteral("Save10"),
         [&windows](const Preparation& p) { windows.showSummaryStatistics(p.fieldIds); }},
        {QStringLiteral("Save5"),
         [&windows](const Preparation& p) { windows.showTTests(p.fieldIds); }},
        {QStringLiteral("Save6"),
         [&windows](const Preparation& p) { windows.showAnova(p.fieldIds); }},
        {QStringLiteral("Save7"),
         [&windows](const Preparation& p) { windows.showCorrelation(p.fieldIds); }},
    };
}

}  // namespace

void bindToolbarAndMenuCommands(ConsoleWindow& w) {
    QObject::connect(w.tblNew, &QToolBar::actionTriggered, &w,
                     [&w, openers = analysisWindows(w)](QAction* action) {
                         ToolbarActions::toolbarClick(w.session(), w.model(),
                                                      action->data().toString(), openers);
                     });

    const auto shellOut = [&w] { ToolbarActions::shellOut(w.session(), w.model()); };
    onCommand(w.cmdVBA, shellOut);
    onCommand(w.mnuVBA, shellOut);
    onCommand(w.mnuCompute, [&w] { w.Functions->show(); });
    onCommand(w.Webrova, [&w] { ToolbarActions::openPortal(w.session()); });

    onItemChosen(w.Functions, [&w](int row) { chooseFunction(w, row); });
}

}  // namespace vorn
