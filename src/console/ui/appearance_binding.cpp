#include <QAction>
#include <QListWidget>
#include <QPushButton>

#include "console/appearance_operations.h"
#include "console/ui/command_bindings.h"
#include "console/ui/console_window.h"
#include "qt/commands.h"

namespace vorn {

void bindAppearanceCommands(ConsoleWindow& w) {
    const auto showList = [&w] { w.lstGrid->show(); };
    onCommand(w.cmdFieldOps, showList);
    onCommand(w.Setup, showList);

    const auto choose = [&w](int item) {
        if (GridAppearance::chooseItem(w.session(), w.model(), item)) {
            w.lstGrid->hide();
        }
    };
    // A click runs the item even when it is already the current one.
    onItemChosen(w.lstGrid, choose);
}

}  // namespace vorn
