/*
 * Exercises MarkOperations on a small matrix: setting, showing and removing the mark, placing it
 * with a right press followed by a click, and inserting or deleting records and fields at it. Each
 * test loads strings into the grid, sets the mark fields directly or through the operations, and
 * runs one operation through run. It then compares the grid's rows, current cell, cell colours,
 * message boxes and window log with its expectations. Many cases probe the identifier row and
 * column and marks past the end of the matrix. A shapeReset hook records whether the session was
 * busy and what was logged last, to show that each change appears once while the console or the
 * grid is away.
 */
#include "console/mark_operations.h"

#include <gtest/gtest.h>

#include "console/marked_matrix_fixture.h"

namespace vorn {
namespace {

using Operation = void (*)(Session&, ConsoleModel&);
using Cell = std::pair<int, int>;

// Expected message boxes read "text|title|icon", as the other expected messages below show.
const QString kNoRow = " No row has been marked!|No Mark|none";
const QString kNoColumn = " No column has been marked!|No Mark|none";

class MarkOperationsTest : public testing::MarkedMatrixTest {
protected:
    MarkOperationsTest() {
        // What the user would see at the moment the grid shows its changes.
        QObject::connect(&grid(), &FlexGrid::shapeReset, [this] {
            // QList::value gives an empty string while the log is empty, so such an entry reads
            // "busy " or "idle " followed by nothing.
            atChange << QStringLiteral("%1 %2").arg(services_.isBusy() ? "busy" : "idle",
                                                    windows_.log.value(windows_.log.size() - 1));
        });
    }

    // Calls one of the static operations that take a session and a console, so that cases can
    // store them as Operation pointers.
    void run(Operation operation) { operation(session_, console_); }

    // A press of the right button on a cell, and a click, as the grid reports them: the cell is
    // current before the event.
    void rightPressAt(int row, int col) {
        grid().setCurrentCell(row, col);
        MarkOperations::gridMouseDown(session_, 2);
    }
    void clickAt(int row, int col) {
        grid().setCurrentCell(row, col);
        MarkOperations::gridClick(session_, console_);
    }

    // mark, painted and anchor each pair a row field with a column field, so they compare with
    // Cell literals.
    Cell mark() const { return {ws_.MarkRow, ws_.MarkCol}; }
    Cell painted() const { return {ws_.PaintRow, ws_.PaintCol}; }
    Cell anchor() const { return {ws_.AnchorRow, ws_.AnchorCol}; }

