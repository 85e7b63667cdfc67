#include <QAction>
#include <QKeyEvent>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

#include "console/sort_operations.h"
#include "console/ui/command_bindings.h"
#include "console/ui/console_window.h"
#include "console/ui/sort_panel_view.h"

namespace vorn {

namespace {

// Return on the field list chooses the current field, as a click on it does, so the sort can
// be driven from the keyboard.
class ReturnChoosesItem : public QObject {
public:
    ReturnChoosesItem(QListWidget* list, std::function<void(int)> choose)
        : QObject(list), choose_(std::move(choose)) {
        list->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress) {
            return false;
        }
        const int key = static_cast<QKeyEvent*>(event)->key();
        const int row = static_cast<QListWidget*>(watched)->currentRow();
        if ((key != Qt::Key_Return && key != Qt::Key_Enter) || row < 0) {
            return false;
        }
        choose_(row);
        return true;
    }

private:
    std::function<void(int)> choose_;
};

}  // namespace

void bindSortCommands(ConsoleWindow& w) {
    SortPanelView& view = SortPanelView::of(w);
    const auto open = [&w, &view] {
        SortOperations::open(w.model(), view.panel());
        view.showAll();
    };
    QObject::connect(w.cmdSort, &QPushButton::clicked, &w, open);
    QObject::connect(w.SORT, &QAction::triggered, &w, open);

    QObject::connect(w.optAscending, &QRadioButton::clicked, &w, [&view] {
        SortOperations::chooseAscending(view.panel());
        view.showOrder();
    });
    QObject::connect(w.optDescending, &QRadioButton::clicked, &w, [&view] {
        SortOperations::chooseDescending(view.panel());
        view.showOrder();
    });

    const auto sortOn = [&w, &view](int item) {
        SortOperations::sortOnField(w.session(), w.model(), view.panel(), item,
                                    [&view] { view.showPreview(); });
        view.showAll();
    };
    QObject::connect(w.LstSort, &QListWidget::itemClicked, &w,
                     [&w, sortOn](QListWidgetItem* item) { sortOn(w.LstSort->row(item)); });
    new ReturnChoosesItem(w.LstSort, sortOn);

    w.sortFrame.addCommand(w.optExitSort, [&w, &view] {
        SortOperations::exitSort(w.model(), view.panel());
        view.showAll();
    });
}

}  // namespace vorn
