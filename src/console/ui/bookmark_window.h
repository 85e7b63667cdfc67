#pragma once

#include <QWidget>

#include "console/bookmark_operations.h"
#include "workspace/flex_grid.h"

class QLabel;
class QPushButton;

namespace vorn {

class GridView;
struct Session;

// The bookmark window (frmBook): the bookmarked matrix in the grid Book, and Return to go back to
// the console. The window owns the grid it shows.
class BookmarkWindow : public QWidget, public BookmarkDisplay {
    Q_OBJECT
public:
    explicit BookmarkWindow(Session& session, QWidget* parent = nullptr);
    // The view of the grid goes first: the grid is a member, gone before the child widgets.
    ~BookmarkWindow() override;

    FlexGrid& book() override { return bookGrid_; }
    void present() override;

    GridView* Book = nullptr;
    QLabel* lblBookmark = nullptr;
    QPushButton* cmdReturn = nullptr;

protected:
    // Closed by its title bar while the console is hidden, the window would leave the user with
    // no window at all; it acts as Return instead.
    void closeEvent(QCloseEvent* event) override;

private:
    Session& session_;
    FlexGrid bookGrid_;
};

}  // namespace vorn
