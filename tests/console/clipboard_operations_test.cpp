/*
 * Tests the ClipboardOperations functions against the matrix that the MarkedMatrixTest fixture
 * loads. They cover copying, cutting and pasting the marked record or field, and the selection
 * made by dragging, with its copy, cut, paste and unselect. Each operation goes through run(), and
 * the test then checks the grid rows, the RecordClip, FieldClip and SelClip clipboards, the
 * current cell, the window log and the messages shown. Table-driven tests reload matrix(), refill
 * the clipboards and reset the mark for every case, so no case sees another's leftovers. Selection
 * tests depend on call order: drag() sets the held rectangle, and later operations read it.
 */
#include "console/clipboard_operations.h"

#include <gtest/gtest.h>

#include "console/marked_matrix_fixture.h"

namespace vorn {
namespace {

using Operation = void (*)(Session&, ConsoleModel&);
using Cell = std::pair<int, int>;
using namespace ClipboardOperations;

// Each expected message is one string with its parts joined by '|', in the form messages() reports
// them.
const QString kNoMark = " Mark has not been set|No Mark|exclamation";
const QString kOutside =
    " Attempt to copy outside dimensioned area, copy not completed|No copy allowed|exclamation";

// Turns a workspace clipboard, a std::vector<QString>, into a QStringList so EXPECT_EQ can compare
// it with list literals; an empty vector gives an empty list.
QStringList listOf(const std::vector<QString>& clip) {
    return QStringList(clip.begin(), clip.end());
}

class ClipboardOperationsTest : public testing::MarkedMatrixTest {
protected:
    // Every operation tested here takes the fixture's session and console model, so one call shape
    // serves all of them.
    void run(Operation operation) { operation(session_, console_); }

    // A press on one cell and a release with the pointer on another, as the grid reports them:
    // the pressed cell is current, the far corner is RowSel/ColSel.
    void drag(Cell from, Cell to) {
        grid().setCurrentCell(from.first, from.second);
        gridMouseDown(session_, console_);
        grid().setRowSel(to.first);
        grid().setColSel(to.second);
        // The release handler reads RowSel/ColSel, so they must be set before gridMouseUp and
        // after gridMouseDown has taken the pressed cell.
        gridMouseUp(session_, console_);
    }

    struct Rect {
        int top, left, bottom, right;
        bool operator==(const Rect&) const = default;
    };
    // Bounds come back as top, left, bottom, right; Rect{3, 2, 1, 1} therefore means a top below
    // the bottom, a selection dragged upwards.
    Rect held() const { return {ws_.SelTop, ws_.SelLeft, ws_.SelBottom, ws_.SelRight}; }

