#pragma once

#include <functional>

#include <QTableView>
#include <optional>

#include "qt/grid_model.h"
#include "workspace/flex_grid.h"

namespace vorn {

class CellLinesDelegate;

// The widget that shows a FlexGrid and turns the user's mouse and keys into the grid's events.
// It never edits a cell itself: typing reaches the program as KeyDown/KeyPress, and the program
// decides what a key does to the text. The grid must outlive the view.
//
// The view follows the grid's current cell and selection on the next turn of the event loop, so
// a program that walks a million cells by making each current pays for one repaint, not for a
// million selection updates.
// The grid's number for a mouse button (MouseButton::kLeft, ...), as its events carry it.
int mouseButtonCode(Qt::MouseButton button);

class GridView : public QTableView {
    Q_OBJECT
public:
    explicit GridView(FlexGrid& grid, QWidget* parent = nullptr);

    FlexGrid& grid() const { return grid_; }
    GridModel* gridModel() const { return model_; }

    // Runs `action` for the Tab key instead of the view's own move along the row (after the
    // grid's KeyDown, as for every key). Shift+Tab keeps the view's move.
    void setTabAction(std::function<void()> action) { tabAction_ = std::move(action); }

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The mouse button held since the last press, in the grid's numbering, and whether its
    // release is a click on a cell (which also lets it drag a selection).
    struct Press {
        int button = 0;
        bool onCell = false;
    };

    void applyAppearance();
    std::optional<GridCell> cornerCell() const;
    QString cornerText() const;
    void fitCorner();
    void scheduleSync();
    void syncWithGrid();
    void showSelection(const QModelIndex& current);
    void scrollToGridPosition(int topRow, int leftCol);
    void reportScrollPosition();
    void selectCell(GridCell cell);
    void extendSelection(QPoint viewportPos);
    GridCell cellAt(QPointF viewportPos) const;
    QPointF gridPosition(const QMouseEvent& event) const;
    std::optional<GridCell> navigationTarget(const QKeyEvent& event) const;
    int pageRows() const;

    FlexGrid& grid_;
    GridModel* model_;
    CellLinesDelegate* cellLines_ = nullptr;
    Press press_;
    bool syncPending_ = false;
    GridCell shownCell_;
    std::function<void()> tabAction_;
    QWidget* corner_ = nullptr;
};

}  // namespace vorn
