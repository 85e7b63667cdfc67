/*
 * Connects the console window's toolbar, the menu entries VBA, Compute and Webrova, the button
 * cmdVBA and the list Functions to ToolbarActions. Toolbar actions are told apart by the string
 * stored in each QAction's data. The openers map is built once, when the bindings are made, and is
 * kept inside the slot.
 */
#include <QAction>
#include <QListWidget>
#include <QPushButton>
#include <QToolBar>

#include "console/command_bindings.h"
#include "console/console_window.h"
#include "console/enter_key.h"
#include "console/toolbar_actions.h"

namespace vorn {

namespace {

void chooseFunction(ConsoleWindow& w, int index) {
    // The list is hidden only when functionsClick returns false, which is the Xit item.
    if (!ToolbarActions::functionsClick(w.session(), w.model(), index)) {
        w.Functions->hide();
    }
}

// The analysis windows the toolbar opens, by key. Each window adds its opener here when it
// joins the program; until then its button does nothing.
ToolbarActions::ToolOpeners analysisWindows(ConsoleWindow&) {
    // With an empty map, every toolbar key except "Save" does nothing.
    return {};
}

}  // namespace

void bindToolbarAndMenuCommands(ConsoleWindow& w) {
    QObject::connect(w.tblNew, &QToolBar::actionTriggered, &w,
                     [&w, openers = analysisWindows(w)](QAction* action) {
                         ToolbarActions::toolbarClick(w.session(), w.model(),
                                                      action->data().toString(), openers);
                     });

    const auto shellOut = [&w] { ToolbarActions::shellOut(w.session(), w.model()); };
    QObject::connect(w.cmdVBA, &QPushButton::clicked, &w, shellOut);
    QObject::connect(w.mnuVBA, &QAction::triggered, &w, shellOut);
    // Compute only shows the list; hiding it is left to chooseFunction.
    QObject::connect(w.mnuCompute, &QAction::triggered, w.Functions, &QWidget::show);
    QObject::connect(w.Webrova, &QAction::triggered, &w,
                     [&w] { ToolbarActions::openPortal(w.session()); });

    QObject::connect(w.Functions, &QListWidget::itemClicked, &w,
                     [&w](QListWidgetItem* item) { chooseFunction(w, w.Functions->row(item)); });
    // Enter uses the current row, while a click uses the clicked item's row; both go through
    // chooseFunction.
    onEnterKey(w.Functions, [&w] { chooseFunction(w, w.Functions->currentRow()); });
}

}  // namespace vorn
