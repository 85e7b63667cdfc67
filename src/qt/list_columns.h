#pragma once

#include <QStringList>
#include <functional>

class QListWidget;

namespace vorn {

// Shows a list box in `columns` columns of equal width, filled top to bottom and then left to
// right, scrolling sideways when they are full. While nothing is selected, the first arrow key
// selects the entry the list stands on (its first, once filled) rather than moving past it.
void makeMultiColumn(QListWidget* list, int columns);

// Shows `entries` as the list's items, `selected` (-1 for none) selected and scrolled to.
void showEntries(QListWidget* list, const QStringList& entries, qsizetype selected = -1);

// The selected item's row, -1 when nothing is selected (a current row alone is no selection).
qsizetype selectedRow(const QListWidget* list);

// A double-click on an item, or Return or Enter on the list.
void onItemActivated(QListWidget* list, std::function<void()> action);

}  // namespace vorn
