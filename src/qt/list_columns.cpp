/*
 * Gives list boxes a column layout, keyboard selection and activation. makeMultiColumn attaches
 * two event-filter objects parented to the list, so they live and die with it. ColumnWidth
 * recomputes the item grid on resize or font change, and SelectBeforeMoving intercepts the first
 * navigation key while nothing is selected. The other functions fill, read and activate a list
 * without depending on that layout.
 */
#include "qt/list_columns.h"

#include <QEvent>
#include <QKeyEvent>
#include <QListWidget>
#include <QScrollBar>
#include <algorithm>

#include "qt/enter_key.h"

namespace vorn {

namespace {

// Keeps the column width at a share of the visible width whenever the list is resized.
class ColumnWidth : public QObject {
public:
    ColumnWidth(QListWidget* list, int columns) : QObject(list), list_(list), columns_(columns) {}

    void apply() {
        // The visible width is shared among the columns, never less than 40 pixels: a 500-pixel
        // viewport with 3 columns gives cells 166 wide. The row height is the font's line height
        // plus 6.
        const int width = std::max(40, list_->viewport()->width() / columns_);
        const int height = list_->fontMetrics().height() + 6;
        // Comparing first skips a needless relayout when neither size nor font changed.
        if (list_->gridSize() != QSize(width, height)) {
            list_->setGridSize(QSize(width, height));
        }
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // Resizes arrive on the viewport and font changes on the list, which is why
        // makeMultiColumn installs this filter on both.
        if (event->type() == QEvent::Resize || event->type() == QEvent::FontChange) {
            apply();
        }
        // The event is never consumed, so the list still handles it.
        return QObject::eventFilter(watched, event);
    }

private:
    QListWidget* list_;
    int columns_;
};

// While nothing is selected, the first arrow key selects the entry the list stands on. A list
// given the focus stands on its first entry without selecting it, and the arrow would otherwise
// move past that entry to the second before anything is selected.
class SelectBeforeMoving : public QObject {
public:
    explicit SelectBeforeMoving(QListWidget* list) : QObject(list), list_(list) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // The key is left to the list unless it is a move key on a non-empty list with no
        // selection whose mode lets a single press select.
        if (event->type() != QEvent::KeyPress || !isMove(static_cast<QKeyEvent*>(event)) ||
            list_->count() == 0 || !list_->selectedItems().isEmpty() ||
            list_->selectionMode() == QAbstractItemView::NoSelection ||
            list_->selectionMode() == QAbstractItemView::MultiSelection) {
            return QObject::eventFilter(watched, event);
        }
        // currentRow is -1 when the list has no current item, and max turns that into the first
        // row.
        const int row = std::max(list_->currentRow(), 0);
        list_->setCurrentRow(row, QItemSelectionModel::ClearAndSelect);
        list_->scrollToItem(list_->item(row));
        // Consuming the key keeps the list from also moving past the entry just selected.
        return true;
    }

private:
    static bool isMove(const QKeyEvent* key) {
        switch (key->key()) {
            case Qt::Key_Up:
            case Qt::Key_Down:
            case Qt::Key_Left:
            case Qt::Key_Right:
            case Qt::Key_Home:
            case Qt::Key_End:
            case Qt::Key_PageUp:
            case Qt::Key_PageDown:
                // The keypad flag is masked off so number-pad arrows count; any other modifier,
                // such as Shift extending a selection, leaves the key to the list.
                return (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
            default:
                return false;
        }
    }

    QListWidget* list_;
};

}  // namespace

void makeMultiColumn(QListWidget* list, int columns) {
    list->setFlow(QListView::TopToBottom);
    list->setWrapping(true);
    list->setResizeMode(QListView::Adjust);
    list->setUniformItemSizes(true);
    list->setTextElideMode(Qt::ElideRight);
    auto* width = new ColumnWidth(list, columns);
    list->viewport()->installEventFilter(width);
    list->installEventFilter(width);
    width->apply();
    list->installEventFilter(new SelectBeforeMoving(list));
}

void showEntries(QListWidget* list, const QStringList& entries, qsizetype selected) {
    // Painting stays off while the list is cleared and refilled, so it repaints once.
    list->setUpdatesEnabled(false);
    list->clear();
    list->addItems(entries);
    if (selected >= 0 && selected < entries.size()) {
        list->setCurrentRow(static_cast<int>(selected));
        list->scrollToItem(list->item(static_cast<int>(selected)));
    }
    list->setUpdatesEnabled(true);
}

qsizetype selectedRow(const QListWidget* list) {
    const QList<QListWidgetItem*> selected = list->selectedItems();
    // With several items selected, only the first counts.
    return selected.isEmpty() ? -1 : list->row(selected.first());
}

void onItemActivated(QListWidget* list, std::function<void()> action) {
    QObject::connect(list, &QListWidget::itemDoubleClicked, list,
                     [action](QListWidgetItem*) { action(); });
    onEnterKey(list, action);
}

}  // namespace vorn
