#pragma once

#include <QObject>

#include "console/sort_operations.h"

namespace vorn {

class ConsoleWindow;

// The sort panel's state for one console, and how it is put on the console's controls. Both the
// sort and the Find frame (whose Exit closes the sort) reach it through of().
class SortPanelView : public QObject {
    Q_OBJECT
public:
    static SortPanelView& of(ConsoleWindow& window);

    SortPanel& panel() { return panel_; }
    // Puts everything on the controls: which are shown, both lists and the order options.
    void showAll();
    // Puts only the order options on the controls.
    void showOrder();
    // Puts only the preview on lstSorted.
    void showPreview();

private:
    explicit SortPanelView(ConsoleWindow& window);

    ConsoleWindow& window_;
    SortPanel panel_;
};

}  // namespace vorn
