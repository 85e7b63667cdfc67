#include <QAction>
#include <QKeySequence>
#include <QListWidget>
#include <QPushButton>
#include <QShortcut>

#include "console/appearance_operations.h"
#include "console/command_bindings.h"
#include "console/console_window.h"

namespace vorn {

void bindAppearanceCommands(ConsoleWindow& w) {
    const auto showList = [&w] { w.lstGrid->show(); };
    QObject::connect(w.cmdFieldOps, &QPushButton::clicked, &w, showList);
    QObject::connect(w.Setup, &QAction::triggered, &w, showList);

    const auto choose = [&w](int item) {
        if (GridAppearance::chooseItem(w.session(), w.model(), item)) {
            w.lstGrid->hide();
        }
    };
    // A click runs the item even when it is already the current one; from the keyboard, Enter
    // runs the current item.
    QObject::connect(w.lstGrid, &QListWidget::itemClicked, &w,
                     [&w, choose](QListWidgetItem* item) { choose(w.lstGrid->row(item)); });
    for (const QKeySequence& key : {QKeySequence(Qt::Key_Return), QKeySequence(Qt::Key_Enter)}) {
        auto* shortcut = new QShortcut(key, w.lstGrid);
        shortcut->setContext(Qt::WidgetShortcut);
        QObject::connect(shortcut, &QShortcut::activated, &w,
                         [&w, choose] { choose(w.lstGrid->currentRow()); });
    }
}

}  // namespace vorn
