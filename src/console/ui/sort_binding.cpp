/*
 * Binds the sort panel's commands to SortOperations through the console's shared SortPanelView.
 * Opening, choosing an order, sorting on a chosen field and exiting each change the panel state
 * and then redraw the controls from it.
 */
#include <QAction>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

#include "console/sort_operations.h"
#include "console/ui/command_bindings.h"
#include "console/ui/console_window.h"
#include "console/ui/operation_binding.h"
#include "console/ui/sort_panel_view.h"
#include "qt/commands.h"

namespace vorn {

void bindSortCommands(ConsoleWindow& w) {
    SortPanelView& view = w.sortPanel();
    const auto open = [&w, &view] {
        SortOperations::open(w.model(), view.panel());
        view.showAll();
    };
    onCommand(w.cmdSort, open);
    onCommand(w.SORT, open);

    // An order is chosen by a click, the keyboard or assistive technology alike: all of them
    // select the option, which the view then shows quietly.
    const auto onChosen = [&view](QRadioButton* option, void (*choose)(SortPanel&)) {
        // Only the option being selected acts; the toggle that turns the other option off is
        // ignored.
        QObject::connect(option, &QRadioButton::toggled, option, [&view, choose](bool selected) {
            if (selected) {
                choose(view.panel());
                view.showOrder();
            }
        });
    };
    onChosen(w.optAscending, SortOperations::chooseAscending);
    onChosen(w.optDescending, SortOperations::chooseDescending);

    const auto sortOn = [&w, &view](int item) {
        // The sort is one undoable step named Sort. The preview callback lets the operation redraw
        // lstSorted while it runs, and showAll afterward puts the final state on every control.
        undoable(w, QStringLiteral("Sort"), [&w, &view, item] {
            SortOperations::sortOnField(w.session(), w.model(), view.panel(), item,
                                        [&view] { view.showPreview(); });
        })();
        view.showAll();
    };
    onItemChosen(w.LstSort, sortOn);

    w.sortFrame.addCommand(w.optExitSort, [&w, &view] {
        SortOperations::exitSort(w.model(), view.panel());
        view.showAll();
    });
}

}  // namespace vorn
