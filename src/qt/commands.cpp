#include "qt/commands.h"

#include <QAbstractButton>
#include <QAction>
#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>
#include <QSignalBlocker>

#include "qt/enter_key.h"

namespace vorn {

void onCommand(QAbstractButton* button, std::function<void()> action) {
    QObject::connect(button, &QAbstractButton::clicked, button,
                     [action = std::move(action)] { action(); });
}

void onCommand(QAction* entry, std::function<void()> action) {
    QObject::connect(entry, &QAction::triggered, entry, [action = std::move(action)] { action(); });
}

void onTick(QCheckBox* box, std::function<void(bool)> action) {
    QObject::connect(box, &QCheckBox::toggled, box, std::move(action));
}

void onItemChosen(QListWidget* list, std::function<void(int)> choose) {
    QObject::connect(list, &QListWidget::itemClicked, list,
                     [list, choose](QListWidgetItem* item) { choose(list->row(item)); });
    // Assistive technology's one action on a list item selects it without a click and without
    // making it current, which a click and the arrow keys always do: that is how its choice is
    // told apart. It then becomes current, as a click would have made it.
    QObject::connect(list, &QListWidget::itemSelectionChanged, list, [list, choose] {
        const QList<QListWidgetItem*> selected = list->selectedItems();
        if (selected.size() != 1 || selected.first() == list->currentItem()) {
            return;
        }
        const int row = list->row(selected.first());
        {
            const QSignalBlocker quiet(list);
            list->setCurrentRow(row);
        }
        choose(row);
    });
    onEnterKey(list, [list, choose] {
        if (list->currentRow() >= 0) {
            // Tabbing into a list makes an item current without selecting it; the one chosen
            // is the one selected from now on, as a click would have made it.
            list->currentItem()->setSelected(true);
            choose(list->currentRow());
        }
    });
}

void onTextChanged(QLineEdit* box, std::function<void(const QString&)> action) {
    QObject::connect(box, &QLineEdit::textChanged, box, std::move(action));
}

void setCheckedQuietly(QAbstractButton* button, bool checked) {
    const QSignalBlocker quiet(button);
    button->setChecked(checked);
}

void setTextQuietly(QLineEdit* box, const QString& text) {
    if (box->text() == text) {
        return;
    }
    const QSignalBlocker quiet(box);
    box->setText(text);
}

}  // namespace vorn
