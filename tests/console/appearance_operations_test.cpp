/*
 * Tests chooseItem, which applies a grid-appearance list item to the console model's CCost grid,
 * and the console window's list that triggers it. GridAppearanceTest calls chooseItem directly,
 * with scripted services answering the font and colour dialogs and logging each call.
 * GridAppearanceListTest shows a real ConsoleWindow and clicks or keys items in its lstGrid. The
 * checks cover fixed rows and columns, the current cell and its colour, the line style, the font,
 * the fixed grid colour and the focusRequested signal. In these cases that signal is emitted once
 * for each applied item and not at all for a refused one.
 */
#include "console/appearance_operations.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include "console/ui/console_window.h"
#include "qt/desktop_style.h"
#include "support/grid_text.h"
#include "support/session_fixture.h"
#include "workspace/console_model.h"

namespace vorn {
namespace {

using testing::SessionParts;
using namespace GridAppearance;

// A heading row and an id column around three records of three fields.
const std::vector<QStringList> kMatrix = {{"", "Name", "Age", "City"},
                                          {"r1", "Ann", "31", "Oslo"},
                                          {"r2", "Bob", "42", "Rome"},
                                          {"r3", "Cy", "27", "Lima"}};

class GridAppearanceTest : public ::testing::Test, protected SessionParts {
protected:
    // Each test gets a fresh model, and its CCost grid starts with kMatrix.
    GridAppearanceTest() { testing::setRows(grid(), kMatrix); }

    FlexGrid& grid() { return model_.CCost; }

