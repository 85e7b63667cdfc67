#include "console/ui/sort_panel_view.h"

#include <QGroupBox>
#include <QListWidget>
#include <QRadioButton>
#include <QResizeEvent>
#include <QScrollBar>
#include <QSignalBlocker>

#include "console/ui/console_window.h"
#include "qt/option_frame.h"

namespace vorn {

namespace {

// Refills a list only when its items changed: the field list is refilled from inside its own
// click, and must not lose the item being clicked.
void fill(QListWidget* list, const QStringList& items) {
    bool same = list->count() == items.size();
    for (int i = 0; same && i < list->count(); ++i) {
        same = list->item(i)->text() == items[i];
    }
    if (same) {
        return;
    }
    list->clear();
    list->addItems(items);
}

// Quietly: putting the panel's state on the options must not choose an order again.
void select(QRadioButton* option, bool selected) {
    const QSignalBlocker quiet(option);
    if (selected) {
        option->setChecked(true);
    } else {
        unselectOption(option);
    }
}

}  // namespace

SortedValuesModel::SortedValuesModel(QObject* parent) : QAbstractListModel(parent) {}

void SortedValuesModel::show(const SortedValues& values) {
    if (values.isSameListAs(values_)) {
        return;
    }
    if (values.size() == values_.size() && !values.isEmpty()) {
        // As many items as before (the merge's own preview, read from the merged matrix): the
        // items are redrawn where they are, without laying a million of them out again.
        values_ = values;
        emit dataChanged(index(0), index(static_cast<int>(values_.size()) - 1));
        return;
    }
    beginResetModel();
    values_ = values;
    endResetModel();
}

int SortedValuesModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(values_.size());
}

QVariant SortedValuesModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.model() != this || index.column() != 0 || index.row() < 0 ||
        index.row() >= values_.size()) {
        return {};
    }
    if (role == Qt::DisplayRole || role == Qt::ToolTipRole || role == Qt::AccessibleTextRole) {
        return values_.at(index.row());
    }
    return {};
}

ColumnList::ColumnList(int columns, QWidget* parent)
    : QListView(parent), columns_(std::max(columns, 1)), model_(this) {
    setModel(&model_);
    setFlow(QListView::TopToBottom);
    setWrapping(true);
    setResizeMode(QListView::Adjust);
    // Every item has the one height of a line: the layout need not measure a million items.
    setUniformItemSizes(true);
    setTextElideMode(Qt::ElideRight);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    fitColumns();
}

void ColumnList::resizeEvent(QResizeEvent* event) {
    QListView::resizeEvent(event);
    fitColumns();
}

void ColumnList::fitColumns() {
    const int width = std::max(viewport()->width() / columns_, 8);
    const QSize cell(width, fontMetrics().height() + 4);
    if (gridSize() != cell) {
        setGridSize(cell);
    }
}

SortPanelView::SortPanelView(ConsoleWindow& window) : QObject(&window), window_(window) {}

void SortPanelView::showAll() {
    ConsoleWindow& w = window_;
    for (QWidget* control : std::initializer_list<QWidget*>{w.srtSort, w.LstSort, w.optAscending,
                                                            w.optDescending, w.lstSorted}) {
        control->setVisible(panel_.shown);
    }
    fill(w.LstSort, panel_.fields);
    showPreview();
    showOrder();
}

void SortPanelView::showOrder() {
    select(window_.optAscending, panel_.ascending);
    select(window_.optDescending, panel_.descending);
}

void SortPanelView::showPreview() {
    window_.lstSorted->values().show(panel_.preview);
}

}  // namespace vorn
