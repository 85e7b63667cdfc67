/*
 * Drives a GridView over a 6-row, 5-column FlexGrid with real mouse, key and input method events.
 * Each test checks the FlexGrid signals raised and their order, the grid's current cell and
 * selection, and what GridModel shows. Input flows from the view into the grid, which raises its
 * events and feeds changes back to the model and view. Fixed rows and columns become the view's
 * headers, so model indices are offset from grid coordinates, and gridToIndex and indexToGrid
 * convert between them. In each fixture a QAbstractItemModelTester watches the model and fails
 * fatally on any inconsistency.
 */
#include <gtest/gtest.h>

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QTest>

#include <QAbstractButton>
#include <QApplication>
#include <QHeaderView>
#include <QImage>
#include <QPushButton>
#include <QScrollBar>
#include <QVBoxLayout>
#include <ostream>
#include <utility>

#include "qt/cell_lines_delegate.h"
#include "qt/grid_view.h"
#include "support/grid_cell_printer.h"

namespace vorn {

namespace {

// Pairs a grid row and column, so that grid.row()/col() and rowSel()/colSel() compare with
// GridCell expectations in a single EXPECT_EQ.
GridCell cellAt(int row, int col) {
    return GridCell{row, col};
}

// The grid events a program sees, in order; mouse and click events note the current cell at the
// moment they are raised.
class EventLog {
public:
    // Connects to each grid event and appends one text per event. MouseDown and Click carry
    // "@row,col" of the current cell at the moment they are raised, which shows whether the cell
    // moved before or after them. MouseDown also keeps its x and y in lastPosition.
    explicit EventLog(FlexGrid& grid) : grid_(grid) {
        QObject::connect(&grid, &FlexGrid::leaveCell, [this] { events_ << "LeaveCell"; });
        QObject::connect(&grid, &FlexGrid::enterCell, [this] { events_ << "EnterCell"; });
        QObject::connect(&grid, &FlexGrid::mouseDown, [this](int b, int s, double x, double y) {
            events_ << QStringLiteral("MouseDown %1 %2 %3").arg(b).arg(s).arg(current());
            lastPosition = {x, y};
        });
        QObject::connect(&grid, &FlexGrid::mouseUp, [this](int b, int s) {
            events_ << QStringLiteral("MouseUp %1 %2").arg(b).arg(s);
        });
        QObject::connect(&grid, &FlexGrid::clicked,
                         [this] { events_ << QStringLiteral("Click %1").arg(current()); });
        QObject::connect(&grid, &FlexGrid::doubleClicked, [this] { events_ << "DblClick"; });
        QObject::connect(&grid, &FlexGrid::keyDown, [this](int k, int s) {
            events_ << QStringLiteral("KeyDown %1 %2").arg(k).arg(s);
        });
        QObject::connect(&grid, &FlexGrid::keyPress,
                         [this](int c) { events_ << QStringLiteral("KeyPress %1").arg(c); });
        QObject::connect(&grid, &FlexGrid::keyUp, [this](int k, int s) {
            events_ << QStringLiteral("KeyUp %1 %2").arg(k).arg(s);
        });
    }

    // Returns the events since the last take and empties the log, so each check sees only what the
    // last action raised.
    QStringList take() { return std::exchange(events_, {}); }
    QPointF lastPosition;

private:
    QString current() const { return QStringLiteral("@%1,%2").arg(grid_.row()).arg(grid_.col()); }

    FlexGrid& grid_;
    QStringList events_;
};

class GridViewTest : public ::testing::Test {
protected:
    // Each cell gets its own "r,c" text; for example, cell (2, 3) holds "2,3". The view is shown
    // and exposed before any test so that visualRect gives real geometry, and the events raised
    // during setup are dropped.
    void SetUp() override {
        for (int r = 0; r < grid.rows(); ++r) {
            for (int c = 0; c < grid.cols(); ++c) {
                grid.setTextAt(r, c, QStringLiteral("%1,%2").arg(r).arg(c));
            }
        }
        view.resize(500, 300);
        view.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
        QCoreApplication::processEvents();
        log.take();
    }

    GridModel& model() { return *view.gridModel(); }
    // The centre of a grid cell in viewport coordinates, found through its model index. A cell
    // under the headers has no index.
    QPoint centreOf(int row, int col) {
        return view.visualRect(model().gridToIndex(row, col)).center();
    }
    // Pending events are processed first, so the view's current index has caught up with the grid
    // before it is read back.
    GridCell shownCurrent() {
        QCoreApplication::processEvents();
        return model().indexToGrid(view.currentIndex());
    }