    // Filled by the shapeReset hook; tests clear it before the operation they watch.
    QStringList atChange;
};

// ---- Set, show and remove ---------------------------------------------------------------------

TEST_F(MarkOperationsTest, SetMarkMarksTheCurrentCellGreenAndGoesToTheFirstRecord) {
    grid().setCurrentCell(2, 2);
    // Marks (2, 2) green and sets MarkSet and MarkFresh. It then moves the current cell to (1, 1),
    // the first field of the first record, and asks for focus.
    run(MarkOperations::setMark);
    EXPECT_EQ(mark(), Cell(2, 2));
    EXPECT_TRUE(ws_.MarkSet);
    EXPECT_TRUE(ws_.MarkFresh);
    EXPECT_EQ(paintedCells(), QStringList{"2,2 green"});
    EXPECT_EQ(current(), Cell(1, 1));
    EXPECT_EQ(windows_.log, QStringList{"focus"});
    EXPECT_TRUE(messages().isEmpty());
}

TEST_F(MarkOperationsTest, SetMarkAgainWarnsAndMovesTheMarkAnyway) {
    grid().setCurrentCell(3, 2);
    // The first call leaves the current cell on (1, 1), so the second call warns and still marks
    // (1, 1); both cells keep their green.
    run(MarkOperations::setMark);
    run(MarkOperations::setMark);
    EXPECT_EQ(messages(), QStringList{" Mark is already selected|Mark|none"});
    EXPECT_EQ(mark(), Cell(1, 1));
    // The cell marked first keeps its colour.
    EXPECT_EQ(paintedCells(), (QStringList{"1,1 green", "3,2 green"}));

    // A mark on the identifier row is "no mark" to the warning.
    grid().setCurrentCell(0, 2);
    // A first call puts the mark on row 0; the call after it shows no warning, because a mark
    // there counts as none.
    run(MarkOperations::setMark);
    ASSERT_EQ(mark(), Cell(0, 2));
    services_.clearCalls();
    run(MarkOperations::setMark);
    EXPECT_TRUE(messages().isEmpty());
}

TEST_F(MarkOperationsTest, SetMarkInAGridWithoutRecordsGoesToTheNearestCell) {
    // In a one-cell grid the current cell cannot move to (1, 1), so it and the mark stay on (0,
    // 0).
    load({{"only"}});
    run(MarkOperations::setMark);
    EXPECT_EQ(mark(), Cell(0, 0));
    EXPECT_EQ(current(), Cell(0, 0));
}

TEST_F(MarkOperationsTest, ShowMark) {
    struct Case {
        const char* name;
        Cell mark;
        QStringList messages;
        Cell current;
        QStringList painted;
    };
    // A mark inside the grid becomes current and is painted green. On row 0 a message appears and
    // the current cell goes to (0, 0). Past the last record or field the current cell goes to (0,
    // 0) with no message and nothing painted.
    const Case cases[] = {
        {"inside the grid", {2, 1}, {}, {2, 1}, {"2,1 green"}},
        {"on the identifier row", {0, 2}, {"Mark is not active|NO Mark|none"}, {0, 0}, {}},
        {"below the last record", {7, 1}, {}, {0, 0}, {}},
        {"right of the last field", {2, 9}, {}, {0, 0}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        load(matrix());
        services_.clearCalls();
        markAt(c.mark.first, c.mark.second);
        run(MarkOperations::showMark);
        EXPECT_EQ(messages(), c.messages);
        EXPECT_EQ(current(), c.current);
        EXPECT_EQ(paintedCells(), c.painted);
    }
}

TEST_F(MarkOperationsTest, RemoveMarkForgetsTheMarkAndWhitensItsCell) {
    struct Case {
        const char* name;
        Cell mark;
        QStringList painted;
    };
    const Case cases[] = {
        {"inside the grid", {2, 2}, {"2,2 white"}},
        {"left from a larger matrix", {8, 8}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        load(matrix());
        grid().setFixedRows(1);
        grid().setFixedCols(1);
        markAt(c.mark.first, c.mark.second);
        // MarkLocked and a painted position of (3, 1) are set to show that removeMark clears them.
        // Only the mark's own cell is whitened, and a mark outside the grid whitens nothing.
        ws_.MarkLocked = true;
        ws_.PaintRow = 3;
        ws_.PaintCol = 1;
        if (c.painted.size() > 0) {
            grid().setBackColorAt(c.mark.first, c.mark.second, kGreen);
        }
        grid().setCurrentCell(3, 2);

        run(MarkOperations::removeMark);

        EXPECT_EQ(paintedCells(), c.painted);
        EXPECT_EQ(mark(), Cell(0, 0));
        EXPECT_EQ(painted(), Cell(0, 0));
        EXPECT_FALSE(ws_.MarkSet);
        EXPECT_FALSE(ws_.MarkLocked);
        EXPECT_EQ(grid().fixedRows(), 0);
        EXPECT_EQ(grid().fixedCols(), 0);
        EXPECT_EQ(current(), Cell(0, 0));
        EXPECT_EQ(windows_.log, QStringList{"focus"});
    }
}

// ---- Placement by click -----------------------------------------------------------------------

TEST_F(MarkOperationsTest, RightPressThenClickPlacesARedMarkThatPlainClicksLeaveAlone) {
    grid().setFixedRows(1);
    grid().setFixedCols(1);
    // The right press only raises MarkRequest. The following click on (2, 1) places the mark
    // there, red and locked, and makes it both the painted cell and the anchor. It also whitens
    // the old painted cell (0, 0) and clears fixed rows and columns.
    rightPressAt(1, 1);
    EXPECT_TRUE(ws_.MarkRequest);
    clickAt(2, 1);
    EXPECT_EQ(mark(), Cell(2, 1));
    EXPECT_TRUE(ws_.MarkSet);
    EXPECT_TRUE(ws_.MarkLocked);
    EXPECT_FALSE(ws_.MarkRequest);
    EXPECT_FALSE(ws_.MarkFresh);
    EXPECT_EQ(painted(), Cell(2, 1));
    EXPECT_EQ(anchor(), Cell(2, 1));
    // The painted mark cell was still the corner cell; it is whitened.
    EXPECT_EQ(paintedCells(), (QStringList{"0,0 white", "2,1 red"}));
    EXPECT_EQ(grid().fixedRows(), 0);
    EXPECT_EQ(grid().fixedCols(), 0);
    EXPECT_EQ(current(), Cell(2, 1));

    // With the mark locked, a plain click moves only the anchor.
    clickAt(3, 2);
    EXPECT_EQ(mark(), Cell(2, 1));
    EXPECT_EQ(anchor(), Cell(3, 2));

    // A new right press and click moves the mark to (1, 2) and whitens (2, 1), the previous
    // painted cell.
    rightPressAt(3, 2);
    clickAt(1, 2);
    EXPECT_EQ(mark(), Cell(1, 2));
    EXPECT_EQ(paintedCells(), (QStringList{"0,0 white", "1,2 red", "2,1 white"}));
}

TEST_F(MarkOperationsTest, AfterSetMarkTheNextClickChoosesTheMarkCell) {
    grid().setCurrentCell(3, 1);
    run(MarkOperations::setMark);
    // The first click after setMark places the mark on (2, 2) and locks it, so the next click
    // leaves the mark where it is.
    clickAt(2, 2);
    EXPECT_EQ(mark(), Cell(2, 2));
    EXPECT_TRUE(ws_.MarkLocked);
    // Set Mark does not make its cell the painted mark cell, so its green stays.
    EXPECT_EQ(paintedCells(), (QStringList{"0,0 white", "2,2 red", "3,1 green"}));
    clickAt(1, 1);
    EXPECT_EQ(mark(), Cell(2, 2));
}

TEST_F(MarkOperationsTest, AMarkNotPlacedByClickMovesGreenWithTheNextClick) {
    markAt(1, 1);
    // The painted cell is the mark's own (1, 1), coloured green, so the click moves both the mark
    // and the green to (3, 2) and whitens (1, 1).
    ws_.PaintRow = ws_.PaintCol = 1;
    grid().setBackColorAt(1, 1, kGreen);
    clickAt(3, 2);
    EXPECT_EQ(mark(), Cell(3, 2));
    EXPECT_EQ(paintedCells(), (QStringList{"1,1 white", "3,2 green"}));
}

TEST_F(MarkOperationsTest, ClicksWithoutAMarkOnlyMoveTheAnchor) {
    // This press raises no MarkRequest, so the click after it only moves the anchor.
    MarkOperations::gridMouseDown(session_, 1);
    EXPECT_FALSE(ws_.MarkRequest);
    clickAt(2, 2);
    EXPECT_FALSE(ws_.MarkSet);
    EXPECT_EQ(anchor(), Cell(2, 2));
    EXPECT_TRUE(paintedCells().isEmpty());

    // A selection just made keeps its anchor.
    ws_.SelActive = true;
    clickAt(3, 1);
    EXPECT_EQ(anchor(), Cell(2, 2));
}

TEST_F(MarkOperationsTest, PlacementSkipsAPaintedCellThatIsNoLongerInTheGrid) {
    // The painted cell (9, 9) lies outside the grid, so placement whitens nothing and only the new
    // red cell shows.
    ws_.PaintRow = 9;
    ws_.PaintCol = 9;
    rightPressAt(0, 0);
    clickAt(1, 1);
    EXPECT_EQ(paintedCells(), QStringList{"1,1 red"});
    EXPECT_EQ(painted(), Cell(1, 1));
}

// ---- Insertion and deletion -------------------------------------------------------------------

TEST_F(MarkOperationsTest, InsertsAndDeletesAtTheMark) {
    struct Case {
        const char* name;
        Operation operation;
        Cell mark;
        std::vector<QStringList> rows;
        Cell current;
        QStringList log;
    };
    const QStringList hidden{"consoleHidden", "consoleVisible"};
    const QStringList hiddenThenFocus{"consoleHidden", "consoleVisible", "focus"};
    // Worked example: with the mark on (1, 1), addRecordAfter inserts a record of zeros at row 2
    // and pushes R2 and R3 down. addFieldRight with the mark in column 1 inserts a zero field at
    // column 2. Record operations hide the console and field deletions hide only the grid. The log
    // of each case lists whether focus is also asked for.
    const Case cases[] = {
        {"record after a middle record",
         MarkOperations::addRecordAfter,
         {1, 1},
         {{"", "F1", "F2"}, {"R1", "a", "b"}, {"0", "0", "0"}, {"R2", "c", "d"}, {"R3", "e", "f"}},
         {1, 1},
         hiddenThenFocus},
        {"record after the last record",
         MarkOperations::addRecordAfter,
         {3, 2},
         {{"", "F1", "F2"}, {"R1", "a", "b"}, {"R2", "c", "d"}, {"R3", "e", "f"}, {"0", "0", "0"}},
         {1, 1},
         hiddenThenFocus},
        {"record before a middle record",
         MarkOperations::addRecordBefore,
         {2, 2},
         {{"", "F1", "F2"}, {"R1", "a", "b"}, {"0", "0", "0"}, {"R2", "c", "d"}, {"R3", "e", "f"}},
         {1, 1},
         hidden},
        {"record before the field identifiers",
         MarkOperations::addRecordBefore,
         {0, 1},
         {{"0", "0", "0"}, {"", "F1", "F2"}, {"R1", "a", "b"}, {"R2", "c", "d"}, {"R3", "e", "f"}},
         {1, 1},
         hidden},
        {"field right of a middle field",
         MarkOperations::addFieldRight,
         {2, 1},
         {{"", "F1", "0", "F2"},
          {"R1", "a", "0", "b"},
          {"R2", "c", "0", "d"},
          {"R3", "e", "0", "f"}},
         {3, 2},
         hidden},
        {"field right of the last field",
         MarkOperations::addFieldRight,
         {1, 2},
         {{"", "F1", "F2", "0"},
          {"R1", "a", "b", "0"},
          {"R2", "c", "d", "0"},
          {"R3", "e", "f", "0"}},
         {3, 3},
         hidden},
        {"field left of a field",
         MarkOperations::addFieldLeft,
         {1, 2},
         {{"", "F1", "0", "F2"},
          {"R1", "a", "0", "b"},
          {"R2", "c", "0", "d"},
          {"R3", "e", "0", "f"}},
         {0, 0},
         hidden},
        {"field left of the record identifiers",
         MarkOperations::addFieldLeft,
         {2, 0},
         {{"0", "", "F1", "F2"},
          {"0", "R1", "a", "b"},
          {"0", "R2", "c", "d"},
          {"0", "R3", "e", "f"}},
         {0, 0},
         hidden},
        {"delete a middle record",
         MarkOperations::deleteRecord,
         {2, 1},
         {{"", "F1", "F2"}, {"R1", "a", "b"}, {"R3", "e", "f"}},
         {1, 1},
         hiddenThenFocus},
        {"delete the field identifiers",
         MarkOperations::deleteRecord,
         {0, 1},
         {{"R1", "a", "b"}, {"R2", "c", "d"}, {"R3", "e", "f"}},
         {1, 1},
         hiddenThenFocus},
        {"delete a field",
         MarkOperations::deleteField,
         {2, 1},
         {{"", "F2"}, {"R1", "b"}, {"R2", "d"}, {"R3", "f"}},
         {1, 1},
         {"gridHidden", "gridShown", "focus"}},
        {"delete the record identifiers",
         MarkOperations::deleteField,
         {1, 0},
         {{"F1", "F2"}, {"a", "b"}, {"c", "d"}, {"e", "f"}},
         {1, 1},
         {"gridHidden", "gridShown", "focus"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        load(matrix());
        atChange.clear();
        markAt(c.mark.first, c.mark.second);

        run(c.operation);

        EXPECT_EQ(testing::rowsOf(grid()), c.rows);
        EXPECT_EQ(current(), c.current);
        EXPECT_EQ(windows_.log, c.log);
        EXPECT_TRUE(messages().isEmpty());
        // The mark stays where it was, and is now also the painted mark cell.
        EXPECT_EQ(mark(), c.mark);
        EXPECT_TRUE(ws_.MarkSet);
        EXPECT_EQ(painted(), c.mark);
        // The grid shows the result once, while the hourglass is up and the console away.
        EXPECT_EQ(atChange, QStringList{"busy " + c.log.front()});
        EXPECT_FALSE(services_.isBusy());
    }
}

TEST_F(MarkOperationsTest, WithoutAMarkInsertionsStillGrowTheMatrix) {
    struct Case {
        const char* name;
        Operation operation;
        QString message;
        std::vector<QStringList> rows;
    };
    // Without a mark each operation shows its message. Insertions still add a record or field at
    // the end, blank except for addFieldLeft, which adds zeros. Deletions leave the matrix as
    // loaded.
    const Case cases[] = {
        {"record after",
         MarkOperations::addRecordAfter,
         kNoRow,
         {{"", "F1", "F2"}, {"R1", "a", "b"}, {"R2", "c", "d"}, {"R3", "e", "f"}, {"", "", ""}}},
        {"record before",
         MarkOperations::addRecordBefore,
         kNoRow,
         {{"", "F1", "F2"}, {"R1", "a", "b"}, {"R2", "c", "d"}, {"R3", "e", "f"}, {"", "", ""}}},
        {"field right",
         MarkOperations::addFieldRight,
         kNoColumn,
         {{"", "F1", "F2", ""}, {"R1", "a", "b", ""}, {"R2", "c", "d", ""}, {"R3", "e", "f", ""}}},
        {"field left",
         MarkOperations::addFieldLeft,
         kNoColumn,
         {{"", "F1", "F2", "0"},
          {"R1", "a", "b", "0"},
          {"R2", "c", "d", "0"},
          {"R3", "e", "f", "0"}}},
        {"delete record", MarkOperations::deleteRecord, kNoRow, matrix()},
        {"delete field", MarkOperations::deleteField, kNoColumn, matrix()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        load(matrix());
        services_.clearCalls();
        // A mark removed by CompactMatrix keeps its position.
        ws_.MarkSet = false;
        ws_.MarkRow = 2;
        ws_.MarkCol = 1;

        // The kept position (2, 1) becomes the painted position even though nothing is marked; the
        // current cell goes to (0, 0) and no focus is asked for.
        run(c.operation);

        EXPECT_EQ(messages(), QStringList{c.message});
        EXPECT_EQ(testing::rowsOf(grid()), c.rows);
        EXPECT_EQ(current(), Cell(0, 0));
        EXPECT_EQ(painted(), Cell(2, 1));
        EXPECT_FALSE(services_.isBusy());
        EXPECT_FALSE(windows_.log.contains("focus"));
    }
}

TEST_F(MarkOperationsTest, AMarkPastTheEndOfTheMatrixTouchesNoMissingCell) {
    struct Case {
        const char* name;
        Operation operation;
        Cell mark;
        std::vector<QStringList> rows;
        Cell current;
    };
    // Each mark lies past the end of the four-row, three-field matrix. Insertions grow the matrix
    // first, and only a mark on the new row or column, such as (4, 1) for addRecordBefore, gets
    // zeros inserted before it. Deletions remove the last record or field.
    const Case cases[] = {
        // Rows are 0 .. 3; after growing, row 4 exists and row 5 does not.
        {"record after a mark on the new row: only the empty record",
         MarkOperations::addRecordAfter,
         {4, 1},
         {{"", "F1", "F2"}, {"R1", "a", "b"}, {"R2", "c", "d"}, {"R3", "e", "f"}, {"", "", ""}},
         {0, 0}},
        {"record before a mark on the new row: it gets the zeros",
         MarkOperations::addRecordBefore,
         {4, 1},
         {{"", "F1", "F2"}, {"R1", "a", "b"}, {"R2", "c", "d"}, {"R3", "e", "f"}, {"0", "0", "0"}},
         {1, 1}},
        {"record before a mark further down: only the empty record",
         MarkOperations::addRecordBefore,
         {6, 1},
         {{"", "F1", "F2"}, {"R1", "a", "b"}, {"R2", "c", "d"}, {"R3", "e", "f"}, {"", "", ""}},
         {0, 0}},
        {"field right: only the empty field",
         MarkOperations::addFieldRight,
         {1, 3},
         {{"", "F1", "F2", ""}, {"R1", "a", "b", ""}, {"R2", "c", "d", ""}, {"R3", "e", "f", ""}},
         {0, 0}},
        {"field left of a mark on the new column",
         MarkOperations::addFieldLeft,
         {1, 3},
         {{"", "F1", "F2", "0"},
          {"R1", "a", "b", "0"},
          {"R2", "c", "d", "0"},
          {"R3", "e", "f", "0"}},
         {0, 0}},
        {"field left of a mark further right: the zero field stays at the end",
         MarkOperations::addFieldLeft,
         {1, 7},
         {{"", "F1", "F2", "0"},
          {"R1", "a", "b", "0"},
          {"R2", "c", "d", "0"},
          {"R3", "e", "f", "0"}},
         {0, 0}},
        {"delete record: the last one goes",
         MarkOperations::deleteRecord,
         {9, 1},
         {{"", "F1", "F2"}, {"R1", "a", "b"}, {"R2", "c", "d"}},
         {1, 1}},
        {"delete field: the last one goes",
         MarkOperations::deleteField,
         {1, 9},
         {{"", "F1"}, {"R1", "a"}, {"R2", "c"}, {"R3", "e"}},
         {1, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        load(matrix());
        markAt(c.mark.first, c.mark.second);
        run(c.operation);
        EXPECT_EQ(testing::rowsOf(grid()), c.rows);
        EXPECT_EQ(current(), c.current);
        EXPECT_TRUE(messages().isEmpty());
        EXPECT_EQ(mark(), c.mark);
    }
}

TEST_F(MarkOperationsTest, ColoursStayWithTheirPositionsWhenRecordsAndFieldsMove) {
    // Green at (2, 1) and red at (3, 0) are set before any change, and they must stay on those
    // positions while the contents move under them.
    grid().setBackColorAt(2, 1, kGreen);
    grid().setBackColorAt(3, 0, kRed);
    const QStringList colours = paintedCells();
    markAt(2, 1);

    run(MarkOperations::addRecordBefore);
    EXPECT_EQ(paintedCells(), colours);
    // The green now sits on the new record; the marked record moved down out of it.
    EXPECT_EQ(testing::rowTexts(grid(), 2), (QStringList{"0", "0", "0"}));
    EXPECT_EQ(testing::rowTexts(grid(), 3), (QStringList{"R2", "c", "d"}));

    // Deleting field 1 with the mark still on (2, 1) shifts "0" and "d" left into column 1, under
    // the same colours.
    run(MarkOperations::deleteField);
    EXPECT_EQ(paintedCells(), colours);
    EXPECT_EQ(grid().textAt(2, 1), "0");
    EXPECT_EQ(grid().textAt(3, 1), "d");
}

TEST_F(MarkOperationsTest, ADeletionTheGridRefusesChangesNothing) {
    struct Case {
        const char* name;
        Operation operation;
        std::vector<QStringList> rows;
        int fixedRows;
        QString message;
        QStringList log;
    };
    // Three refusals: deleting the only record, deleting a record when the grid keeps both rows as
    // fixed headings, and deleting the only column. Each one shows its message, leaves the rows
    // unchanged and keeps the grid visible.
    const Case cases[] = {
        {"the only row",
         MarkOperations::deleteRecord,
         {{"", "F1", "F2"}},
         0,
         "Dimensioning error, Cannot delete last row|Dimension error|exclamation",
         {"consoleHidden", "consoleVisible"}},
        // Shifting the records up before lowering the count would leave "R1" twice.
        {"rows the grid keeps as headings",
         MarkOperations::deleteRecord,
         {{"", "F1", "F2"}, {"R1", "a", "b"}},
         2,
         "Dimensioning error, Cannot delete last row|Dimension error|exclamation",
         {"consoleHidden", "consoleVisible"}},
        {"the only column",
         MarkOperations::deleteField,
         {{""}, {"R1"}, {"R2"}},
         0,
         "Dimensioning error - cannot delete last column|Dimension Error|exclamation",
         {"gridHidden", "gridShown"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        load(c.rows);
        // fixedRows is set after loading, so in the second case both loaded rows are headings.
        grid().setFixedRows(c.fixedRows);
        services_.clearCalls();
        markAt(0, 0);
        grid().setCurrentCell(0, 0);

        run(c.operation);

        EXPECT_EQ(messages(), QStringList{c.message});
        EXPECT_EQ(testing::rowsOf(grid()), c.rows);
        EXPECT_EQ(windows_.log, c.log);
        EXPECT_FALSE(services_.isBusy());
        EXPECT_TRUE(grid().isVisible());
        EXPECT_EQ(mark(), Cell(0, 0));
    }
}

}  // namespace
}  // namespace vorn
