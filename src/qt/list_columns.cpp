#include "qt/list_columns.h"

#include <QEvent>
#include <QListWidget>
#include <QScrollBar>

#include "qt/enter_key.h"

namespace vorn {

namespace {

// Keeps the column width at a share of the visible width whenever the list is resized.
class ColumnWidth : public QObject {
public:
    ColumnWidth(QListWidget* list, int columns) : QObject(list), list_(list), columns_(columns) {}

    void apply() {
        const int width = std::max(40, list_->viewport()->width() / columns_);
        const int height = list_->fontMetrics().height() + 6;
        if (list_->gridSize() != QSize(width, height)) {
            list_->setGridSize(QSize(width, height));
        }
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Resize || event->type() == QEvent::FontChange) {
            apply();
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QListWidget* list_;
    int columns_;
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
}

void showEntries(QListWidget* list, const QStringList& entries, qsizetype selected) {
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
    return selected.isEmpty() ? -1 : list->row(selected.first());
}

void onItemActivated(QListWidget* list, std::function<void()> action) {
    QObject::connect(list, &QListWidget::itemDoubleClicked, list,
                     [action](QListWidgetItem*) { action(); });
    onEnterKey(list, action);
}

}  // namespace vorn
