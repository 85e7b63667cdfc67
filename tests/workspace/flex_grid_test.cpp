/*
 * Tests FlexGrid resizing, range checks, current-cell moves and their events, cell colours, clear,
 * addItem, and the batching of change announcements. fill() gives each cell its position as both
 * text and colour, so any cell that moved or was lost shows up. Each table case runs on a fresh
 * grid under SCOPED_TRACE. MoveRecorder and Announcements attach lambdas to the grid's signals:
 * MoveRecorder notes each leave or enter with the current cell at that moment, and Announcements
 * counts cell changes and resets.
 */
#include <gtest/gtest.h>

#include <QStringList>
#include <functional>

#include "support/grid_text.h"
#include "workspace/flex_grid.h"

namespace vorn {
namespace {

using testing::rowTexts;

// The comma keeps positions apart: (1,11) gives "1,11" and (11,1) gives "11,1", where both would
// otherwise read "111".
QString label(int row, int col) {
    return QStringLiteral("%1,%2").arg(row).arg(col);
}
OleColor colorFor(int row, int col) {
    // The third argument is the same for every cell, so only row and col tell two cells' colours
    // apart.
    return oleRgb(row, col, 7);
}

// Every cell carries its own position as text and as a colour, so a cell that moved shows it.
void fill(FlexGrid& grid) {
    for (int r = 0; r < grid.rows(); ++r) {
        for (int c = 0; c < grid.cols(); ++c) {
            grid.setTextAt(r, c, label(r, c));
            grid.setBackColorAt(r, c, colorFor(r, c));
        }
    }
}

// A cell is kept when it lies inside both the old and the new size. Every other cell must read
// empty, white, and without a colour of its own. For "more of both", 3x3 to 5x6: (2,2) keeps
// "2,2", while (4,5) is blank.
TEST(FlexGridResize, KeepsTextsAndColoursOfRemainingCells) {
    struct Case {
        const char* name;
        int rows, cols, newRows, newCols;
    };
    const Case cases[] = {
        {"more rows", 4, 3, 7, 3},
        {"fewer rows", 6, 3, 2, 3},
        {"more columns", 4, 3, 4, 6},
        {"fewer columns", 4, 5, 4, 2},
        {"more of both", 3, 3, 5, 6},
        {"fewer of both", 6, 5, 2, 3},
        {"rows up, columns down", 3, 5, 6, 2},
        {"rows down, columns up", 6, 2, 3, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FlexGrid grid(c.rows, c.cols);
        fill(grid);
        grid.resize(c.newRows, c.newCols);
        ASSERT_EQ(grid.rows(), c.newRows);
        ASSERT_EQ(grid.cols(), c.newCols);
        for (int r = 0; r < c.newRows; ++r) {
            for (int col = 0; col < c.newCols; ++col) {
                const bool kept = r < c.rows && col < c.cols;
                EXPECT_EQ(grid.textAt(r, col), kept ? label(r, col) : QString())
                    << "cell " << r << "," << col;
                EXPECT_EQ(grid.backColorAt(r, col), kept ? colorFor(r, col) : kWhite)
                    << "cell " << r << "," << col;
                // hasOwnBackColor separates a painted cell from one that only reads as the default
                // white.
                EXPECT_EQ(grid.hasOwnBackColor(r, col), kept);
            }
        }
    }
}

// A cell dropped by shrinking is not restored by growing again: (3,3) comes back blank and
// unpainted, while (1,1), inside both sizes, keeps its text.
TEST(FlexGridResize, DroppedCellsComeBackEmpty) {
    for (const bool byRows : {true, false}) {
        SCOPED_TRACE(byRows ? "rows" : "columns");
        FlexGrid grid(4, 4);
        fill(grid);
        byRows ? grid.setRows(2) : grid.setCols(2);
        byRows ? grid.setRows(4) : grid.setCols(4);
        EXPECT_EQ(grid.textAt(3, 3), QString());
        EXPECT_FALSE(grid.hasOwnBackColor(3, 3));
        EXPECT_EQ(grid.textAt(1, 1), label(1, 1));
    }
}

// The 10x10 grid has current cell (8,7) and selection end (9,9). Resizing to 5x4 clamps all four
// values to the last row 4 and the last column 3.
TEST(FlexGridResize, CurrentCellAndSelectionMoveIntoASmallerGrid) {
    FlexGrid grid(10, 10);
    grid.setCurrentCell(8, 7);
    grid.setRowSel(9);
    grid.setColSel(9);
    grid.resize(5, 4);
    EXPECT_EQ(grid.row(), 4);
    EXPECT_EQ(grid.col(), 3);
    EXPECT_EQ(grid.rowSel(), 4);
    EXPECT_EQ(grid.colSel(), 3);
}

// Each case runs on a 5x4 grid with a marker in the last cell and current cell (2,2). After the
// throw, the size, the marker and the current cell must be unchanged, so a refused call leaves no
// partial effect.
TEST(FlexGridErrors, RefusedValuesThrowAndChangeNothing) {
    struct Case {
        const char* name;
        std::function<void(FlexGrid&)> act;
    };
    const Case cases[] = {
        {"Rows 0", [](FlexGrid& g) { g.setRows(0); }},
        {"Cols 0", [](FlexGrid& g) { g.setCols(0); }},
        {"negative Rows", [](FlexGrid& g) { g.setRows(-3); }},
        {"negative Cols", [](FlexGrid& g) { g.setCols(-1); }},
        {"beyond the cell limit", [](FlexGrid& g) { g.resize(100'000, 201); }},
        {"Rows below FixedRows",
         [](FlexGrid& g) {
             g.setFixedRows(3);
             g.setRows(2);
         }},
        {"Row past the end", [](FlexGrid& g) { g.setRow(5); }},
        {"Row -1", [](FlexGrid& g) { g.setRow(-1); }},
        {"Col past the end", [](FlexGrid& g) { g.setCol(4); }},
        {"current cell past the end", [](FlexGrid& g) { g.setCurrentCell(5, 0); }},
        {"reading outside", [](FlexGrid& g) { (void)g.textAt(0, 4); }},
        {"writing outside", [](FlexGrid& g) { g.setTextAt(5, 0, QStringLiteral("x")); }},
        {"painting outside", [](FlexGrid& g) { g.setBackColorAt(-1, 0, kRed); }},
        {"RowSel past the end", [](FlexGrid& g) { g.setRowSel(5); }},
        {"FixedRows beyond Rows", [](FlexGrid& g) { g.setFixedRows(6); }},
        {"FixedCols beyond Cols", [](FlexGrid& g) { g.setFixedCols(5); }},
        {"negative FixedCols", [](FlexGrid& g) { g.setFixedCols(-1); }},
        {"AddItem past the end", [](FlexGrid& g) { g.addItem(QStringLiteral("x"), 6); }},
        {"GridLines 4", [](FlexGrid& g) { g.setGridLines(4); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FlexGrid grid(5, 4);
        grid.setTextAt(4, 3, QStringLiteral("last"));
        grid.setCurrentCell(2, 2);
        EXPECT_THROW(c.act(grid), GridError);
        EXPECT_EQ(grid.rows(), 5);
        EXPECT_EQ(grid.cols(), 4);
        EXPECT_EQ(grid.textAt(4, 3), QStringLiteral("last"));
        EXPECT_EQ(grid.row(), 2);
        EXPECT_EQ(grid.col(), 2);
    }
}

// 20,000,001 cells in a single column is refused, so the limit is at most 20,000,000 cells.
TEST(FlexGridErrors, ConstructorRefusesSizesLikeResize) {
    EXPECT_THROW(FlexGrid(0, 5), GridError);
    EXPECT_THROW(FlexGrid(5, -1), GridError);
    EXPECT_THROW(FlexGrid(20'000'001, 1), GridError);
}

// Records the cell-move events together with the current cell at the moment each is raised.
class MoveRecorder {
public:
    // row() and col() are read inside each handler, so the recorded text shows which cell is
    // current when the signal fires.
    explicit MoveRecorder(FlexGrid& grid) {
        QObject::connect(&grid, &FlexGrid::leaveCell, [this, &grid] {
            events << QStringLiteral("leave@%1,%2").arg(grid.row()).arg(grid.col());
        });
        QObject::connect(&grid, &FlexGrid::enterCell, [this, &grid] {
            events << QStringLiteral("enter@%1,%2").arg(grid.row()).arg(grid.col());
        });
    }
    QStringList events;
};

// A new grid's current cell is (1,1). Moving changes it only after leaveCell, so leave reports the
// old cell and enter the new one. setCurrentCell raises a single pair even when both coordinates
// change. A move to the same row or cell raises nothing.
TEST(FlexGridCurrentCell, MovesRaiseLeaveThenEnter) {
    struct Case {
        const char* name;
        std::function<void(FlexGrid&)> move;
        QStringList expected;
    };
    const Case cases[] = {
        {"Row", [](FlexGrid& g) { g.setRow(3); }, {"leave@1,1", "enter@3,1"}},
        {"Col", [](FlexGrid& g) { g.setCol(0); }, {"leave@1,1", "enter@1,0"}},
        {"both", [](FlexGrid& g) { g.setCurrentCell(0, 4); }, {"leave@1,1", "enter@0,4"}},
        {"same Row", [](FlexGrid& g) { g.setRow(1); }, {}},
        {"same cell", [](FlexGrid& g) { g.setCurrentCell(1, 1); }, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FlexGrid grid(5, 5);
        ASSERT_EQ(grid.row(), 1);
        MoveRecorder recorder(grid);
        c.move(grid);
        EXPECT_EQ(recorder.events, c.expected);
    }
}

// The range check comes before any event, so even leaveCell is not raised for a refused target.
TEST(FlexGridCurrentCell, RefusedMoveRaisesNothing) {
    FlexGrid grid(5, 5);
    MoveRecorder recorder(grid);
    EXPECT_THROW(grid.setCurrentCell(2, 5), GridError);
    EXPECT_TRUE(recorder.events.isEmpty());
}

// A new current cell collapses the selection end (4,3) onto itself, (2,2).
TEST(FlexGridCurrentCell, NewCurrentCellCollapsesSelection) {
    FlexGrid grid(5, 5);
    grid.setRowSel(4);
    grid.setColSel(3);
    grid.setCurrentCell(2, 2);
    EXPECT_EQ(grid.rowSel(), 2);
    EXPECT_EQ(grid.colSel(), 2);
}

// setCellBackColor paints only the current cell (2,2), which then reports a colour of its own. Its
// neighbour (1,2) still reads white from the default.
TEST(FlexGridColour, CellsShowWhiteUntilPainted) {
    FlexGrid grid(3, 3);
    EXPECT_EQ(grid.backColorAt(2, 2), kWhite);
    EXPECT_FALSE(grid.hasOwnBackColor(2, 2));
    grid.setCurrentCell(2, 2);
    grid.setCellBackColor(kGreen);
    EXPECT_EQ(grid.cellBackColor(), kGreen);
    EXPECT_TRUE(grid.hasOwnBackColor(2, 2));
    EXPECT_EQ(grid.backColorAt(1, 2), kWhite);
}

// clear() resets texts and own colours but keeps the size and the current cell (2,1).
TEST(FlexGridClear, ErasesTextsAndColoursAndKeepsSize) {
    FlexGrid grid(4, 3);
    fill(grid);
    grid.setCurrentCell(2, 1);
    grid.clear();
    EXPECT_EQ(grid.rows(), 4);
    EXPECT_EQ(grid.cols(), 3);
    for (int r = 0; r < 4; ++r) {
        for (int c = 0; c < 3; ++c) {
            EXPECT_EQ(grid.textAt(r, c), QString());
            EXPECT_FALSE(grid.hasOwnBackColor(r, c));
        }
    }
    EXPECT_EQ(grid.row(), 2);
    EXPECT_EQ(grid.col(), 1);
}

// The item is split at tabs across the columns: extra parts are dropped and missing ones read
// empty. An index of -1, or one equal to Rows, appends, so the new row is 3 in a 3-row grid.
TEST(FlexGridAddItem, InsertsTabSeparatedRowAtIndex) {
    struct Case {
        const char* name;
        QString item;
        int index;
        int newRow;
        QStringList expected;
    };
    const Case cases[] = {
        {"in the middle", QStringLiteral("a\tb\tc"), 1, 1, {"a", "b", "c"}},
        {"at the top", QStringLiteral("a\tb\tc"), 0, 0, {"a", "b", "c"}},
        {"at the end by -1", QStringLiteral("a\tb\tc"), -1, 3, {"a", "b", "c"}},
        {"at the end by Rows", QStringLiteral("a\tb\tc"), 3, 3, {"a", "b", "c"}},
        {"fewer parts than columns", QStringLiteral("a"), 1, 1, {"a", "", ""}},
        {"more parts than columns", QStringLiteral("a\tb\tc\td"), 1, 1, {"a", "b", "c"}},
        {"empty parts", QStringLiteral("\t\tc"), 1, 1, {"", "", "c"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FlexGrid grid(3, 3);
        fill(grid);
        grid.addItem(c.item, c.index);
        ASSERT_EQ(grid.rows(), 4);
        EXPECT_EQ(rowTexts(grid, c.newRow), c.expected);
        // The rows before keep their place, the rows after move down by one.
        for (int r = 0; r < 3; ++r) {
            // For newRow 1, old row 0 stays at 0, and old rows 1 and 2 are now at 2 and 3.
            const int now = r < c.newRow ? r : r + 1;
            EXPECT_EQ(grid.textAt(now, 0), label(r, 0)) << "old row " << r;
        }
    }
}

// The red at (1,0) stays at row 1 under the new text. Old row 1 moves to row 2 without its colour,
// so (2,0) reads white. The added last row 3 has no own colour.
TEST(FlexGridAddItem, ColoursStayWithPositions) {
    FlexGrid grid(3, 2);
    grid.setBackColorAt(1, 0, kRed);
    grid.addItem(QStringLiteral("new"), 1);
    EXPECT_EQ(grid.backColorAt(1, 0), kRed);
    EXPECT_EQ(grid.backColorAt(2, 0), kWhite);
    EXPECT_FALSE(grid.hasOwnBackColor(3, 0));
}

// Counts the change announcements a view would receive.
struct Announcements {
    explicit Announcements(FlexGrid& grid) {
        QObject::connect(&grid, &FlexGrid::cellChanged, [this] { ++cells; });
        QObject::connect(&grid, &FlexGrid::shapeReset, [this] { ++resets; });
    }
    int cells = 0;
    int resets = 0;
};

// Nested BulkUpdates announce only when the outermost one ends: one shapeReset and no cellChanged
// for anything done inside. Rows end at 51, which is 50 from resize plus the row addItem added,
// and clear() keeps that size.
TEST(FlexGridBulkUpdate, AnnouncesOneResetAndNoCellChanges) {
    FlexGrid grid(3, 3);
    Announcements seen(grid);
    {
        FlexGrid::BulkUpdate bulk(grid);
        grid.resize(50, 4);
        {
            FlexGrid::BulkUpdate inner(grid);
            fill(grid);
            grid.addItem(QStringLiteral("x\ty"));
        }
        EXPECT_EQ(seen.resets, 0) << "an inner update must not announce while an outer one runs";
        grid.clear();
        grid.setText(QStringLiteral("after clear"));
    }
    EXPECT_EQ(seen.cells, 0);
    EXPECT_EQ(seen.resets, 1);
    EXPECT_EQ(grid.rows(), 51);
    EXPECT_EQ(grid.text(), QStringLiteral("after clear"));
}

// Without a BulkUpdate, each text or colour edit raises one cellChanged and a size change raises
// one shapeReset, giving 2 and 1.
TEST(FlexGridBulkUpdate, ChangesOutsideAreAnnouncedOneByOne) {
    FlexGrid grid(3, 3);
    Announcements seen(grid);
    grid.setTextAt(2, 2, QStringLiteral("a"));
    grid.setBackColorAt(2, 1, kRed);
    grid.setRows(4);
    EXPECT_EQ(seen.cells, 2);
    EXPECT_EQ(seen.resets, 1);
}

}  // namespace
}  // namespace vorn
