#pragma once

#include <QAbstractListModel>
#include <QListView>
#include <QObject>

#include "console/sort_operations.h"

namespace vorn {

class ConsoleWindow;

// The preview list's items: the panel's sorted values, read where they are kept (no item objects,
// no copies), so a preview of a million values costs the view nothing per value.
class SortedValuesModel : public QAbstractListModel {
    Q_OBJECT
public:
    explicit SortedValuesModel(QObject* parent = nullptr);

    // Shows `values`; the view is reset only when they are another list.
    void show(const SortedValues& values);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

private:
    SortedValues values_;
};

// lstSorted: a list box shown in a fixed number of columns (five on the console). Items run down a
// column and on into the next; the columns share the list's width, and a horizontal scroll bar
// reaches the columns beyond.
class ColumnList : public QListView {
    Q_OBJECT
public:
    explicit ColumnList(int columns, QWidget* parent = nullptr);
    int columns() const { return columns_; }
    SortedValuesModel& values() { return model_; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void fitColumns();

    int columns_;
    SortedValuesModel model_;
};

// The sort panel's state for one console, and how it is put on the console's controls. The
// console owns it; the sort and the Find frame (whose Exit closes the sort) reach it through the
// console's sortPanel().
class SortPanelView : public QObject {
    Q_OBJECT
public:
    explicit SortPanelView(ConsoleWindow& window);

    SortPanel& panel() { return panel_; }
    // Puts everything on the controls: which are shown, both lists and the order options.
    void showAll();
    // Puts only the order options on the controls.
    void showOrder();
    // Puts only the preview on lstSorted.
    void showPreview();

private:
    ConsoleWindow& window_;
    SortPanel panel_;
};

}  // namespace vorn
