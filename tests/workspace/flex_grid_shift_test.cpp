/*
 * Tests how FlexGrid inserts and removes rows and columns. Texts travel with their row or column,
 * while background colours stay tied to grid positions. Out-of-range shifts throw GridError and
 * leave the grid untouched. After a removal the current cell is pulled back inside, and each shift
 * announces one shape reset. label() writes each cell's position as text and paints only (1,1)
 * red, so a moved text and a colour that stayed both show.
 */
#include <gtest/gtest.h>

#include <QSignalSpy>

#include "support/grid_text.h"
#include "workspace/flex_grid.h"

namespace vorn {
namespace {

using testing::rowTexts;

// Cell (r, c) reads "rc" and cell (1, 1) is painted red.
void label(FlexGrid& grid) {
    for (int r = 0; r < grid.rows(); ++r) {
        for (int c = 0; c < grid.cols(); ++c) {
            // For example, cell (2,0) reads "20"; this works only for grids under ten rows and
            // columns.
            grid.setTextAt(r, c, QStringLiteral("%1%2").arg(r).arg(c));
        }
    }
    // Every other cell keeps the default white, which the first test checks on column 2.
    grid.setBackColorAt(1, 1, kRed);
}

QStringList column(const FlexGrid& grid, int c) {
    QStringList out;
    for (int r = 0; r < grid.rows(); ++r) {
        out << grid.textAt(r, c);
    }
    return out;
}

TEST(FlexGridShiftTest, RowsMoveTheirTextsWhileColoursStayInPlace) {
    struct Case {
        const char* name;
        std::function<void(FlexGrid&)> shift;
        QStringList firstColumn;
    };
    // Trace "insert one at 1": old rows 1 and 2 move to 2 and 3, so column 0 reads 00, "", 10, 20.
    // Red stays at (1,1), which is now on the blank inserted row. An index equal to Rows, as in
    // insertRows(3, 2), appends.
    const Case cases[] = {
        {"insert one at 1", [](FlexGrid& g) { g.insertRows(1, 1); }, {"00", "", "10", "20"}},
        {"insert two at end", [](FlexGrid& g) { g.insertRows(3, 2); }, {"00", "10", "20", "", ""}},
        {"insert at 0", [](FlexGrid& g) { g.insertRows(0, 1); }, {"", "00", "10", "20"}},
        {"remove row 1", [](FlexGrid& g) { g.removeRows(1, 1); }, {"00", "20"}},
        {"remove rows 0-1", [](FlexGrid& g) { g.removeRows(0, 2); }, {"20"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FlexGrid grid(3, 3);
        label(grid);
        c.shift(grid);
        EXPECT_EQ(column(grid, 0), c.firstColumn);
        EXPECT_EQ(grid.cols(), 3);
        // After "remove rows 0-1" one row is left, and reading (1,1) there would be outside the
        // grid.
        if (grid.rows() > 1) {
            EXPECT_EQ(grid.backColorAt(1, 1), kRed);
        }
        for (int r = 0; r < grid.rows(); ++r) {
            EXPECT_EQ(grid.backColorAt(r, 2), kWhite);
        }
    }
}

TEST(FlexGridShiftTest, ColumnsMoveTheirTextsWhileColoursStayInPlace) {
    struct Case {
        const char* name;
        std::function<void(FlexGrid&)> shift;
        QStringList secondRow;
    };
    const Case cases[] = {
        {"insert one at 1", [](FlexGrid& g) { g.insertCols(1, 1); }, {"10", "", "11", "12"}},
        {"insert at end", [](FlexGrid& g) { g.insertCols(3, 1); }, {"10", "11", "12", ""}},
        {"remove col 1", [](FlexGrid& g) { g.removeCols(1, 1); }, {"10", "12"}},
        {"remove cols 1-2", [](FlexGrid& g) { g.removeCols(1, 2); }, {"10"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FlexGrid grid(3, 3);
        label(grid);
        c.shift(grid);
        EXPECT_EQ(rowTexts(grid, 1), c.secondRow);
        EXPECT_EQ(grid.rows(), 3);
        if (grid.cols() > 1) {
            EXPECT_EQ(grid.backColorAt(1, 1), kRed);
        }
    }
}

// Fixed rows and columns are set to 0 first, so the fixed count cannot be the limit hit. The
// refusals are: removing every row or column, removing a range running past the end, inserting at
// 3 or -1 in a 2-wide grid, and inserting kMaxCells rows.
TEST(FlexGridShiftTest, RefusedShiftsChangeNothing) {
    FlexGrid grid(2, 2);
    label(grid);
    grid.setFixedRows(0);
    grid.setFixedCols(0);
    EXPECT_THROW(grid.removeRows(0, 2), GridError);  // the last row cannot go
    EXPECT_THROW(grid.removeCols(0, 2), GridError);
    EXPECT_THROW(grid.removeRows(1, 2), GridError);
    EXPECT_THROW(grid.insertRows(3, 1), GridError);
    EXPECT_THROW(grid.insertCols(-1, 1), GridError);
    EXPECT_THROW(grid.insertRows(0, FlexGrid::kMaxCells), GridError);
    EXPECT_EQ(rowTexts(grid, 0), (QStringList{"00", "01"}));
    EXPECT_EQ(rowTexts(grid, 1), (QStringList{"10", "11"}));
}

// Trace: the current cell (3,3) is in a 4x4 grid. Removing rows 2-3 leaves two rows, so the row
// drops to 1. Removing columns 1-2 leaves old columns 0 and 3, so the column drops to 1. Each
// removal raises shapeReset once, hence two.
TEST(FlexGridShiftTest, CurrentCellStaysInsideAfterRemovalAndViewsResetOnce) {
    FlexGrid grid(4, 4);
    label(grid);
    grid.setCurrentCell(3, 3);
    QSignalSpy resets(&grid, &FlexGrid::shapeReset);
    grid.removeRows(2, 2);
    grid.removeCols(1, 2);
    EXPECT_EQ(grid.row(), 1);
    EXPECT_EQ(grid.col(), 1);
    EXPECT_EQ(resets.count(), 2);
}

}  // namespace
}  // namespace vorn
