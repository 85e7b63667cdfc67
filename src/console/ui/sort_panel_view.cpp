#include "console/ui/sort_panel_view.h"

#include <QGroupBox>
#include <QListWidget>
#include <QRadioButton>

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

void select(QRadioButton* option, bool selected) {
    if (selected) {
        option->setChecked(true);
    } else {
        unselectOption(option);
    }
}

}  // namespace

SortPanelView::SortPanelView(ConsoleWindow& window) : QObject(&window), window_(window) {
    setObjectName(QStringLiteral("sortPanelView"));
}

SortPanelView& SortPanelView::of(ConsoleWindow& window) {
    auto* view = window.findChild<SortPanelView*>(QStringLiteral("sortPanelView"),
                                                  Qt::FindDirectChildrenOnly);
    return view != nullptr ? *view : *new SortPanelView(window);
}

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
    fill(window_.lstSorted, panel_.preview);
}

}  // namespace vorn