    // Members are built in declaration order: the view needs the grid, the tester needs the view's
    // model, and the log connects to the grid.
    FlexGrid grid{6, 5};
    GridView view{grid};
    QAbstractItemModelTester tester{view.gridModel(),
                                    QAbstractItemModelTester::FailureReportingMode::Fatal};
    EventLog log{grid};
};

// A press on another cell raises LeaveCell and EnterCell before MouseDown, so MouseDown already
// sees the new cell. The left button is reported as 1 and the right as 2. Shift with Ctrl gives a
// shift argument of 3 and Alt gives 4, on MouseUp as on MouseDown.
TEST_F(GridViewTest, MousePressMakesTheCellCurrentBeforeMouseDown) {
    struct Case {
        const char* name;
        Qt::MouseButton button;
        Qt::KeyboardModifiers modifiers;
        GridCell cell;
        QStringList expected;
    };
    const Case cases[] = {
        {"left click",
         Qt::LeftButton,
         Qt::NoModifier,
         {3, 2},
         {"LeaveCell", "EnterCell", "MouseDown 1 0 @3,2", "MouseUp 1 0", "Click @3,2"}},
        {"left click with Shift and Ctrl",
         Qt::LeftButton,
         Qt::ShiftModifier | Qt::ControlModifier,
         {4, 4},
         {"LeaveCell", "EnterCell", "MouseDown 1 3 @4,4", "MouseUp 1 3", "Click @4,4"}},
        {"left click on the current cell",
         Qt::LeftButton,
         Qt::NoModifier,
         {1, 1},
         {"MouseDown 1 0 @1,1", "MouseUp 1 0", "Click @1,1"}},
        // A right click only arms the program's next click; it is not a Click itself.
        {"right click with Alt",
         Qt::RightButton,
         Qt::AltModifier,
         {2, 3},
         {"LeaveCell", "EnterCell", "MouseDown 2 4 @2,3", "MouseUp 2 4"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Every case starts from (1, 1), so clicking (1, 1) itself raises no LeaveCell or
        // EnterCell.
        grid.setCurrentCell(1, 1);
        log.take();
        const QPoint at = centreOf(c.cell.row, c.cell.col);
        QTest::mouseClick(view.viewport(), c.button, c.modifiers, at);
        EXPECT_EQ(log.take(), c.expected);
        // The reported position is in the view's coordinates: the click point in the viewport plus
        // the viewport's offset inside the view.
        EXPECT_EQ(log.lastPosition, QPointF(at + view.viewport()->pos()));
    }
}

// With only 3 rows, the bottom of the viewport holds no cell. A press there keeps (1, 1) current
// and raises MouseDown and MouseUp but no Click.
TEST_F(GridViewTest, PressBeyondTheLastCellKeepsCurrentCellAndIsNoClick) {
    grid.setRows(3);
    QCoreApplication::processEvents();
    const QPoint below(centreOf(2, 1).x(), view.viewport()->height() - 5);
    ASSERT_FALSE(view.indexAt(below).isValid());
    log.take();
    QTest::mouseClick(view.viewport(), Qt::LeftButton, Qt::NoModifier, below);
    EXPECT_EQ(log.take(), QStringList({"MouseDown 1 0 @1,1", "MouseUp 1 0"}));
}

// The first press and release raise a normal click. The double-click press adds only DblClick,
// with no MouseDown or cell change, and its release adds one more MouseUp.
TEST_F(GridViewTest, DoubleClickFollowsTheFirstClick) {
    const QPoint at = centreOf(2, 2);
    QTest::mousePress(view.viewport(), Qt::LeftButton, {}, at);
    QTest::mouseRelease(view.viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(view.viewport(), Qt::LeftButton, {}, at);
    QTest::mouseRelease(view.viewport(), Qt::LeftButton, {}, at);
    EXPECT_EQ(log.take(), QStringList({"LeaveCell", "EnterCell", "MouseDown 1 0 @2,2",
                                       "MouseUp 1 0", "Click @2,2", "DblClick", "MouseUp 1 0"}));
}

// A left drag keeps the current cell where the press was and moves RowSel and ColSel to where the
// release was. The view selects the whole rectangle. (1, 1) to (3, 3) is 3 by 3, or 9 cells. (4,
// 3) to (2, 2) is 3 rows by 2 columns, or 6. Row 2 from column 1 to 4 is 4.
TEST_F(GridViewTest, LeftDragSetsRowSelColSelAndShowsTheRectangle) {
    struct Case {
        const char* name;
        GridCell from, to;
        int selectedCells;
    };
    const Case cases[] = {
        {"down and right", {1, 1}, {3, 3}, 9},
        {"up and left", {4, 3}, {2, 2}, 6},
        {"along one row", {2, 1}, {2, 4}, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh spy for each case, so every case must raise selChange itself.
        QSignalSpy selChanges(&grid, &FlexGrid::selChange);
        QTest::mousePress(view.viewport(), Qt::LeftButton, {}, centreOf(c.from.row, c.from.col));
        QTest::mouseMove(view.viewport(), centreOf(c.to.row, c.to.col));
        QTest::mouseRelease(view.viewport(), Qt::LeftButton, {}, centreOf(c.to.row, c.to.col));
        EXPECT_EQ(cellAt(grid.row(), grid.col()), c.from);
        EXPECT_EQ(cellAt(grid.rowSel(), grid.colSel()), c.to);
        EXPECT_FALSE(selChanges.isEmpty());
        QCoreApplication::processEvents();
        EXPECT_EQ(view.selectionModel()->selectedIndexes().size(), c.selectedCells);
        EXPECT_TRUE(view.selectionModel()->isSelected(model().gridToIndex(c.to.row, c.to.col)));
    }
}

// A plain click after the drag puts RowSel and ColSel back on the clicked cell, and a one-cell
// selection shows as no selected indexes.
TEST_F(GridViewTest, ClickAfterDragCollapsesTheSelection) {
    QTest::mousePress(view.viewport(), Qt::LeftButton, {}, centreOf(1, 1));
    QTest::mouseMove(view.viewport(), centreOf(3, 3));
    QTest::mouseRelease(view.viewport(), Qt::LeftButton, {}, centreOf(3, 3));
    QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, centreOf(1, 1));
    EXPECT_EQ(cellAt(grid.rowSel(), grid.colSel()), cellAt(1, 1));
    QCoreApplication::processEvents();
    EXPECT_TRUE(view.selectionModel()->selectedIndexes().isEmpty());
}

// A right drag from (1, 1) to (3, 3) leaves RowSel and ColSel on (1, 1).
TEST_F(GridViewTest, RightDragSelectsNothing) {
    QTest::mousePress(view.viewport(), Qt::RightButton, {}, centreOf(1, 1));
    QTest::mouseMove(view.viewport(), centreOf(3, 3));
    QTest::mouseRelease(view.viewport(), Qt::RightButton, {}, centreOf(3, 3));
    EXPECT_EQ(cellAt(grid.rowSel(), grid.colSel()), cellAt(1, 1));
}

// Each key raises KeyDown and KeyUp with a key code and shift state, plus a KeyPress with the
// character only when the key types one. A held Shift or Ctrl raises its own KeyDown and KeyUp
// around the key. Keypad 7 gives a different KeyDown code from the main 7 but the same KeyPress
// 55.
TEST_F(GridViewTest, KeysRaiseKeyDownKeyPressAndKeyUp) {
    struct Case {
        const char* name;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        QString text;  // what the keyboard types; empty lets QTest choose
        QStringList expected;
    };
    const Case cases[] = {
        {"letter", Qt::Key_A, {}, {}, {"KeyDown 65 0", "KeyPress 97", "KeyUp 65 0"}},
        // Shift itself is down while it is pressed and no longer down when it is released.
        {"capital letter",
         Qt::Key_Z,
         Qt::ShiftModifier,
         QStringLiteral("Z"),
         {"KeyDown 16 1", "KeyDown 90 1", "KeyPress 90", "KeyUp 90 1", "KeyUp 16 0"}},
        {"digit", Qt::Key_7, {}, {}, {"KeyDown 55 0", "KeyPress 55", "KeyUp 55 0"}},
        {"keypad digit",
         Qt::Key_7,
         Qt::KeypadModifier,
         {},
         {"KeyDown 103 0", "KeyPress 55", "KeyUp 103 0"}},
        {"comma", Qt::Key_Comma, {}, {}, {"KeyDown 188 0", "KeyPress 44", "KeyUp 188 0"}},
        {"shifted digit",
         Qt::Key_Exclam,
         Qt::ShiftModifier,
         QStringLiteral("!"),
         {"KeyDown 16 1", "KeyDown 49 1", "KeyPress 33", "KeyUp 49 1", "KeyUp 16 0"}},
        {"space", Qt::Key_Space, {}, {}, {"KeyDown 32 0", "KeyPress 32", "KeyUp 32 0"}},
        {"Return", Qt::Key_Return, {}, {}, {"KeyDown 13 0", "KeyPress 13", "KeyUp 13 0"}},
        {"keypad Enter",
         Qt::Key_Enter,
         Qt::KeypadModifier,
         {},
         {"KeyDown 13 0", "KeyPress 13", "KeyUp 13 0"}},
        {"Backspace", Qt::Key_Backspace, {}, {}, {"KeyDown 8 0", "KeyPress 8", "KeyUp 8 0"}},
        {"Escape types nothing", Qt::Key_Escape, {}, {}, {"KeyDown 27 0", "KeyUp 27 0"}},
        {"Delete types nothing", Qt::Key_Delete, {}, {}, {"KeyDown 46 0", "KeyUp 46 0"}},
        {"F1", Qt::Key_F1, {}, {}, {"KeyDown 112 0", "KeyUp 112 0"}},
        {"F12", Qt::Key_F12, {}, {}, {"KeyDown 123 0", "KeyUp 123 0"}},
        {"Ctrl+C types nothing",
         Qt::Key_C,
         Qt::ControlModifier,
         QStringLiteral("\x03"),
         {"KeyDown 17 2", "KeyDown 67 2", "KeyUp 67 2", "KeyUp 17 0"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Cases with their own text go through sendKeyEvent, because keyClick picks the text
        // itself. Shifted and Ctrl keys need the text their keyboard would give.
        if (c.text.isEmpty()) {
            QTest::keyClick(&view, c.key, c.modifiers);
        } else {
            QTest::sendKeyEvent(QTest::Click, &view, c.key, c.text, c.modifiers);
        }
        EXPECT_EQ(log.take(), c.expected);
    }
}

// Dead keys, compose sequences and input methods hand over finished text, not keys: every
// character of it is typed, and text still being composed types nothing yet.
TEST_F(GridViewTest, TextFromInputMethodsIsTypedCharacterByCharacter) {
    // Sends one input method event with preedit text and a committed string, and returns what the
    // grid raised for it.
    const auto commit = [&](const QString& preedit, const QString& committed) {
        QInputMethodEvent event(preedit, {});
        event.setCommitString(committed);
        QApplication::sendEvent(&view, &event);
        return log.take();
    };
    // Input methods only hand text to a widget that says it takes some, wherever the current
    // cell is.
    for (const GridCell cell : {GridCell{1, 1}, GridCell{4, 3}}) {
        grid.setCurrentCell(cell.row, cell.col);
        QCoreApplication::processEvents();
        QInputMethodQueryEvent asked(Qt::ImEnabled);
        QApplication::sendEvent(&view, &asked);
        EXPECT_TRUE(asked.value(Qt::ImEnabled).toBool());
    }
    log.take();
    EXPECT_EQ(commit({}, QStringLiteral("é")), QStringList{"KeyPress 233"});
    // Preedit text alone, still being composed, raises nothing.
    EXPECT_EQ(commit(QStringLiteral("にほ"), {}), QStringList{});
    EXPECT_EQ(commit({}, QStringLiteral("日本")),
              (QStringList{"KeyPress 26085", "KeyPress 26412"}));
    // The emoji lies outside the 16-bit range and takes two UTF-16 units, yet it raises one
    // KeyPress with its whole code point. KeyPress is raised per character, not per unit.
    EXPECT_EQ(commit({}, QStringLiteral("🙂")), QStringList{"KeyPress 128578"});

    // Some input methods send several characters with one key.
    QTest::sendKeyEvent(QTest::Press, &view, Qt::Key_unknown, QStringLiteral("ña"), {});
    // Only a press was sent, so there is no KeyUp. Key_unknown gives KeyDown 0 0, followed by one
    // KeyPress for each of the two characters.
    EXPECT_EQ(log.take(), (QStringList{"KeyDown 0 0", "KeyPress 241", "KeyPress 97"}));
}

// Tab keys stay in the grid; with Ctrl they lead out of it to the window's other controls and
// the program sees no key.
TEST(GridViewFocus, CtrlTabLeadsOutOfTheGrid) {
    // The view sits between two buttons in one layout, so focus leaving forward or backward lands
    // on a known widget. The window owns every child.
    QWidget window;
    auto* before = new QPushButton(QStringLiteral("Before"), &window);
    FlexGrid grid{4, 4};
    auto* view = new GridView(grid, &window);
    auto* after = new QPushButton(QStringLiteral("After"), &window);
    auto* layout = new QVBoxLayout(&window);
    layout->addWidget(before);
    layout->addWidget(view);
    layout->addWidget(after);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    QApplication::setActiveWindow(&window);
    EventLog log{grid};

    struct Case {
        const char* name;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        QWidget* focused;
    };
    const Case cases[] = {
        {"Tab", Qt::Key_Tab, {}, view},
        {"Shift+Tab", Qt::Key_Backtab, Qt::ShiftModifier, view},
        {"Ctrl+Tab", Qt::Key_Tab, Qt::ControlModifier, after},
        {"Ctrl+Shift+Tab", Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier, before},
    };
    // Plain Tab and Shift+Tab keep focus in the view. With Ctrl they move it to After or to
    // Before.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        view->setFocus();
        QApplication::processEvents();
        log.take();
        QTest::keyPress(view, c.key, c.modifiers);
        QApplication::processEvents();
        EXPECT_EQ(QApplication::focusWidget(), c.focused);
        // Only when focus left the view must the log hold no "KeyDown 9" entry.
        if (c.focused != view) {
            EXPECT_TRUE(log.take().filter(QStringLiteral("KeyDown 9")).isEmpty());
        }
    }
}

// The current cell must still be on the start cell when the first KeyDown is raised, and move only
// afterwards. With one fixed row and column, the movable cells are rows 1 to 5 and columns 1 to 4.
// Page Down from row 2 stops at 5, Page Up from row 4 stops at 1, Ctrl+End goes to (5, 4), and Tab
// from column 4 wraps to column 1 of the next row.
TEST_F(GridViewTest, NavigationKeysMoveTheCurrentCellAfterKeyDown) {
    struct Case {
        const char* name;
        int fixed;
        GridCell from;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        GridCell to;
    };
    const Case cases[] = {
        {"Left", 1, {2, 2}, Qt::Key_Left, Qt::NoModifier, {2, 1}},
        {"Left stops before the fixed column", 1, {2, 1}, Qt::Key_Left, Qt::NoModifier, {2, 1}},
        {"Left reaches column 0 without fixed cells", 0, {2, 1}, Qt::Key_Left, {}, {2, 0}},
        {"Up", 1, {2, 2}, Qt::Key_Up, Qt::NoModifier, {1, 2}},
        {"Up stops before the fixed row", 1, {1, 2}, Qt::Key_Up, Qt::NoModifier, {1, 2}},
        {"Right", 1, {2, 2}, Qt::Key_Right, Qt::NoModifier, {2, 3}},
        {"Right stops at the last column", 1, {2, 4}, Qt::Key_Right, Qt::NoModifier, {2, 4}},
        {"Down", 1, {2, 2}, Qt::Key_Down, Qt::NoModifier, {3, 2}},
        {"Down stops at the last row", 1, {5, 2}, Qt::Key_Down, Qt::NoModifier, {5, 2}},
        {"Page Down", 1, {2, 2}, Qt::Key_PageDown, Qt::NoModifier, {5, 2}},
        {"Page Up", 1, {4, 2}, Qt::Key_PageUp, Qt::NoModifier, {1, 2}},
        {"Home", 1, {3, 3}, Qt::Key_Home, Qt::NoModifier, {3, 1}},
        {"End", 1, {3, 2}, Qt::Key_End, Qt::NoModifier, {3, 4}},
        {"Ctrl+Home", 1, {3, 3}, Qt::Key_Home, Qt::ControlModifier, {1, 1}},
        {"Ctrl+End", 1, {2, 2}, Qt::Key_End, Qt::ControlModifier, {5, 4}},
        {"Tab", 1, {2, 2}, Qt::Key_Tab, Qt::NoModifier, {2, 3}},
        {"Tab wraps to the next row", 1, {2, 4}, Qt::Key_Tab, Qt::NoModifier, {3, 1}},
        {"Shift+Tab", 1, {2, 2}, Qt::Key_Tab, Qt::ShiftModifier, {2, 1}},
        {"Shift+Tab wraps to the row above", 1, {2, 1}, Qt::Key_Tab, Qt::ShiftModifier, {1, 4}},
        {"a letter does not move", 1, {2, 2}, Qt::Key_A, Qt::NoModifier, {2, 2}},
        {"Enter is left to the program", 1, {2, 2}, Qt::Key_Return, Qt::NoModifier, {2, 2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        grid.setFixedRows(c.fixed);
        grid.setFixedCols(c.fixed);
        grid.setCurrentCell(c.from.row, c.from.col);
        GridCell atKeyDown;
        // Only the first KeyDown is noted, because a held modifier raises its own KeyDown before
        // the key's. The connection is dropped after each case because the lambda refers to this
        // iteration's locals.
        const auto connection = QObject::connect(&grid, &FlexGrid::keyDown, [&] {
            if (!atKeyDown.isValid()) {
                atKeyDown = {grid.row(), grid.col()};
            }
        });
        QTest::keyClick(&view, c.key, c.modifiers);
        QObject::disconnect(connection);
        EXPECT_EQ(atKeyDown, c.from) << "KeyDown must come before the move";
        EXPECT_EQ(cellAt(grid.row(), grid.col()), c.to);
        EXPECT_EQ(shownCurrent(), c.to);
    }
}

// KeyDown comes first, the move's LeaveCell and EnterCell follow, and KeyUp comes last.
TEST_F(GridViewTest, ArrowRaisesKeyDownThenTheCellMove) {
    grid.setCurrentCell(2, 2);
    log.take();
    QTest::keyClick(&view, Qt::Key_Down);
    EXPECT_EQ(log.take(), QStringList({"KeyDown 40 0", "LeaveCell", "EnterCell", "KeyUp 40 0"}));
}

// A KeyDown handler may move the cell, and the view's own navigation starts from where it left the
// cell. Return, which the view leaves alone, goes from (2, 2) to (3, 2) through setRow only. Down,
// after the handler has set (4, 1), ends on (5, 1).
TEST_F(GridViewTest, NavigationStartsWhereTheProgramLeftTheCell) {
    QObject::connect(&grid, &FlexGrid::keyDown, [this](int key) {
        if (key == 13) {
            grid.setRow(grid.row() + 1);
        }
        if (key == 40) {
            grid.setCurrentCell(4, 1);
        }
    });
    grid.setCurrentCell(2, 2);
    QTest::keyClick(&view, Qt::Key_Return);
    EXPECT_EQ(cellAt(grid.row(), grid.col()), cellAt(3, 2));
    QTest::keyClick(&view, Qt::Key_Down);
    EXPECT_EQ(cellAt(grid.row(), grid.col()), cellAt(5, 1));
}

// The selection spans from the current cell to RowSel and ColSel: (4, 3) to (2, 1) covers rows 2
// to 4 and columns 1 to 3, which is 9 cells. A lone current cell selects nothing.
TEST_F(GridViewTest, ViewFollowsTheGridsCurrentCellAndSelection) {
    grid.setCurrentCell(4, 3);
    EXPECT_EQ(shownCurrent(), cellAt(4, 3));
    EXPECT_TRUE(view.selectionModel()->selectedIndexes().isEmpty());

    grid.setRowSel(2);
    grid.setColSel(1);
    QCoreApplication::processEvents();
    EXPECT_EQ(view.selectionModel()->selectedIndexes().size(), 9);

    // A cell under the headers has no item to show as current.
    grid.setCurrentCell(0, 2);
    EXPECT_FALSE(shownCurrent().isValid());
}

// Row 1500 of 2000 lies far below the viewport, so the view must scroll to it when the program
// sets it.
TEST_F(GridViewTest, ProgramMoveScrollsTheCurrentCellIntoSight) {
    grid.setRows(2000);
    grid.setCurrentCell(1500, 1);
    QCoreApplication::processEvents();
    const QRect cell = view.visualRect(model().gridToIndex(1500, 1));
    EXPECT_TRUE(view.viewport()->rect().contains(cell.center()));
}

// TopRow 100 and LeftCol 20 put cell (100, 20) in the viewport's top left corner. Scrolling the
// bars reports back to the grid: bar values 49 and 9 give TopRow 50 and LeftCol 10.
TEST_F(GridViewTest, TopRowAndLeftColScrollAndUserScrollingIsReported) {
    grid.resize(1000, 60);
    grid.setTopRow(100);
    grid.setLeftCol(20);
    EXPECT_EQ(model().indexToGrid(view.indexAt(QPoint(1, 1))), cellAt(100, 20));

    view.verticalScrollBar()->setValue(49);
    view.horizontalScrollBar()->setValue(9);
    EXPECT_EQ(grid.topRow(), 50);
    EXPECT_EQ(grid.leftCol(), 10);
}

// Each setter raises its own dataChanged for just that cell, with the same index as top-left and
// bottom-right. The text shows in the display and edit roles, and the colour shows as the
// background.
TEST_F(GridViewTest, GridChangesReachTheModel) {
    QSignalSpy changes(&model(), &GridModel::dataChanged);
    grid.setTextAt(2, 3, QStringLiteral("hello"));
    grid.setBackColorAt(2, 3, oleRgb(10, 20, 30));
    const QModelIndex index = model().gridToIndex(2, 3);
    ASSERT_EQ(changes.size(), 2);
    EXPECT_EQ(changes[0][0].toModelIndex(), index);
    EXPECT_EQ(changes[0][1].toModelIndex(), index);
    EXPECT_EQ(index.data().toString(), QStringLiteral("hello"));
    EXPECT_EQ(index.data(Qt::EditRole).toString(), QStringLiteral("hello"));
    EXPECT_EQ(index.data(Qt::BackgroundRole).value<QColor>(), QColor(10, 20, 30));
}

// With two fixed rows, row 1 is fixed but lies below the header row, so it is shown as a grey
// item. A colour painted on a fixed cell overrides that grey, and body cells are white unless
// painted. The grid's fore colour and font reach every item.
TEST_F(GridViewTest, CellsShowTheGridsColoursAndFont) {
    grid.setFixedRows(2);
    grid.setForeColor(kRed);
    grid.setFont({QStringLiteral("Courier New"), 12, true, false, false, true});
    grid.setBackColorAt(1, 3, kCyan);
    const auto background = [this](int row, int col) {
        return model().gridToIndex(row, col).data(Qt::BackgroundRole).value<QColor>();
    };
    EXPECT_EQ(background(2, 2), QColor(Qt::white));
    EXPECT_EQ(background(1, 2), QColor(0xC0, 0xC0, 0xC0)) << "a second fixed row is grey";
    EXPECT_EQ(background(1, 3), QColor(0, 255, 255)) << "a painted fixed cell shows its colour";
    const QModelIndex index = model().gridToIndex(3, 3);
    EXPECT_EQ(index.data(Qt::ForegroundRole).value<QColor>(), QColor(255, 0, 0));
    const QFont font = index.data(Qt::FontRole).value<QFont>();
    EXPECT_EQ(font.family(), QStringLiteral("Courier New"));
    EXPECT_DOUBLE_EQ(font.pointSizeF(), 12);
    EXPECT_TRUE(font.bold());
    EXPECT_TRUE(font.underline());
    EXPECT_FALSE(font.italic());
}

// The model's size is the grid's size minus the header row and column that one fixed row or column
// takes: a 6 by 5 grid with both gives 5 by 4. Row 0 supplies the horizontal header texts and
// column 0 the vertical ones. A header is hidden when its fixed count is 0, and header cells have
// no model index.
TEST_F(GridViewTest, FixedRowAndColumnBecomeTheHeaders) {
    struct Case {
        int fixedRows, fixedCols;
        int modelRows, modelCols;
        GridCell firstItem;
    };
    const Case cases[] = {
        {1, 1, 5, 4, {1, 1}},
        {1, 0, 5, 5, {1, 0}},
        {0, 1, 6, 4, {0, 1}},
        {0, 0, 6, 5, {0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(QStringLiteral("fixed %1/%2").arg(c.fixedRows).arg(c.fixedCols).toStdString());
        grid.setFixedRows(c.fixedRows);
        grid.setFixedCols(c.fixedCols);
        EXPECT_EQ(model().rowCount(), c.modelRows);
        EXPECT_EQ(model().columnCount(), c.modelCols);
        EXPECT_EQ(view.horizontalHeader()->isHidden(), c.fixedRows == 0);
        EXPECT_EQ(view.verticalHeader()->isHidden(), c.fixedCols == 0);
        EXPECT_EQ(model().indexToGrid(model().index(0, 0)), c.firstItem);
        EXPECT_EQ(model().gridToIndex(c.firstItem.row, c.firstItem.col), model().index(0, 0));
        EXPECT_EQ(model().index(0, 0).data().toString(),
                  grid.textAt(c.firstItem.row, c.firstItem.col));
        if (c.fixedRows == 1) {
            EXPECT_EQ(model().headerData(0, Qt::Horizontal).toString(),
                      grid.textAt(0, c.firstItem.col));
            EXPECT_FALSE(model().gridToIndex(0, 2).isValid());
        }
        if (c.fixedCols == 1) {
            // Vertical section 2 is grid row 2 plus the first item's row.
            EXPECT_EQ(model().headerData(2, Qt::Vertical).toString(),
                      grid.textAt(2 + c.firstItem.row, 0));
            EXPECT_FALSE(model().gridToIndex(2, 0).isValid());
        }
    }
}

// A fixed column without texts keeps a visible width, and a colour the program gives the corner
// cell (an import marks it green) shows on the corner.
TEST_F(GridViewTest, PaintedCornerShowsOverAnEmptyFixedColumn) {
    // The corner is the view's direct QAbstractButton child. When empty, it must still be at least
    // 12 pixels wide and show the green painted on (0, 0). Once (0, 0) has text, the corner must
    // be at least as wide as that text.
    grid.setFixedRows(1);
    grid.setFixedCols(1);
    for (int r = 0; r < grid.rows(); ++r) {
        grid.setTextAt(r, 0, QString());
    }
    grid.setBackColorAt(0, 0, kGreen);
    QCoreApplication::processEvents();
    auto* corner = view.findChild<QAbstractButton*>(QString(), Qt::FindDirectChildrenOnly);
    ASSERT_NE(corner, nullptr);
    EXPECT_GE(corner->width(), 12);
    const QImage shot = corner->grab().toImage();
    EXPECT_EQ(QColor(shot.pixel(shot.rect().center())), QColor(0, 255, 0));

    grid.setBackColorAt(0, 0, kWhite);
    grid.setTextAt(0, 0, QStringLiteral("corner"));
    QCoreApplication::processEvents();
    EXPECT_GE(corner->width(), view.fontMetrics().horizontalAdvance(QStringLiteral("corner")));
}

// Column 3 of row 0 is horizontal section 2, and row 4 of column 0 is vertical section 3. The
// corner cell (0, 0) belongs to no section, so only two header signals arrive and no item changes.
TEST_F(GridViewTest, HeaderCellEditsAnnounceHeaderChanges) {
    QSignalSpy headers(&model(), &GridModel::headerDataChanged);
    QSignalSpy items(&model(), &GridModel::dataChanged);
    grid.setTextAt(0, 3, QStringLiteral("Cost"));
    grid.setTextAt(4, 0, QStringLiteral("Asset"));
    grid.setTextAt(0, 0, QStringLiteral("corner"));
    ASSERT_EQ(headers.size(), 2);
    EXPECT_EQ(headers[0], QVariantList({QVariant::fromValue(Qt::Horizontal), 2, 2}));
    EXPECT_EQ(headers[1], QVariantList({QVariant::fromValue(Qt::Vertical), 3, 3}));
    EXPECT_TRUE(items.isEmpty());
    EXPECT_EQ(model().headerData(2, Qt::Horizontal).toString(), QStringLiteral("Cost"));
}

// Flat lines are the view's own; inset cells have their shadow above and to the left, raised
// cells below and to the right, so the two styles look different from flat and from each other.
TEST_F(GridViewTest, GridLineStyles) {
    // GridLines 0 draws nothing and 1 turns on the view's flat grid. Styles 2 and 3 draw 3D edges,
    // which are checked at the cell's outer pixels on all four sides. Without 3D lines, the top
    // edge must not carry the shadow colour.
    const QColor shadow = CellLinesDelegate::kShadow;
    const QColor white(Qt::white);
    struct Case {
        int style;
        bool flatLines;
        QColor top, bottom;  // the cell's outermost pixel rows; invalid: not a 3D line
    };
    const Case cases[] = {
        {0, false, {}, {}},
        {1, true, {}, {}},
        {2, false, shadow, white},
        {3, false, white, shadow},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.style);
        grid.setGridLines(c.style);
        const QRect cell = view.visualRect(model().gridToIndex(2, 2));
        EXPECT_EQ(view.showGrid(), c.flatLines);
        const QImage shot = view.viewport()->grab().toImage();
        const auto pixel = [&](int y) { return QColor(shot.pixel(cell.center().x(), y)); };
        if (c.top.isValid()) {
            EXPECT_EQ(pixel(cell.top()), c.top);
            EXPECT_EQ(pixel(cell.bottom()), c.bottom);
            EXPECT_EQ(QColor(shot.pixel(cell.left(), cell.center().y())), c.top);
            EXPECT_EQ(QColor(shot.pixel(cell.right(), cell.center().y())), c.bottom);
        } else {
            EXPECT_NE(pixel(cell.top()), shadow);
        }
    }
}

// The header's line to the right of section 0, and the line along its bottom, must take the
// GridColorFixed red.
TEST_F(GridViewTest, FixedLinesTakeGridColorFixed) {
    grid.setGridColorFixed(kRed);
    QHeaderView* header = view.horizontalHeader();
    const QImage image = header->viewport()->grab().toImage();
    const int right = header->sectionViewportPosition(0) + header->sectionSize(0) - 1;
    EXPECT_EQ(image.pixelColor(right, image.height() / 2), QColor(Qt::red));
    EXPECT_EQ(image.pixelColor(right / 2, image.height() - 1), QColor(Qt::red));
}

// Enabled and visible changes on the grid reach the view at once.
TEST_F(GridViewTest, FollowsVisibleAndEnabled) {
    grid.setEnabled(false);
    EXPECT_FALSE(view.isEnabled());
    grid.setEnabled(true);
    EXPECT_TRUE(view.isEnabled());
    grid.setVisible(false);
    EXPECT_FALSE(view.isVisible());
    grid.setVisible(true);
    EXPECT_TRUE(view.isVisible());
}

// setFocus on the grid focuses the view and raises gotFocus exactly once.
TEST_F(GridViewTest, SetFocusFocusesTheViewAndRaisesGotFocus) {
    QApplication::setActiveWindow(&view);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&view));
    view.clearFocus();
    QSignalSpy gotFocus(&grid, &FlexGrid::gotFocus);
    grid.setFocus();
    EXPECT_TRUE(view.hasFocus());
    EXPECT_EQ(gotFocus.size(), 1);
}

// A view built over a grid that is already hidden and disabled must start that way, even when its
// window is shown.
TEST(GridViewConstruction, HiddenOrDisabledGridStartsThatWay) {
    FlexGrid grid(3, 3);
    grid.setVisible(false);
    grid.setEnabled(false);
    QWidget window;
    GridView view(grid, &window);
    QAbstractItemModelTester tester(view.gridModel(),
                                    QAbstractItemModelTester::FailureReportingMode::Fatal);
    window.show();
    EXPECT_FALSE(view.isVisible());
    EXPECT_FALSE(view.isEnabled());
}

// While the BulkUpdate lives, filling 100,000 rows by 10 columns announces nothing. When it ends,
// the model resets once and raises no dataChanged. One fixed row leaves 99,999 model rows, and
// cell (99999, 9) holds 99999 × 10 + 9, which is 999999.
TEST_F(GridViewTest, BulkFillOfALargeGridResetsTheModelOnce) {
    QSignalSpy resets(&model(), &GridModel::modelReset);
    QSignalSpy changes(&model(), &GridModel::dataChanged);
    {
        FlexGrid::BulkUpdate bulk(grid);
        grid.resize(100'000, 10);
        for (int r = 0; r < grid.rows(); ++r) {
            for (int c = 0; c < grid.cols(); ++c) {
                grid.setTextAt(r, c, QString::number(r * 10 + c));
            }
        }
        EXPECT_EQ(resets.size(), 0);
    }
    EXPECT_EQ(resets.size(), 1);
    EXPECT_EQ(changes.size(), 0);
    EXPECT_EQ(model().rowCount(), 99'999);
    EXPECT_EQ(model().gridToIndex(99'999, 9).data().toString(), QStringLiteral("999999"));
}

// A view that repaints while a load is still shrinking the grid must not reach for lost cells.
TEST_F(GridViewTest, ModelKeepsItsShapeUntilTheBulkUpdateEnds) {
    // The grid shrinks to 2 by 2 inside the update, but the model still reports its 5 rows. An
    // index from the old shape gives no data, so the forced repaint below reads only empty values.
    FlexGrid::BulkUpdate bulk(grid);
    grid.resize(2, 2);
    EXPECT_EQ(model().rowCount(), 5);
    EXPECT_FALSE(model().index(4, 3).data().isValid());
    view.viewport()->repaint();
}

}  // namespace
}  // namespace vorn
