/*
 * Tests ClearingOperations on the CCost grid of a ConsoleModel, through a SessionParts session.
 * Its scripted services record each message box, and windows_.log records console hide and show
 * calls. Row, column, cell and matrix clearing are checked for which texts, colours, marks and
 * copies survive. CompactMatrix is checked against hand-worked examples and by a property test
 * against OneByOneCompaction. That slow reference deletes null columns, then null rows, one at a
 * time, and moves on without looking again at the line that moved into place. AutoID is checked
 * with Yes and No answers.
 */
#include "console/clearing_operations.h"

#include <gtest/gtest.h>

#include <QRandomGenerator>
#include <optional>
#include <ostream>

#include "support/grid_text.h"
#include "support/printers.h"
#include "support/session_fixture.h"
#include "workspace/console_model.h"
#include "workspace/workspace.h"

namespace vorn {
namespace {

using testing::rowsOf;
using testing::SessionParts;
using Rows = std::vector<QStringList>;

// Every message box shown, as "title: text", in order.
QStringList messagesOf(const testing::ScriptedServices& services) {
    QStringList shown;
    // Only calls recorded as "msgBox" are kept, in the order they were made.
    for (const auto& call : services.callsOf(QStringLiteral("msgBox"))) {
        shown << call.title + QStringLiteral(": ") + call.text;
    }
    return shown;
}

// The expected messages are matched exactly, double space included.
const QString kNoMark = QStringLiteral("No Mark:  Mark has not been set");
const QString kLastColumn =
    QStringLiteral("Dimension Error: Dimensioning error - cannot delete last column");
const QString kLastRow =
    QStringLiteral("Dimension error: Dimensioning error, Cannot delete last row");

class ClearingTest : public ::testing::Test, protected SessionParts {
protected:
    void load(const Rows& rows) { testing::setRows(grid_, rows); }
    // Paint coordinates are set too, because compaction rewrites them along with the mark.
    void setMark(int row, int col) {
        ws_.MarkSet = true;
        ws_.MarkRow = row;
        ws_.MarkCol = col;
        ws_.PaintRow = row;
        ws_.PaintCol = col;
    }
    std::pair<int, int> current() const { return {grid_.row(), grid_.col()}; }