    // Gives both clipboards recognisable non-empty contents, so a test can tell whether an
    // operation replaced, emptied or kept each one.
    void fillClipboards() {
        ws_.RecordClip = {"r0", "r1"};
        ws_.FieldClip = {"f0"};
    }
};

// ---- Marked record and field ------------------------------------------------------------------

TEST_F(ClipboardOperationsTest, CopiedRecordPastedAtAnotherMarkOverwritesItsIdentifierToo) {
    // Only the row matters for a record: row 1 is copied whole, and the clipboard holds one more
    // entry than the grid's three columns, an empty last one.
    markAt(1, 2);
    run(copyRecord);
    EXPECT_EQ(listOf(ws_.RecordClip), (QStringList{"R1", "a", "b", ""}));
    EXPECT_EQ(testing::rowsOf(grid()), matrix());
    EXPECT_EQ(current(), Cell(0, 0));
    // A copy ends by hiding and re-showing the console and then focusing it; the current cell goes
    // back to (0, 0).
    EXPECT_EQ(windows_.log, (QStringList{"consoleHidden", "consoleVisible", "focus"}));

    windows_.log.clear();
    markAt(3, 1);
    // The paste at row 3 also replaces column 0, so the identifier "R3" becomes "R1".
    run(pasteRecord);
    EXPECT_EQ(testing::rowsOf(grid()), (std::vector<QStringList>{
                                           {"", "F1", "F2"},
                                           {"R1", "a", "b"},
                                           {"R2", "c", "d"},
                                           {"R1", "a", "b"},
                                       }));
    EXPECT_EQ(current(), Cell(1, 1));
    // Unlike the copy, this paste logs no "focus", and it leaves the current cell at (1, 1).
    EXPECT_EQ(windows_.log, (QStringList{"consoleHidden", "consoleVisible"}));
    EXPECT_TRUE(messages().isEmpty());
    EXPECT_FALSE(services_.isBusy());
}

TEST_F(ClipboardOperationsTest, CutRecordTakesItOutAndEmptiesTheFieldClipboard) {
    fillClipboards();
    markAt(2, 1);
    run(cutRecord);
    EXPECT_EQ(listOf(ws_.RecordClip), (QStringList{"R2", "c", "d", ""}));
    // The cut replaces the field clipboard with five empty texts, one more than the grid's four
    // rows, even though it cut a record.
    EXPECT_EQ(listOf(ws_.FieldClip), QStringList(5));
    EXPECT_EQ(testing::rowsOf(grid()), (std::vector<QStringList>{
                                           {"", "F1", "F2"},
                                           {"R1", "a", "b"},
                                           {"R3", "e", "f"},
                                       }));
    // PaintRow/PaintCol take the mark's position, (2, 1).
    EXPECT_EQ(ws_.PaintRow, 2);
    EXPECT_EQ(ws_.PaintCol, 1);
    EXPECT_EQ(current(), Cell(0, 0));
    EXPECT_EQ(windows_.log, (QStringList{"consoleHidden", "consoleVisible", "focus"}));
}

TEST_F(ClipboardOperationsTest, CutFieldThenPasteOverwritesTheFieldNowAtTheMark) {
    markAt(2, 1);
    run(cutField);
    // The field clipboard holds column 1 from top to bottom, header "F1" included, plus an empty
    // last entry.
    EXPECT_EQ(listOf(ws_.FieldClip), (QStringList{"F1", "a", "c", "e", ""}));
    EXPECT_EQ(testing::rowsOf(grid()),
              (std::vector<QStringList>{{"", "F2"}, {"R1", "b"}, {"R2", "d"}, {"R3", "f"}}));
    EXPECT_EQ(ws_.PaintRow, 2);
    EXPECT_EQ(ws_.PaintCol, 1);
    EXPECT_EQ(current(), Cell(0, 0));

    windows_.log.clear();
    // The grid does not regain a column: the mark (2, 1) now lies on the former F2 column, and
    // that column is overwritten with F1, a, c, e.
    run(pasteField);
    EXPECT_EQ(testing::rowsOf(grid()),
              (std::vector<QStringList>{{"", "F1"}, {"R1", "a"}, {"R2", "c"}, {"R3", "e"}}));
    EXPECT_EQ(current(), Cell(1, 1));
    EXPECT_EQ(windows_.log, (QStringList{"consoleHidden", "consoleVisible", "focus"}));
}

// Without a mark, every operation shows kNoMark and leaves the grid and the current cell alone.
// The record cut and both field operations still empty clipboards, to 4 or 5 empty texts, as the
// table lists.
TEST_F(ClipboardOperationsTest, WithoutAMarkNothingIsCopiedButSomeClipboardsAreAlreadyEmpty) {
    struct Case {
        const char* name;
        Operation operation;
        QStringList recordClip;
        QStringList fieldClip;
    };
    const Case cases[] = {
        {"copy record", copyRecord, {"r0", "r1"}, {"f0"}},
        {"cut record", cutRecord, QStringList(4), QStringList(5)},
        {"paste record", pasteRecord, {"r0", "r1"}, {"f0"}},
        {"copy field", copyField, {"r0", "r1"}, QStringList(5)},
        {"cut field", cutField, {"r0", "r1"}, QStringList(5)},
        {"paste field", pasteField, {"r0", "r1"}, {"f0"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        load(matrix());
        services_.clearCalls();
        fillClipboards();
        ws_.MarkSet = false;
        // The mark position is valid and only MarkSet is false, so the flag alone is what stops
        // each operation.
        ws_.MarkRow = ws_.MarkCol = 1;
        grid().setCurrentCell(2, 2);

        run(c.operation);

        EXPECT_EQ(messages(), QStringList{kNoMark});
        EXPECT_EQ(listOf(ws_.RecordClip), c.recordClip);
        EXPECT_EQ(listOf(ws_.FieldClip), c.fieldClip);
        EXPECT_EQ(testing::rowsOf(grid()), matrix());
        EXPECT_EQ(current(), Cell(2, 2));
        EXPECT_EQ(windows_.log, (QStringList{"consoleHidden", "consoleVisible"}));
        EXPECT_FALSE(services_.isBusy());
    }
}

// A cut that would remove the grid's last record or last field is refused with a dimension message
// and no cell changes. The copy half still happens: the record case's clipboard holds row 0, and
// the field clipboard becomes two empty texts for the one-row grid.
TEST_F(ClipboardOperationsTest, ACutTheGridRefusesKeepsTheCopyAndChangesNoCell) {
    struct Case {
        const char* name;
        Operation operation;
        std::vector<QStringList> rows;
        QString message;
        QStringList recordClip;
        QStringList fieldClip;
    };
    const Case cases[] = {
        {"the only record",
         cutRecord,
         {{"", "F1", "F2"}},
         "Dimensioning error, Cannot delete last row|Dimension error|exclamation",
         {"", "F1", "F2", ""},
         QStringList(2)},
        {"the only field",
         cutField,
         {{""}, {"R1"}, {"R2"}},
         "Dimensioning error - cannot delete last column|Dimension Error|exclamation",
         {"r0", "r1"},
         {"", "R1", "R2", ""}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        load(c.rows);
        services_.clearCalls();
        fillClipboards();
        // In both grids, (0, 0) is on the only row and on the only column, so the cut would leave
        // none.
        markAt(0, 0);

        run(c.operation);

        EXPECT_EQ(messages(), QStringList{c.message});
        EXPECT_EQ(testing::rowsOf(grid()), c.rows);
        EXPECT_EQ(listOf(ws_.RecordClip), c.recordClip);
        EXPECT_EQ(listOf(ws_.FieldClip), c.fieldClip);
        EXPECT_EQ(windows_.log, (QStringList{"consoleHidden", "consoleVisible"}));
        EXPECT_FALSE(services_.isBusy());
    }
}

// A pasted clipboard writes from the start of the record or field and stops at whichever ends
// first. Two texts change cells 0 and 1 and keep "d"; five texts fill three cells and drop the
// rest. Three field texts change rows 0 to 2 and keep "f". Empty clipboards change nothing, and no
// case shows a message.
TEST_F(ClipboardOperationsTest, AClipboardOfAnotherLengthPastesWhatFitsAndLeavesTheRest) {
    struct Case {
        const char* name;
        Operation operation;
        std::vector<QString> recordClip;
        std::vector<QString> fieldClip;
        std::vector<QStringList> rows;
    };
    const Case cases[] = {
        {"record from a narrower matrix",
         pasteRecord,
         {"x", "y"},
         {},
         {{"", "F1", "F2"}, {"R1", "a", "b"}, {"x", "y", "d"}, {"R3", "e", "f"}}},
        {"record from a wider matrix",
         pasteRecord,
         {"1", "2", "3", "4", "5"},
         {},
         {{"", "F1", "F2"}, {"R1", "a", "b"}, {"1", "2", "3"}, {"R3", "e", "f"}}},
        {"field from a shorter matrix",
         pasteField,
         {},
         {"p", "q", "r"},
         {{"", "F1", "p"}, {"R1", "a", "q"}, {"R2", "c", "r"}, {"R3", "e", "f"}}},
        {"nothing ever copied", pasteField, {}, {}, matrix()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        load(matrix());
        ws_.RecordClip = c.recordClip;
        ws_.FieldClip = c.fieldClip;
        markAt(2, 2);
        run(c.operation);
        EXPECT_EQ(testing::rowsOf(grid()), c.rows);
        EXPECT_TRUE(messages().isEmpty());
    }
}

// A mark beyond the grid changes no cell and shows no message. Copy and cut still reset the
// clipboards to empty texts sized from the grid (4 for a record, 5 for a field), while a paste
// keeps them. A record needs only a valid row, so the last case copies row 1 even with column 9.
TEST_F(ClipboardOperationsTest, AMarkPastTheEndOfTheMatrixCopiesAndPastesNothing) {
    struct Case {
        const char* name;
        Operation operation;
        Cell mark;
        QStringList recordClip;
        QStringList fieldClip;
    };
    const Case cases[] = {
        {"copy record", copyRecord, {7, 1}, QStringList(4), {"f0"}},
        {"cut record", cutRecord, {7, 1}, QStringList(4), QStringList(5)},
        {"paste record", pasteRecord, {7, 1}, {"r0", "r1"}, {"f0"}},
        {"copy field", copyField, {1, 7}, {"r0", "r1"}, QStringList(5)},
        {"cut field", cutField, {1, 7}, {"r0", "r1"}, QStringList(5)},
        {"paste field", pasteField, {1, 7}, {"r0", "r1"}, {"f0"}},
        // Only the mark's row counts for a record.
        {"copy record, column past the end", copyRecord, {1, 9}, {"R1", "a", "b", ""}, {"f0"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        load(matrix());
        fillClipboards();
        markAt(c.mark.first, c.mark.second);
        run(c.operation);
        EXPECT_EQ(testing::rowsOf(grid()), matrix());
        EXPECT_EQ(listOf(ws_.RecordClip), c.recordClip);
        EXPECT_EQ(listOf(ws_.FieldClip), c.fieldClip);
        EXPECT_TRUE(messages().isEmpty());
        EXPECT_FALSE(services_.isBusy());
    }
}

// ---- Selection by dragging --------------------------------------------------------------------

TEST_F(ClipboardOperationsTest, DraggingPaintsTheSelectionRedWithTheMarkGreen) {
    markAt(2, 2);
    drag({1, 1}, {2, 2});
    // The mark cell (2, 2) lies inside the selection but is painted green rather than red.
    EXPECT_EQ(paintedCells(), (QStringList{"1,1 red", "1,2 red", "2,1 red", "2,2 green"}));
    EXPECT_EQ(held(), (Rect{1, 1, 2, 2}));
    // EndRow/EndCol hold the release corner, (2, 2).
    EXPECT_EQ(ws_.EndRow, 2);
    EXPECT_EQ(ws_.EndCol, 2);
    EXPECT_TRUE(ws_.SelActive);
    EXPECT_TRUE(ws_.SelHeld);
    EXPECT_EQ(current(), Cell(2, 2));
    EXPECT_EQ(testing::rowsOf(grid()), matrix());
}

TEST_F(ClipboardOperationsTest, ASelectionDraggedUpwardsHoldsNoCell) {
    drag({3, 2}, {1, 1});
    // A rectangle whose top is below its bottom paints nothing, yet it still counts as held.
    EXPECT_TRUE(paintedCells().isEmpty());
    EXPECT_EQ(held(), (Rect{3, 2, 1, 1}));
    EXPECT_TRUE(ws_.SelHeld);
    EXPECT_EQ(current(), Cell(3, 2));

    run(cutSelection);
    EXPECT_EQ(testing::rowsOf(grid()), matrix());
    // The cut leaves the grid unchanged, but SelClip is still rewritten as five rows of four empty
    // texts, one more each way than the 4 by 3 grid.
    EXPECT_EQ(testing::rowsOf(ws_.SelClip), std::vector<QStringList>(5, QStringList(4)));

    markAt(1, 1);
    run(pasteSelection);
    EXPECT_EQ(testing::rowsOf(grid()), matrix());
    EXPECT_TRUE(messages().isEmpty());
}

TEST_F(ClipboardOperationsTest, OnlyADragMakesASelectionAndOnlyWhenNoneIsHeld) {
    // Pressing and releasing on the same cell gives no selection and no painted cell.
    drag({2, 1}, {2, 1});
    EXPECT_FALSE(ws_.SelHeld);
    EXPECT_TRUE(paintedCells().isEmpty());

    drag({1, 1}, {1, 2});
    // A press while the selection is fresh keeps its anchor.
    grid().setCurrentCell(3, 2);
    gridMouseDown(session_, console_);
    EXPECT_EQ(Cell(ws_.AnchorRow, ws_.AnchorCol), Cell(1, 1));

    run(copySelection);
    // After a copy the selection is still held, so this new drag leaves the held rectangle and its
    // red cells as they were.
    drag({2, 1}, {3, 2});
    EXPECT_EQ(held(), (Rect{1, 1, 1, 2}));
    EXPECT_EQ(paintedCells(), (QStringList{"1,1 red", "1,2 red"}));

    run(unselect);
    // After unselect, a drag selects again: the old cells are repainted white and the new ones
    // red.
    drag({2, 1}, {3, 1});
    EXPECT_EQ(held(), (Rect{2, 1, 3, 1}));
    EXPECT_EQ(paintedCells(), (QStringList{"1,1 white", "1,2 white", "2,1 red", "3,1 red"}));
}

// SelClip is a table the size of the grid plus one row and one column, and each taken cell keeps
// its own grid coordinates there; every other entry is empty. A cut also empties the taken cells.
// In both cases the paint stays, SelActive goes false and SelHeld stays true.
TEST_F(ClipboardOperationsTest, CopyAndCutSelectionTakeTheCellsAtTheirOwnCoordinates) {
    struct Case {
        const char* name;
        Operation operation;
        std::vector<QStringList> rows;
    };
    const Case cases[] = {
        {"copy", copySelection, matrix()},
        {"cut", cutSelection, {{"", "F1", "F2"}, {"R1", "", ""}, {"R2", "", ""}, {"R3", "e", "f"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        load(matrix());
        // The previous case left a selection held, and a held selection ignores new drags, so both
        // flags are cleared first.
        ws_.SelHeld = ws_.SelActive = false;
        drag({1, 1}, {2, 2});
        const QStringList painted = paintedCells();

        run(c.operation);

        EXPECT_EQ(testing::rowsOf(ws_.SelClip), (std::vector<QStringList>{
                                                    {"", "", "", ""},
                                                    {"", "a", "b", ""},
                                                    {"", "c", "d", ""},
                                                    {"", "", "", ""},
                                                    {"", "", "", ""},
                                                }));
        EXPECT_EQ(testing::rowsOf(grid()), c.rows);
        EXPECT_EQ(paintedCells(), painted);
        EXPECT_FALSE(ws_.SelActive);
        EXPECT_TRUE(ws_.SelHeld);
    }
}

TEST_F(ClipboardOperationsTest, UnselectWhitensTheSelectionButKeepsItsBoundsAndClipboard) {
    markAt(2, 2);
    drag({1, 1}, {2, 2});
    run(copySelection);
    run(unselect);
    EXPECT_EQ(paintedCells(), (QStringList{"1,1 white", "1,2 white", "2,1 white", "2,2 green"}));
    EXPECT_FALSE(ws_.SelActive);
    EXPECT_FALSE(ws_.SelHeld);
    EXPECT_EQ(held(), (Rect{1, 1, 2, 2}));
    EXPECT_EQ(ws_.SelClip.at(2, 1), "c");
}

// With the bounds never set, a cut takes only cell (0, 0), moving its text to SelClip(0, 0) and
// leaving it empty.
TEST_F(ClipboardOperationsTest, WithNoSelectionEverMadeCutEmptiesTheCornerCell) {
    grid().setTextAt(0, 0, "corner");
    run(cutSelection);
    EXPECT_EQ(grid().textAt(0, 0), "");
    EXPECT_EQ(ws_.SelClip.at(0, 0), "corner");
    EXPECT_EQ(testing::rowsOf(grid()), matrix());
}

// The copied block is a, b / c, d. Inside the grid it fills rows 2 and 3 from column 1, and the
// current cell ends at its last cell, (3, 2). From (1, 2) only "a" fits before the edge, and
// kOutside is shown. From (3, 0) row 3 gets a, b and the rest is refused. With the mark at (0, 0)
// the whole block lands there.
TEST_F(ClipboardOperationsTest, PasteSelectionPutsTheBlockAtTheMark) {
    struct Case {
        const char* name;
        Cell mark;
        std::vector<QStringList> rows;
        Cell current;
        QStringList messages;
    };
    const Case cases[] = {
        {"inside the grid",
         {2, 1},
         {{"", "F1", "F2"}, {"R1", "a", "b"}, {"R2", "a", "b"}, {"R3", "c", "d"}},
         {3, 2},
         {}},
        // The first row is written up to the edge; no later row is.
        {"running past the last column",
         {1, 2},
         {{"", "F1", "F2"}, {"R1", "a", "a"}, {"R2", "c", "d"}, {"R3", "e", "f"}},
         {1, 2},
         {kOutside}},
        {"running past the last row",
         {3, 0},
         {{"", "F1", "F2"}, {"R1", "a", "b"}, {"R2", "c", "d"}, {"a", "b", "f"}},
         {3, 1},
         {kOutside}},
        // A mark never set is (0, 0).
        {"without a mark",
         {0, 0},
         {{"a", "b", "F2"}, {"c", "d", "b"}, {"R2", "c", "d"}, {"R3", "e", "f"}},
         {1, 1},
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        load(matrix());
        services_.clearCalls();
        ws_.SelHeld = ws_.SelActive = false;
        drag({1, 1}, {2, 2});
        run(copySelection);
        // MarkSet is false and the position is set directly: the selection paste uses
        // MarkRow/MarkCol without looking at the flag.
        ws_.MarkSet = false;
        ws_.MarkRow = c.mark.first;
        ws_.MarkCol = c.mark.second;

        run(pasteSelection);

        EXPECT_EQ(testing::rowsOf(grid()), c.rows);
        EXPECT_EQ(current(), c.current);
        EXPECT_EQ(messages(), c.messages);
    }
}

// With no selection ever made, the paste shows kOutside, writes no cell and leaves the current
// cell at (3, 2).
TEST_F(ClipboardOperationsTest, PasteWithNothingCopiedSinceStartUpWritesNothing) {
    markAt(1, 1);
    grid().setCurrentCell(3, 2);
    run(pasteSelection);
    EXPECT_EQ(messages(), QStringList{kOutside});
    EXPECT_EQ(testing::rowsOf(grid()), matrix());
    EXPECT_EQ(current(), Cell(3, 2));
}

TEST_F(ClipboardOperationsTest, PasteReadsTheClipboardAtTheRectangleHeldWhenPasting) {
    drag({1, 1}, {1, 2});
    run(copySelection);
    run(unselect);
    // The held rectangle is now row 3, columns 1 to 2, while the copy put a, b at row 1. The paste
    // therefore reads SelClip at row 3 and writes empty texts into row 2.
    drag({3, 1}, {3, 2});
    markAt(2, 1);
    run(pasteSelection);
    // The clipboard holds nothing at row 3: the new rectangle's cells paste as empty texts.
    EXPECT_EQ(testing::rowTexts(grid(), 2), (QStringList{"R2", "", ""}));
    EXPECT_TRUE(messages().isEmpty());
}

TEST_F(ClipboardOperationsTest, AHeldSelectionPartlyOutsideTheGridIsWorkedWhereItRemains) {
    drag({2, 1}, {3, 2});
    // Shrinking the grid to three rows leaves only row 2 of the rows 2 to 3 selection inside it.
    // The cut empties just those cells and stores "d" at its own coordinates, and unselect whitens
    // only them.
    grid().setRows(3);
    run(cutSelection);
    EXPECT_EQ(testing::rowsOf(grid()),
              (std::vector<QStringList>{{"", "F1", "F2"}, {"R1", "a", "b"}, {"R2", "", ""}}));
    EXPECT_EQ(ws_.SelClip.at(2, 2), "d");
    run(unselect);
    EXPECT_EQ(paintedCells(), (QStringList{"2,1 white", "2,2 white"}));
}

}  // namespace
}  // namespace vorn
