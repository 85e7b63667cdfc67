/*
 * Drives the console window on screen with real mouse events on the grid's viewport, then checks
 * both the workspace mark state in ws_ and the colours actually painted. The fixture fills a 6 by
 * 5 matrix whose cells name their own column letter and row digit, with no fixed rows or columns,
 * so the row and column passed to cellRect are plain grid coordinates. SetUp shows the window and
 * waits for it to be exposed before any test clicks, because cell rectangles and viewport grabs
 * need a laid-out, visible viewport. Tests move the current cell away before sampling pixels,
 * since that cell is drawn tinted.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QListWidget>
#include <QRadioButton>
#include <QTest>
#include <functional>

#include "console/ui/console_window.h"
#include "console/ui/sort_panel_view.h"
#include "qt/grid_view.h"
#include "qt/qt_colors.h"
#include "support/grid_text.h"
#include "support/session_fixture.h"
#include "workspace/console_model.h"
#include "workspace/workspace.h"

namespace vorn {
namespace {

using testing::SessionParts;

// The console on screen (offscreen platform), driven with the mouse as a user would.
class MarkWindowTest : public ::testing::Test, protected SessionParts {
protected:
    // gtest builds the fixture before SetUp, so the matrix is already in the grid when the window
    // is first shown.
    MarkWindowTest() { load(); }

    void SetUp() override {
        window_.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window_));
        // Flushes pending layout and paint events so the first cellRect sees final geometry.
        QApplication::processEvents();
    }

    void load() {
        std::vector<QStringList> rows;
        for (int r = 0; r < 6; ++r) {
            rows.push_back({});
            for (int c = 0; c < 5; ++c) {
                // Text is the column letter then the row digit: r = 3, c = 2 gives 'a' + 2 = 'c',
                // so "c3".
                rows.back() << QStringLiteral("%1%2").arg(QChar('a' + c)).arg(r);
            }
        }
        testing::setRows(grid(), rows);
        grid().setFixedRows(0);
        grid().setFixedCols(0);
        grid().setCurrentCell(0, 0);
    }

    FlexGrid& grid() { return model_.CCost; }
    QWidget* viewport() { return window_.CCost->viewport(); }

    QRect cellRect(int row, int col) {
        // Lets earlier changes, such as inserted or removed columns, reach the view before its
        // geometry is read.
        QApplication::processEvents();
        return window_.CCost->visualRect(window_.CCost->gridModel()->gridToIndex(row, col));
    }
    QPoint centreOf(int row, int col) { return cellRect(row, col).center(); }

    // The colour the user sees in a cell, away from its text and its frame. (The current cell
    // is drawn tinted; tests look at others.)
    QColor shownColor(int row, int col) {
        const QRect rect = cellRect(row, col);
        const QImage image = viewport()->grab().toImage();
        return image.pixelColor(rect.right() - 4, rect.bottom() - 4);
    }

    ConsoleModel model_;
    // Declared after model_, so model_ is already constructed when the window takes a reference to
    // it.
    ConsoleWindow window_{session_, model_};
};

TEST_F(MarkWindowTest, RightPressThenClickPaintsTheClickedCellRed) {
    // The three lists are shown first so the end of the test can prove the mark click hides them.
    for (QWidget* list :
         std::initializer_list<QWidget*>{window_.LstSort, window_.lstGrid, window_.lstSorted}) {
        list->show();
    }
    // A right press and release only requests a mark; no cell is marked yet.
    QTest::mousePress(viewport(), Qt::RightButton, {}, centreOf(1, 1));
    QTest::mouseRelease(viewport(), Qt::RightButton, {}, centreOf(1, 1));
    EXPECT_TRUE(ws_.MarkRequest);

    // The left click after the request places the mark on the clicked cell (3, 2), not on the
    // right-clicked one.
    QTest::mouseClick(viewport(), Qt::LeftButton, {}, centreOf(3, 2));

    EXPECT_TRUE(ws_.MarkSet);
    EXPECT_EQ(ws_.MarkRow, 3);
    EXPECT_EQ(ws_.MarkCol, 2);
    EXPECT_EQ(grid().backColorAt(3, 2), kRed);
    // Moves the current cell away so (3, 2) is sampled untinted.
    grid().setCurrentCell(0, 0);
    EXPECT_EQ(shownColor(3, 2), toQColor(kRed));
    EXPECT_EQ(shownColor(1, 1), QColor(Qt::white));
    for (QWidget* list :
         std::initializer_list<QWidget*>{window_.LstSort, window_.lstGrid, window_.lstSorted}) {
        EXPECT_TRUE(list->isHidden()) << list->objectName().toStdString();
    }
}

TEST_F(MarkWindowTest, DraggingOverTheGridPaintsTheSelectionRed) {
    QTest::mousePress(viewport(), Qt::LeftButton, {}, centreOf(1, 1));
    // Dragging from (1, 1) to (2, 3) covers rows 1 to 2 and columns 1 to 3.
    QTest::mouseMove(viewport(), centreOf(2, 3));
    QTest::mouseRelease(viewport(), Qt::LeftButton, {}, centreOf(2, 3));

    EXPECT_TRUE(ws_.SelHeld);
    // The current cell is put at (5, 4), and the loop stops before row 5, so no checked cell is
    // drawn tinted.
    grid().setCurrentCell(5, 4);
    for (int r = 0; r < 5; ++r) {
        for (int c = 0; c < grid().cols(); ++c) {
            SCOPED_TRACE(QStringLiteral("cell %1,%2").arg(r).arg(c).toStdString());
            const bool selected = r >= 1 && r <= 2 && c >= 1 && c <= 3;
            EXPECT_EQ(grid().backColorAt(r, c), selected ? kRed : kWhite);
            EXPECT_EQ(shownColor(r, c), selected ? toQColor(kRed) : QColor(Qt::white));
        }
    }
    // A drag selection alone sets no mark.
    EXPECT_FALSE(ws_.MarkSet);
}

// Every option of the mark frame and of the clipboards runs its own command, on a matrix marked
// at (2, 2), and (Set Mark aside) is unselected afterwards.
TEST_F(MarkWindowTest, EachOptionRunsItsCommand) {
    struct Case {
        QRadioButton* option;
        std::function<void()> check;
    };
    const auto column = [this](int col) {
        QStringList texts;
        for (int r = 0; r < grid().rows(); ++r) {
            texts << grid().textAt(r, col);
        }
        return texts;
    };
    const QStringList zeroRecord(5, "0");
    const QStringList zeroField(6, "0");
    ConsoleWindow& w = window_;
    // Expected texts follow from the cell names: deleting row 2 lifts former row 3 into it, so (2,
    // 0) reads "a3"; deleting column 2 shifts "d0" into (0, 2); the copied row 2 holds "e2" at
    // index 4.
    const Case cases[] = {
        {w.optShowMark, [&] { EXPECT_EQ(grid().backColorAt(2, 2), kGreen); }},
        {w.optRemoveMrk, [&] { EXPECT_FALSE(ws_.MarkSet); }},
        {w.optAddRowAfterMark, [&] { EXPECT_EQ(testing::rowTexts(grid(), 3), zeroRecord); }},
        {w.optAddRowBeforeMark, [&] { EXPECT_EQ(testing::rowTexts(grid(), 2), zeroRecord); }},
        {w.optAddColumnLeftMark, [&] { EXPECT_EQ(column(2), zeroField); }},
        {w.optAddColumnRightMark, [&] { EXPECT_EQ(column(3), zeroField); }},
        {w.optDeleteMarkedRow, [&] { EXPECT_EQ(grid().textAt(2, 0), "a3"); }},
        {w.optDeleteMarkedColumn, [&] { EXPECT_EQ(grid().textAt(0, 2), "d0"); }},
        {w.optCopyMarkedRow, [&] { EXPECT_EQ(ws_.RecordClip.at(4), "e2"); }},
        {w.optCut_Row,
         [&] {
             // The cut row is in the clipboard and gone from the grid: 6 rows become 5.
             EXPECT_EQ(ws_.RecordClip.at(4), "e2");
             EXPECT_EQ(grid().rows(), 5);
         }},
        {w.optPasteMarkedRow, [&] { EXPECT_EQ(grid().textAt(2, 0), "pasted"); }},
        {w.optCopyMarkedColumn, [&] { EXPECT_EQ(ws_.FieldClip.at(5), "c5"); }},
        {w.optCutMarkedColumn,
         [&] {
             EXPECT_EQ(ws_.FieldClip.at(5), "c5");
             EXPECT_EQ(grid().cols(), 4);
         }},
        {w.optPasteMarkedColumn, [&] { EXPECT_EQ(grid().textAt(0, 2), "pasted"); }},
        {w.optCopySel, [&] { EXPECT_EQ(ws_.SelClip.at(0, 0), "a0"); }},
        {w.optCutSel, [&] { EXPECT_EQ(grid().textAt(0, 0), ""); }},
        {w.optUnsel, [&] { EXPECT_TRUE(grid().hasOwnBackColor(0, 0)); }},
        {w.optPasteSel, [&] { EXPECT_EQ(grid().textAt(2, 2), "held"); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.option->objectName().toStdString());
        // Reloads the matrix so each case starts from the same cells, whatever the previous case
        // inserted or deleted.
        load();
        ws_.MarkSet = true;
        ws_.MarkRow = ws_.MarkCol = 2;
        // Clipboards hold recognisable texts so a paste case shows which clipboard it used.
        ws_.RecordClip = {"pasted"};
        ws_.FieldClip = {"pasted"};
        ws_.SelClip.resize(1, 1);
        ws_.SelClip.set(0, 0, "held");
        c.option->click();
        c.check();
        // Every command option returns to unchecked after running.
        EXPECT_FALSE(c.option->isChecked());
    }
}

TEST_F(MarkWindowTest, SetMarkStaysSelectedUntilRemoveMark) {
    // Set Mark takes its position from the current cell, hence column 3.
    grid().setCurrentCell(2, 3);
    window_.optSetMrk->click();
    EXPECT_TRUE(window_.optSetMrk->isChecked());
    EXPECT_EQ(ws_.MarkCol, 3);
    EXPECT_EQ(grid().backColorAt(2, 3), kGreen);

    // Remove Mark clears the checked Set Mark option, the mark and the green colour together.
    window_.optRemoveMrk->click();
    EXPECT_FALSE(window_.optSetMrk->isChecked());
    EXPECT_FALSE(ws_.MarkSet);
    EXPECT_EQ(grid().backColorAt(2, 3), kWhite);
}

}  // namespace
}  // namespace vorn