    ConsoleModel model_;
};

struct HeadingCase {
    // The appearance item to choose.
    Item item;
    // The value set for both fixed rows and fixed columns before the item is chosen.
    int fixedBefore;
    // The fixed row count expected after the item.
    int fixedRows;
    // The fixed column count expected after the item.
    int fixedCols;
    // The current row expected after the item; the current cell starts at (2, 2).
    int row;
    int col;
};

TEST_F(GridAppearanceTest, FixedItemsSwitchTheHeadingTheirNameDoesNot) {
    // "Columns" items switch the heading row, "Rows" items the heading column.
    const HeadingCase cases[] = {
        {FixedColumnsOn, 0, 1, 0, 1, 2},
        {FixedRowsOn, 0, 0, 1, 2, 0},
        {FixedColumnsOff, 1, 0, 1, 0, 2},
        {FixedRowsOff, 1, 1, 0, 2, 0},
    };
    // Example: FixedColumnsOn from no fixed cells gives one fixed row and moves the current cell
    // from (2, 2) to (1, 2). FixedColumnsOff from one fixed row and column removes the fixed row
    // and moves the current cell to (0, 2).
    for (const HeadingCase& c : cases) {
        SCOPED_TRACE(c.item);
        grid().setFixedRows(c.fixedBefore);
        grid().setFixedCols(c.fixedBefore);
        grid().setCurrentCell(2, 2);
        grid().setCellBackColor(CellColor::Mark);
        // Pre-paints the expected target cell Found, so finding it Normal afterwards proves
        // chooseItem painted it.
        grid().setBackColorAt(c.row, c.col, CellColor::Found);
        QSignalSpy focus(&grid(), &FlexGrid::focusRequested);

        EXPECT_TRUE(chooseItem(session_, model_, c.item));

        EXPECT_EQ(grid().fixedRows(), c.fixedRows);
        EXPECT_EQ(grid().fixedCols(), c.fixedCols);
        EXPECT_EQ(grid().row(), c.row);
        EXPECT_EQ(grid().col(), c.col);
        // The cell left current is painted white; the cell it came from keeps its colour.
        EXPECT_EQ(grid().backColorAt(c.row, c.col), CellColor::Normal);
        EXPECT_EQ(grid().backColorAt(2, 2), CellColor::Mark);
        EXPECT_EQ(focus.count(), 1);
        EXPECT_EQ(testing::rowsOf(grid()), kMatrix);
        // Reloads the texts between cases so each case starts from the same matrix.
        grid().clear();
        testing::setRows(grid(), kMatrix);
    }
    // None of these items opens a dialog or a message.
    EXPECT_TRUE(services_.calls().empty());
}

TEST_F(GridAppearanceTest, GridLineItemsSetTheirStyle) {
    const std::pair<Item, GridLineStyle> cases[] = {
        {NoGridLines, GridLineStyle::None},
        {GridLinesFlat, GridLineStyle::Flat},
        {GridLinesInset, GridLineStyle::Inset},
        {GridLinesRaised, GridLineStyle::Raised},
    };
    // Set once before the loop. Finding the cell still at (2, 2) and still Mark after all four
    // styles shows line items neither move nor paint it.
    grid().setCurrentCell(2, 2);
    grid().setCellBackColor(CellColor::Mark);
    for (const auto& [item, style] : cases) {
        SCOPED_TRACE(item);
        QSignalSpy focus(&grid(), &FlexGrid::focusRequested);
        EXPECT_TRUE(chooseItem(session_, model_, item));
        EXPECT_EQ(grid().gridLines(), style);
        EXPECT_EQ(focus.count(), 1);
    }
    // Only the four heading items paint the current cell.
    EXPECT_EQ(grid().cellBackColor(), CellColor::Mark);
    EXPECT_EQ(grid().row(), 2);
    EXPECT_EQ(grid().col(), 2);
}

TEST_F(GridAppearanceTest, FontTakesTheChosenFontAndTextColour) {
    // Every flag in the chosen font is set, so the grid must take the whole spec, not just the
    // name and size.
    const FontSpec chosen{"DejaVu Serif", 14, true, true, true, true};
    // Queues the answer the scripted font dialog will return.
    services_.answerFont(FontChoice{chosen, kRed});
    QSignalSpy focus(&grid(), &FlexGrid::focusRequested);

    EXPECT_TRUE(chooseItem(session_, model_, Font));

    EXPECT_EQ(grid().font(), chosen);
    EXPECT_EQ(grid().foreColor(), kRed);
    EXPECT_EQ(focus.count(), 1);
    // The dialog opens on the grid's font.
    const auto asks = services_.callsOf("font");
    ASSERT_EQ(asks.size(), 1u);
    // The dialog is given the name of the grid's default font, because the grid has not had a font
    // set yet.
    EXPECT_EQ(asks[0].text, FontSpec().name);
}

TEST_F(GridAppearanceTest, GridColorFixedColoursTheLinesBetweenFixedCells) {
    services_.answerColor(kCyan);
    EXPECT_TRUE(chooseItem(session_, model_, GridColorFixed));
    EXPECT_EQ(grid().gridColorFixed(), kCyan);
    const auto asks = services_.callsOf("color");
    ASSERT_EQ(asks.size(), 1u);
    // The colour dialog starts from the current fixed-line colour, black, passed as its number in
    // text.
    EXPECT_EQ(asks[0].text, QString::number(kBlack));
}

struct RefusedCase {
    const char* name;
    std::function<void(testing::ScriptedServices&, FlexGrid&)> prepare;
    // An int rather than Item, so out-of-range values such as -1 and 10 can be passed.
    int item;
};

TEST_F(GridAppearanceTest, CancelledOrRefusedSettingsChangeNothing) {
    const RefusedCase cases[] = {
        {"font dialog cancelled",
         [](testing::ScriptedServices& s, FlexGrid&) { s.answerFont(std::nullopt); }, Font},
        {"font refused by the grid",
         [](testing::ScriptedServices& s, FlexGrid&) {
             // A font size of 0 is rejected by the grid even though the dialog returned a font.
             s.answerFont(FontChoice{FontSpec{"Arial", 0}, kRed});
         },
         Font},
        {"colour dialog cancelled",
         [](testing::ScriptedServices& s, FlexGrid&) { s.answerColor(std::nullopt); },
         GridColorFixed},
        {"heading row on a matrix without records",
         [](testing::ScriptedServices&, FlexGrid& g) { testing::setRows(g, {kMatrix[0]}); },
         FixedColumnsOn},
        {"no item", [](testing::ScriptedServices&, FlexGrid&) {}, -1},
        {"beyond the list", [](testing::ScriptedServices&, FlexGrid&) {}, 10},
    };
    for (const RefusedCase& c : cases) {
        SCOPED_TRACE(c.name);
        // prepare runs before the state is reset; only the scripted answers and grid texts it sets
        // carry into the call.
        c.prepare(services_, grid());
        grid().setFixedRows(0);
        grid().setFixedCols(0);
        // The current cell is in the heading row, so any move by the item would show.
        grid().setCurrentCell(0, 2);
        grid().setCellBackColor(CellColor::Mark);
        const auto texts = testing::rowsOf(grid());
        QSignalSpy focus(&grid(), &FlexGrid::focusRequested);

        EXPECT_FALSE(chooseItem(session_, model_, c.item));

        // Every property stays at its earlier value; the font and colours are still the grid
        // defaults.
        EXPECT_EQ(grid().font(), FontSpec());
        EXPECT_EQ(grid().foreColor(), kBlack);
        EXPECT_EQ(grid().gridColorFixed(), kBlack);
        EXPECT_EQ(grid().fixedRows(), 0);
        EXPECT_EQ(grid().row(), 0);
        EXPECT_EQ(grid().col(), 2);
        EXPECT_EQ(grid().cellBackColor(), CellColor::Mark);
        EXPECT_EQ(testing::rowsOf(grid()), texts);
        EXPECT_EQ(focus.count(), 0);
        // Reloads kMatrix because the heading-only case shrank the grid.
        testing::setRows(grid(), kMatrix);
    }
    // Failures are silent.
    EXPECT_TRUE(services_.callsOf("msgBox").empty());
}

// Set VORN_PRESENT_SHOTS to a folder to keep pictures of what was checked.
void keepPicture(QWidget& window, const QString& name) {
    // Pictures are saved only when the variable names a folder; the folder is created if needed,
    // and each picture is a PNG named after the check.
    const QString folder = qEnvironmentVariable("VORN_PRESENT_SHOTS");
    if (!folder.isEmpty()) {
        QDir().mkpath(folder);
        window.grab().save(folder + QLatin1Char('/') + name + QStringLiteral(".png"));
    }
}

class GridAppearanceListTest : public ::testing::Test, protected SessionParts {
protected:
    // The desktop style is applied once, before any window of the suite exists.
    static void SetUpTestSuite() { applyDesktopStyle(); }