    ConsoleModel console_;
    // Declared after console_, so the reference binds to a CCost that is already constructed.
    FlexGrid& grid_ = console_.CCost;
};

const Rows kThreeByThree = {
    {"", "F1", "F2"},
    {"R1", "a", "b"},
    {"R2", "c", "d"},
};

// ---- Clear Marked Row / Column ------------------------------------------------------------------

TEST_F(ClearingTest, ClearMarkedLineEmptiesTheWholeLineIdentifierIncluded) {
    struct Case {
        const char* name;
        void (*clear)(Session&, ConsoleModel&);
        int markRow;
        int markCol;
        Rows expected;
    };
    const Case cases[] = {
        {"row 1",
         ClearingOperations::clearMarkedRow,
         1,
         2,
         {{"", "F1", "F2"}, {"", "", ""}, {"R2", "c", "d"}}},
        {"row 0, the field identifiers",
         ClearingOperations::clearMarkedRow,
         0,
         1,
         {{"", "", ""}, {"R1", "a", "b"}, {"R2", "c", "d"}}},
        {"column 2",
         ClearingOperations::clearMarkedColumn,
         1,
         2,
         {{"", "F1", ""}, {"R1", "a", ""}, {"R2", "c", ""}}},
        {"column 0, the record identifiers",
         ClearingOperations::clearMarkedColumn,
         2,
         0,
         {{"", "F1", "F2"}, {"", "a", "b"}, {"", "c", "d"}}},
        // A mark left from a larger matrix names no cells of this one.
        {"row beyond the grid", ClearingOperations::clearMarkedRow, 7, 1, kThreeByThree},
        {"column beyond the grid", ClearingOperations::clearMarkedColumn, 1, 9, kThreeByThree},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        load(kThreeByThree);
        // The Mark colour goes on column 0 of the marked row, or of row 0 when the mark lies
        // beyond the grid, to show that clearing leaves colours alone.
        grid_.setBackColorAt(c.markRow < 3 ? c.markRow : 0, 0, CellColor::Mark);
        grid_.setCurrentCell(2, 2);
        setMark(c.markRow, c.markCol);

        c.clear(session_, console_);

        EXPECT_EQ(rowsOf(grid_), c.expected);
        // Every case ends on (1, 1), although the current cell was (2, 2), even when nothing was
        // cleared.
        EXPECT_EQ(current(), std::make_pair(1, 1));
        // No message box is shown for a set mark, even one outside the grid.
        EXPECT_TRUE(services_.calls().empty());
        // Only texts go: the mark stays, and so do colours.
        EXPECT_TRUE(ws_.MarkSet);
        EXPECT_EQ(ws_.MarkRow, c.markRow);
        EXPECT_EQ(ws_.MarkCol, c.markCol);
        EXPECT_EQ(grid_.backColorAt(c.markRow < 3 ? c.markRow : 0, 0), CellColor::Mark);
    }
}

TEST_F(ClearingTest, ClearMarkedLineWithoutAMarkWarnsAndChangesNothing) {
    for (auto clear : {ClearingOperations::clearMarkedRow, ClearingOperations::clearMarkedColumn}) {
        services_.clearCalls();
        load(kThreeByThree);
        grid_.setCurrentCell(2, 2);
        // The mark's position is remembered, but no mark is active.
        ws_.MarkSet = false;
        ws_.MarkRow = 1;
        ws_.MarkCol = 1;

        clear(session_, console_);

        EXPECT_EQ(rowsOf(grid_), kThreeByThree);
        EXPECT_EQ(messagesOf(services_), QStringList{kNoMark});
        EXPECT_EQ(services_.calls().front().icon, Icon::Exclamation);
        EXPECT_EQ(services_.calls().front().buttons, Buttons::Ok);
        EXPECT_EQ(current(), std::make_pair(1, 1));
    }
}

TEST_F(ClearingTest, ClearMarkedRowOnAGridWithoutRecordsEndsOnTheCellItHas) {
    // In a 1x1 grid the cell (1, 1) does not exist, so the move to the first data cell ends on (0,
    // 0).
    load({{"only"}});
    setMark(0, 0);
    ClearingOperations::clearMarkedRow(session_, console_);
    EXPECT_EQ(rowsOf(grid_), (Rows{{""}}));
    EXPECT_EQ(current(), std::make_pair(0, 0));
}

// ---- Clear the Cell and Clear the Matrix --------------------------------------------------------

TEST_F(ClearingTest, ClearTheCellEmptiesOnlyTheCurrentCell) {
    load(kThreeByThree);
    grid_.setCurrentCell(2, 1);
    grid_.setBackColorAt(2, 1, CellColor::Found);
    ClearingOperations::clearCell(console_);
    EXPECT_EQ(rowsOf(grid_), (Rows{{"", "F1", "F2"}, {"R1", "a", "b"}, {"R2", "", "d"}}));
    // Only the text goes; the Found colour stays on the cell.
    EXPECT_EQ(grid_.backColorAt(2, 1), CellColor::Found);
    EXPECT_EQ(current(), std::make_pair(2, 1));
}

TEST_F(ClearingTest, ClearTheMatrixErasesTextsAndColoursButKeepsSizeMarkAndCopies) {
    load(kThreeByThree);
    setMark(1, 2);
    grid_.setBackColorAt(1, 2, CellColor::Mark);
    grid_.setBackColorAt(2, 1, CellColor::Stripe);
    // The bookmark flag, both stored matrices and the record clip are all outside the grid, and
    // clearMatrix must leave them as they are.
    ws_.BookmarkTaken = true;
    ws_.BookMatrix.resize(4, 4);
    ws_.BookMatrix.set(1, 1, "kept");
    ws_.InitMatrix.resize(4, 4);
    ws_.InitMatrix.set(1, 1, "initial");
    ws_.RecordClip = {"clip"};

    ClearingOperations::clearMatrix(session_, console_);

    EXPECT_EQ(rowsOf(grid_), (Rows{{"", "", ""}, {"", "", ""}, {"", "", ""}}));
    for (int r = 0; r < 3; ++r) {
        for (int c = 0; c < 3; ++c) {
            EXPECT_FALSE(grid_.hasOwnBackColor(r, c)) << r << "," << c;
        }
    }
    EXPECT_TRUE(ws_.MarkSet);
    EXPECT_EQ(ws_.MarkRow, 1);
    EXPECT_EQ(ws_.MarkCol, 2);
    EXPECT_EQ(ws_.BookMatrix.at(1, 1), "kept");
    EXPECT_EQ(ws_.InitMatrix.at(1, 1), "initial");
    EXPECT_EQ(ws_.RecordClip, std::vector<QString>{"clip"});
    // The console is hidden while the matrix is cleared and shown again afterwards.
    EXPECT_EQ(windows_.log, (QStringList{"consoleHidden", "consoleVisible"}));
}

// ---- CompactMatrix ------------------------------------------------------------------------------

// Worked out by hand from the one-at-a-time rule (delete a null line where the sweep stands, go
// on with the next position, so the line that moved into place is not looked at):
//   columns 2 and 3 are null: position 2 goes, the old column 3 moves to 2 and is passed over.
//   rows 1, 2, 5 and 6 are null: position 1 goes (row 2 moves up and is passed over), positions
//   2 and 3 hold data, position 4 (old row 5) goes, old row 6 moves to 4 and the sweep ends.
//   The last deletion was row position 4, so the mark is left unset at (4, 4).
TEST_F(ClearingTest, CompactMatrixSkipsTheLineThatMovedIntoPlaceRunAfterRun) {
    load({
        {"", "Name", "", "", "Age", "Town"},
        {"", "", "", "", "", ""},
        {"", "", "", "", "", ""},
        {"10", "Ann", "", "", "31", ""},
        {"20", "Bob", "", "", "", "Rome"},
        {"", "", "", "", "", ""},
        {"", "", "", "", "", ""},
    });
    setMark(3, 3);
    // MarkLocked is not touched by compaction and stays true.
    ws_.MarkLocked = true;

    ClearingOperations::compactMatrix(session_, console_);
    EXPECT_EQ(rowsOf(grid_), (Rows{
                                 {"", "Name", "", "Age", "Town"},
                                 {"", "", "", "", ""},
                                 {"10", "Ann", "", "31", ""},
                                 {"20", "Bob", "", "", "Rome"},
                                 {"", "", "", "", ""},
                             }));
    EXPECT_FALSE(ws_.MarkSet);
    EXPECT_EQ(std::make_pair(ws_.MarkRow, ws_.MarkCol), std::make_pair(4, 4));
    EXPECT_EQ(std::make_pair(ws_.PaintRow, ws_.PaintCol), std::make_pair(4, 4));
    EXPECT_TRUE(ws_.MarkLocked);
    // After deletions the current cell is moved to the first data cell, (1, 1).
    EXPECT_EQ(current(), std::make_pair(1, 1));
    EXPECT_TRUE(services_.calls().empty());
    EXPECT_FALSE(services_.isBusy());
    EXPECT_EQ(windows_.log, (QStringList{"consoleHidden", "consoleVisible"}));

    // The second run takes the null lines the first one passed over: column 2, then rows 1 and
    // (after row 2 was passed over) position 3.
    ClearingOperations::compactMatrix(session_, console_);
    EXPECT_EQ(rowsOf(grid_), (Rows{
                                 {"", "Name", "Age", "Town"},
                                 {"10", "Ann", "31", ""},
                                 {"20", "Bob", "", "Rome"},
                             }));
    // In the second run the last deletion is at row position 3, so the mark is left at (3, 3).
    EXPECT_EQ(std::make_pair(ws_.MarkRow, ws_.MarkCol), std::make_pair(3, 3));

    // Nothing null is left: the third run touches nothing, not even the mark.
    setMark(2, 1);
    windows_.log.clear();
    grid_.setCurrentCell(2, 3);
    ClearingOperations::compactMatrix(session_, console_);
    EXPECT_EQ(grid_.rows(), 3);
    EXPECT_EQ(grid_.cols(), 4);
    EXPECT_TRUE(ws_.MarkSet);
    EXPECT_EQ(std::make_pair(ws_.MarkRow, ws_.MarkCol), std::make_pair(2, 1));
    EXPECT_EQ(current(), std::make_pair(2, 3));
    EXPECT_TRUE(windows_.log.isEmpty());
}

TEST_F(ClearingTest, CompactMatrixEdgeCases) {
    struct Case {
        const char* name;
        Rows before;
        Rows after;
        std::optional<int> mark;  // where the mark is left; nothing when it stays as it was
        QStringList messages;
    };
    const Case cases[] = {
        {"two adjacent empty columns: only the first goes",
         {{"", "A", "", "", "D"}, {"1", "x", "", "", "y"}},
         {{"", "A", "", "D"}, {"1", "x", "", "y"}},
         2,
         {}},
        {"four empty columns: the first and third go, then the rows the same way",
         Rows(4, QStringList(4, "")),
         Rows(2, QStringList(2, "")),
         1,
         {}},
        {"a field with only its identifier and a record with only its identifier stay",
         {{"", "F1", "F2"}, {"R1", "", ""}, {"R2", "5", ""}},
         {{"", "F1", "F2"}, {"R1", "", ""}, {"R2", "5", ""}},
         std::nullopt,
         {}},
        {"the only column cannot go; the rows can", {{""}, {""}, {""}}, {{""}}, 1, {kLastColumn}},
        {"a lone empty cell: neither its column nor its row can go",
         {{""}},
         {{""}},
         0,
         {kLastColumn, kLastRow}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        services_.clearCalls();
        load(c.before);
        // Paint is set to 0 and the mark to 9 in both directions, so each value shows whether
        // compaction rewrote it. PaintRow stays 0 when nothing is deleted.
        setMark(0, 0);
        ws_.MarkRow = ws_.MarkCol = 9;

        ClearingOperations::compactMatrix(session_, console_);

        EXPECT_EQ(rowsOf(grid_), c.after);
        EXPECT_EQ(messagesOf(services_), c.messages);
        for (const auto& call : services_.calls()) {
            EXPECT_EQ(call.icon, Icon::Exclamation);
        }
        // For the one-column case: column 0 cannot go, which gives kLastColumn. Row 0 goes and old
        // row 1 moves up and is skipped. Row position 1 then goes and the sweep ends, so the mark
        // is left at 1.
        EXPECT_EQ(ws_.MarkSet, !c.mark.has_value());
        EXPECT_EQ(ws_.MarkRow, c.mark.value_or(9));
        EXPECT_EQ(ws_.MarkCol, c.mark.value_or(9));
        EXPECT_EQ(ws_.PaintRow, c.mark.value_or(0));
    }
}

TEST_F(ClearingTest, CompactMatrixLeavesColoursWithTheirPositions) {
    // Four empty columns and rows: what remains is the first 2 x 2 positions, which keep their
    // own colours although the texts there came from elsewhere.
    load(Rows(4, QStringList(4, "")));
    for (int r = 0; r < 4; ++r) {
        for (int c = 0; c < 4; ++c) {
            // Every position gets its own colour, so any colour that moved along with text would
            // show.
            grid_.setBackColorAt(r, c, oleRgb(r * 40, c * 40, 7));
        }
    }
    ClearingOperations::compactMatrix(session_, console_);
    ASSERT_EQ(grid_.rows(), 2);
    ASSERT_EQ(grid_.cols(), 2);
    for (int r = 0; r < 2; ++r) {
        for (int c = 0; c < 2; ++c) {
            EXPECT_EQ(grid_.backColorAt(r, c), oleRgb(r * 40, c * 40, 7)) << r << "," << c;
        }
    }
}

// CompactMatrix done the slow, obvious way: each null line found is marked and deleted on its own,
// every later line moving by one, and the sweep goes on at the next position.
class OneByOneCompaction {
public:
    // Works on the caller's grid and workspace directly, so a test can compare them with what
    // compactMatrix produced.
    OneByOneCompaction(FlexGrid& grid, Workspace& ws) : grid_(grid), ws_(ws) {}

    void run() {
        // cols() is read again each time round, so the loop stops at the shrunk width. c still
        // goes up after a deletion, which skips the column that moved into c.
        for (int c = 0; c < grid_.cols(); ++c) {
            if (columnIsNull(c)) {
                markAt(c);
                deleteMarkedField();
                // Only MarkSet is cleared. MarkRow, MarkCol and the paint fields keep the last
                // deleted index.
                ws_.MarkSet = false;
            }
        }
        for (int r = 0; r < grid_.rows(); ++r) {
            if (rowIsNull(r)) {
                markAt(r);
                deleteMarkedRecord();
                ws_.MarkSet = false;
            }
        }
    }

    QStringList messages;

private:
    bool columnIsNull(int c) const {
        for (int r = 0; r < grid_.rows(); ++r) {
            if (!grid_.textAt(r, c).isEmpty()) {
                return false;
            }
        }
        return true;
    }
    bool rowIsNull(int r) const {
        for (int c = 0; c < grid_.cols(); ++c) {
            if (!grid_.textAt(r, c).isEmpty()) {
                return false;
            }
        }
        return true;
    }
    void markAt(int index) {
        // A single index serves for both directions, so deleting column 2 sets the mark and paint
        // to (2, 2).
        ws_.MarkRow = ws_.MarkCol = index;
        ws_.MarkSet = true;
        ws_.PaintRow = ws_.MarkRow;
        ws_.PaintCol = ws_.MarkCol;
    }
    void deleteMarkedField() {
        // Only texts shift left, one column per step; colours stay with their positions.
        for (int j = ws_.MarkCol + 1; j < grid_.cols(); ++j) {
            for (int r = 0; r < grid_.rows(); ++r) {
                grid_.setTextAt(r, j - 1, grid_.textAt(r, j));
            }
        }
        try {
            // When shrinking fails with GridError, kLastColumn is recorded instead of moving the
            // current cell, as compactMatrix shows for a one-column grid.
            grid_.setCols(grid_.cols() - 1);
            toFirstDataCell();
        } catch (const GridError&) {
            messages << kLastColumn;
        }
    }
    void deleteMarkedRecord() {
        for (int i = ws_.MarkRow + 1; i < grid_.rows(); ++i) {
            for (int c = 0; c < grid_.cols(); ++c) {
                grid_.setTextAt(i - 1, c, grid_.textAt(i, c));
            }
        }
        try {
            grid_.setRows(grid_.rows() - 1);
            toFirstDataCell();
        } catch (const GridError&) {
            messages << kLastRow;
        }
    }
    void toFirstDataCell() {
        // The cell is clamped to (1, 1), or to row or column 0 when the grid has only one row or
        // one column.
        grid_.setCurrentCell(std::min(1, grid_.rows() - 1), std::min(1, grid_.cols() - 1));
    }

    FlexGrid& grid_;
    Workspace& ws_;
};

struct GridState {
    Rows texts;
    std::vector<std::vector<OleColor>> colours;
    std::pair<int, int> current;
    // Texts, colours and the current cell must all match for two states to be equal.
    bool operator==(const GridState&) const = default;
};

GridState stateOf(const FlexGrid& grid) {
    GridState state{rowsOf(grid), {}, {grid.row(), grid.col()}};
    for (int r = 0; r < grid.rows(); ++r) {
        state.colours.emplace_back();
        for (int c = 0; c < grid.cols(); ++c) {
            // A position without its own colour is recorded as kDefaultCellColor, so both grids
            // compare the same way however they store an unset colour.
            state.colours.back().push_back(grid.hasOwnBackColor(r, c) ? grid.backColorAt(r, c)
                                                                      : kDefaultCellColor);
        }
    }
    return state;
}

void randomMatrix(QRandomGenerator& random, FlexGrid& grid) {
    // bounded's upper limit is exclusive, so each side is 1 to 6.
    grid.resize(random.bounded(1, 7), random.bounded(1, 7));
    // 0 or 1 fixed rows and columns, never more than the grid has.
    grid.setFixedRows(std::min(random.bounded(2), grid.rows()));
    grid.setFixedCols(std::min(random.bounded(2), grid.cols()));
    grid.setCurrentCell(random.bounded(grid.rows()), random.bounded(grid.cols()));
    for (int r = 0; r < grid.rows(); ++r) {
        for (int c = 0; c < grid.cols(); ++c) {
            // Mostly empty, so null lines come in runs.
            grid.setTextAt(r, c, random.bounded(10) < 7 ? QString() : QString::number(r * 10 + c));
            if (random.bounded(4) == 0) {
                grid.setBackColorAt(r, c, oleRgb(r, c, 99));
            }
        }
    }
}

TEST(CompactMatrixProperty, OnePassGivesWhatTheOneByOneDeletionsGive) {
    // A fixed seed makes every trial, and so any failure, repeat identically.
    QRandomGenerator random(20240611);
    SessionParts parts;
    for (int trial = 0; trial < 2000; ++trial) {
        FlexGrid expected;
        randomMatrix(random, expected);
        parts.ws_.MarkSet = random.bounded(2) == 1;
        // 8 marks values that only a deletion would change.
        parts.ws_.MarkRow = parts.ws_.MarkCol = parts.ws_.PaintRow = parts.ws_.PaintCol = 8;
        // The reference works on its own copy of the workspace, so both sides start from the same
        // flags.
        Workspace expectedWs = parts.ws_;
        ConsoleModel console;
        testing::setRows(console.CCost, rowsOf(expected));
        console.CCost.setFixedRows(expected.fixedRows());
        console.CCost.setFixedCols(expected.fixedCols());
        console.CCost.setCurrentCell(expected.row(), expected.col());
        for (int r = 0; r < expected.rows(); ++r) {
            for (int c = 0; c < expected.cols(); ++c) {
                if (expected.hasOwnBackColor(r, c)) {
                    console.CCost.setBackColorAt(r, c, expected.backColorAt(r, c));
                }
            }
        }
        SCOPED_TRACE(::testing::Message() << "trial " << trial);

        // Run after run, until a run finds nothing more to remove.
        for (int run = 0; run < 4; ++run) {
            OneByOneCompaction reference(expected, expectedWs);
            reference.run();
            parts.services_.clearCalls();
            ClearingOperations::compactMatrix(parts.session_, console);

            ASSERT_EQ(stateOf(console.CCost), stateOf(expected)) << "run " << run;
            ASSERT_EQ(messagesOf(parts.services_), reference.messages) << "run " << run;
            ASSERT_EQ(parts.ws_.MarkSet, expectedWs.MarkSet) << "run " << run;
            ASSERT_EQ(parts.ws_.MarkRow, expectedWs.MarkRow) << "run " << run;
            ASSERT_EQ(parts.ws_.MarkCol, expectedWs.MarkCol) << "run " << run;
            ASSERT_EQ(parts.ws_.PaintRow, expectedWs.PaintRow) << "run " << run;
            ASSERT_EQ(parts.ws_.PaintCol, expectedWs.PaintCol) << "run " << run;
        }
    }
}

// ---- AutoID Records -----------------------------------------------------------------------------

TEST_F(ClearingTest, AutoIdRecordsNumbersTheRecordsByTensOnlyAfterYes) {
    struct Case {
        int answer;
        QStringList identifiers;
    };
    // Yes numbers records 1 to 3 as 10, 20, 30 and keeps the corner. No leaves every identifier as
    // it was.
    for (const Case& c :
         {Case{kYes, {"corner", "10", "20", "30"}}, Case{kNo, {"corner", "R1", "R2", "R3"}}}) {
        SCOPED_TRACE(c.answer);
        services_.clearCalls();
        load({{"corner", "F"}, {"R1", "a"}, {"R2", "b"}, {"R3", "c"}});
        // The current cell starts at (3, 0), and with either answer it ends at (1, 1).
        grid_.setCurrentCell(3, 0);
        services_.answerMsgBox(c.answer);

        ClearingOperations::autoIdRecords(session_, console_);

        QStringList identifiers;
        for (int r = 0; r < grid_.rows(); ++r) {
            identifiers << grid_.textAt(r, 0);
        }
        EXPECT_EQ(identifiers, c.identifiers);
        EXPECT_EQ(grid_.textAt(1, 1), "a");
        ASSERT_EQ(services_.calls().size(), 1u);
        const auto& ask = services_.calls().front();
        EXPECT_EQ(ask.text, "Auto ID Records?(Recommended),Yes");
        EXPECT_EQ(ask.title, "Record ID's");
        EXPECT_EQ(ask.buttons, Buttons::YesNo);
        EXPECT_EQ(ask.icon, Icon::Information);
        EXPECT_FALSE(services_.isBusy());
        EXPECT_EQ(current(), std::make_pair(1, 1));
    }
}

}  // namespace
}  // namespace vorn