    // The window is shown, sized and activated, and the test waits for it to be active so
    // simulated clicks and keys reach it.
    GridAppearanceListTest() {
        testing::setRows(model_.CCost, kMatrix);
        window_.show();
        window_.resize(1280, 800);
        window_.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window_));
    }

    void clickItem(const QString& text) {
        QListWidget* list = window_.lstGrid;
        // The item text must match exactly and occur once, so the click cannot land on a different
        // item.
        const QList<QListWidgetItem*> found = list->findItems(text, Qt::MatchExactly);
        ASSERT_EQ(found.size(), 1);
        // The click goes to the centre of the item's rectangle, in the list viewport's
        // coordinates.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                          list->visualItemRect(found[0]).center());
    }

    ConsoleModel model_;
    // Declared after model_ so the model exists when the window is built from it; members are
    // initialised in declaration order.
    ConsoleWindow window_{session_, model_};
};

TEST_F(GridAppearanceListTest, SetupAndTheButtonShowTheListAndAnItemPutsItAway) {
    // The list is hidden until the Setup action or the field-operations button brings it up.
    EXPECT_FALSE(window_.lstGrid->isVisible());
    window_.Setup->trigger();
    EXPECT_TRUE(window_.lstGrid->isVisible());
    keepPicture(window_, "console-grid-appearance-list");

    clickItem("No Grid Lines");
    EXPECT_EQ(model_.CCost.gridLines(), GridLineStyle::None);
    EXPECT_FALSE(window_.lstGrid->isVisible());

    // The button is shown first so the mouse click can reach it.
    window_.cmdFieldOps->show();
    QTest::mouseClick(window_.cmdFieldOps, Qt::LeftButton);
    EXPECT_TRUE(window_.lstGrid->isVisible());
    clickItem("Fixed Columns ON");
    // The same item applied through the list gives the one fixed row seen in the direct test.
    EXPECT_EQ(model_.CCost.fixedRows(), 1);
    EXPECT_FALSE(window_.lstGrid->isVisible());
}

TEST_F(GridAppearanceListTest, CancellingTheFontDialogLeavesTheListOnScreen) {
    window_.Setup->trigger();
    services_.answerFont(std::nullopt);
    clickItem("Font");
    // A cancelled dialog keeps the list on screen so another item can be picked.
    EXPECT_TRUE(window_.lstGrid->isVisible());
    EXPECT_EQ(model_.CCost.font(), FontSpec());

    // The same item again, now chosen from the keyboard.
    services_.answerFont(FontChoice{FontSpec{"Arial", 12}, kRed});
    window_.lstGrid->setFocus();
    // Return applies the list's current item, still Font from the earlier click; this time the
    // scripted dialog answers with a font.
    QTest::keyClick(window_.lstGrid, Qt::Key_Return);
    EXPECT_EQ(model_.CCost.font().size, 12);
    EXPECT_FALSE(window_.lstGrid->isVisible());
}

}  // namespace
}  // namespace vorn
