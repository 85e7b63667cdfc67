/*
 * Drives the record presentation commands against a session fixture whose grid holds an identifier
 * row and three records, and checks what each command leaves behind. The workspace mark (MarkSet,
 * MarkRow, MarkCol) chooses the field, PresentRow chooses the record, and presentedRecord rebuilds
 * the window's view of both from the grid on every call. The windows log records hiding, showing
 * and unloading, and the services record every message or input box, so an empty call list proves
 * that no question was asked. Paging moves PresentRow and the grid's current cell but never the
 * mark, and a change on the identifier row can be undone like a typed cell.
 */
#include "present/record_presentation.h"

#include <gtest/gtest.h>

#include <QSignalSpy>
#include <functional>
#include <limits>

#include "present/presented_record.h"
#include "support/grid_text.h"
#include "support/session_fixture.h"
#include "workspace/console_model.h"

namespace vorn {
namespace {

using testing::SessionParts;
using Command = void (*)(Session&, ConsoleModel&);

// Every test starts from the same grid. Row 0 holds the field names after an empty corner, and
// column 0 holds the record identifiers r1 to r3, so record n sits on grid row n and field n on
// column n.
class RecordPresentationTest : public ::testing::Test, protected SessionParts {
protected:
    RecordPresentationTest() {
        testing::setRows(grid(), {{"", "Name", "Age", "City"},
                                  {"r1", "Ann", "31", "Oslo"},
                                  {"r2", "Bob", "42", "Rome"},
                                  {"r3", "Cy", "27", "Lima"}});
        // The current cell starts on (3, 0), away from every mark the tests set, so a command that
        // moves it shows up, and one that must not move it can be checked against (3, 0).
        grid().setCurrentCell(3, 0);
    }

    // presentedRecord reads this grid and the commands write to it.
    FlexGrid& grid() { return model_.CCost; }

    // MarkSet is set along with the position because the commands go by MarkSet. A test that sets
    // MarkRow alone still gets "Nothing is Marked".
    void markAt(int row, int col) {
        ws_.MarkSet = true;
        ws_.MarkRow = row;
        ws_.MarkCol = col;
    }

    // Rebuilt from the workspace and grid on each call, so it always reflects the latest
    // PresentRow, mark and cell texts.
    PresentedRecord shown() const { return presentedRecord(ws_, model_.CCost); }

    // On failure, the ASSERT_EQ returns only from this helper, so the calling test still runs its
    // own checks.
    void expectNothingMarkedMessage() {
        const auto messages = services_.callsOf("msgBox");
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_EQ(messages[0].text, "Nothing is Marked");
        EXPECT_EQ(messages[0].title, "Nothing to SHOW");
        EXPECT_EQ(messages[0].buttons, Buttons::Ok);
        EXPECT_EQ(messages[0].icon, Icon::Exclamation);
    }

    ConsoleModel model_;
};

// With the mark on (2, 2), PresentRow becomes 2 and the current cell moves onto the mark. The
// fields skip column 0, so Bob's row gives Name, Age and City, and the marked column 2 gives "42".
TEST_F(RecordPresentationTest, ShowPresentsTheMarkedRecordWithTheMarkedField) {
    markAt(2, 2);
    presentMarkedRecord(session_, model_);

    EXPECT_EQ(ws_.PresentRow, 2);
    // SHOW leaves the console in view behind the window.
    EXPECT_EQ(windows_.log, QStringList{"showRecordPresentation"});
    EXPECT_EQ(grid().row(), 2);
    EXPECT_EQ(grid().col(), 2);
    const PresentedRecord record = shown();
    EXPECT_TRUE(record.hasRecord);
    EXPECT_EQ(record.fieldIds, (QStringList{"Name", "Age", "City"}));
    EXPECT_EQ(record.values, (QStringList{"Bob", "42", "Rome"}));
    EXPECT_EQ(record.markedValue, "42");
    EXPECT_TRUE(services_.calls().empty());
    EXPECT_FALSE(services_.isBusy());
}

// MarkRow is 2 but MarkSet is not set, so nothing is presented: PresentRow keeps its 3, the
// current cell stays on (3, 0) and no window is touched.
TEST_F(RecordPresentationTest, ShowWithoutAMarkSaysSoAndPresentsNothing) {
    ws_.MarkRow = 2;
    ws_.PresentRow = 3;
    presentMarkedRecord(session_, model_);

    expectNothingMarkedMessage();
    EXPECT_TRUE(windows_.log.isEmpty());
    EXPECT_EQ(ws_.PresentRow, 3);
    EXPECT_EQ(grid().row(), 3);
    EXPECT_EQ(grid().col(), 0);
    EXPECT_FALSE(services_.isBusy());
}

// One paging scenario: the mark, the starting PresentRow, the commands run in order, and the
// PresentRow they must end on.
struct PagingCase {
    const char* name;
    int markRow;
    int start;  // PresentRow before the commands
    std::vector<Command> commands;
    int expected;
};

// Records are grid rows 1 to 3, with the identifiers on row 0. Next past 3 wraps to 1, and
// Previous stops at 1. From row 0, Previous stays on 0 while Next gives 1. A start of 9, past the
// grid, makes Next give 1 and Previous give the last record, 3.
TEST_F(RecordPresentationTest, PagingMovesThePresentedRowAndNeverTheMark) {
    using namespace RecordPresentation;
    const PagingCase cases[] = {
        {"next", 1, 1, {showNext}, 2},
        {"next after the last record wraps to record 1", 1, 3, {showNext}, 1},
        {"previous", 1, 3, {showPrevious}, 2},
        {"previous on record 1 stays", 1, 1, {showPrevious}, 1},
        {"first", 2, 2, {showFirst}, 1},
        {"last", 2, 2, {showLast}, 3},
        {"last then next gives record 1", 2, 2, {showLast, showNext}, 1},
        {"previous on the identifier row stays there", 0, 0, {showPrevious}, 0},
        {"next from the identifier row gives record 1", 0, 0, {showNext}, 1},
        {"next from beyond the grid gives record 1", 2, 9, {showNext}, 1},
        {"previous from beyond the grid gives the last record", 2, 9, {showPrevious}, 3},
    };
    for (const PagingCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Every case keeps mark column 3, so the current cell's column can be checked to stay at 3
        // while only its row follows PresentRow.
        markAt(c.markRow, 3);
        storePresentRow(ws_, c.start);
        // Cleared for each case so the log holds only the commands run below.
        windows_.log.clear();

        for (Command command : c.commands) {
            command(session_, model_);
        }

        EXPECT_EQ(ws_.PresentRow, c.expected);
        EXPECT_EQ(grid().row(), c.expected);
        EXPECT_EQ(grid().col(), 3);
        QStringList expectedLog;
        // Each paging command hides the console and then shows the window, so two commands, such
        // as Last then Next, log four entries.
        for (std::size_t i = 0; i < c.commands.size(); ++i) {
            expectedLog << "consoleHidden"
                        << "showRecordPresentation";
        }
        EXPECT_EQ(windows_.log, expectedLog);
        EXPECT_EQ(ws_.MarkRow, c.markRow);
        EXPECT_EQ(ws_.MarkCol, 3);
        EXPECT_TRUE(ws_.MarkSet);
    }
    // No paging case may ask anything or show a message.
    EXPECT_TRUE(services_.calls().empty());
}

// Mark column 3 is City. Record 1 shows "Oslo", and after Next the same column of record 2 shows
// "Rome", although the mark row stays 1.
TEST_F(RecordPresentationTest, TheMarkedFieldFollowsThePagedRecord) {
    markAt(1, 3);
    presentMarkedRecord(session_, model_);
    EXPECT_EQ(shown().markedValue, "Oslo");
    RecordPresentation::showNext(session_, model_);
    EXPECT_EQ(shown().markedValue, "Rome");
}

// The expected window log and PresentRow for a paging command run with MarkSet false and
// PresentRow starting at 2.
struct NoMarkCase {
    const char* name;
    Command command;
    QStringList log;
    int presentRow;
};

TEST_F(RecordPresentationTest, PagingWithoutAMarkSaysSo) {
    using namespace RecordPresentation;
    // ShowNext hides the console before it looks at the mark, ShowPrevious after. Show First and
    // Show Last have set their starting row by then.
    const NoMarkCase cases[] = {
        {"next", showNext, {"consoleHidden"}, 2},
        {"previous", showPrevious, {}, 2},
        {"first", showFirst, {"consoleHidden"}, 0},
        {"last", showLast, {}, 4},
    };
    // From PresentRow 2, Next and Previous leave 2, while First has set 0 and Last has set 4, the
    // grid's row count, before the missing mark stops them. The current cell stays on row 3
    // throughout.
    for (const NoMarkCase& c : cases) {
        SCOPED_TRACE(c.name);
        services_.clearCalls();
        windows_.log.clear();
        ws_.MarkSet = false;
        ws_.PresentRow = 2;

        c.command(session_, model_);

        expectNothingMarkedMessage();
        EXPECT_EQ(windows_.log, c.log);
        EXPECT_EQ(ws_.PresentRow, c.presentRow);
        EXPECT_EQ(grid().row(), 3);
    }
}

// With the mark on (0, 1), row 0 is presented as a record, so its values are the field names and
// column 1 gives "Name".
TEST_F(RecordPresentationTest, MarkOnTheIdentifierRowPresentsTheIdentifiersAsTheRecord) {
    markAt(0, 1);
    presentMarkedRecord(session_, model_);
    const PresentedRecord record = shown();
    EXPECT_TRUE(record.hasRecord);
    EXPECT_EQ(record.values, record.fieldIds);
    EXPECT_EQ(record.markedValue, "Name");
}

// The grid has only the identifier row. The mark on row 0 presents it, but paging from there finds
// no record in any direction.
TEST_F(RecordPresentationTest, AMatrixWithoutRecordsPagesToNoRecord) {
    using namespace RecordPresentation;
    testing::setRows(grid(), {{"", "Name", "Age"}});
    markAt(0, 1);
    presentMarkedRecord(session_, model_);
    ASSERT_TRUE(shown().hasRecord);
    // Moved to (0, 2) so the loop can check that neither paging nor changeValue moves it.
    grid().setCurrentCell(0, 2);

    // Each command runs after the one before and starts from the row that command left.
    for (Command command : {showNext, showFirst, showLast, showPrevious}) {
        command(session_, model_);

        const PresentedRecord record = shown();
        EXPECT_FALSE(record.hasRecord);
        EXPECT_FALSE(record.matrixHasRecords);
        EXPECT_EQ(record.fieldIds, (QStringList{"Name", "Age"}));
        EXPECT_TRUE(record.values.isEmpty());
        EXPECT_TRUE(record.markedValue.isEmpty());
        EXPECT_EQ(grid().row(), 0);
        EXPECT_EQ(grid().col(), 2);
        // Nothing to change there: no question is asked.
        changeValue(session_, model_, 1);
    }
    // Across all four commands and their changes, no box was shown and the grid still has only its
    // identifier row.
    EXPECT_TRUE(services_.calls().empty());
    EXPECT_EQ(testing::rowsOf(grid()), (std::vector<QStringList>{{"", "Name", "Age"}}));
}

// A mark past the grid still sets PresentRow to its row. Row 7 is past rows 0 to 3, so there is no
// record. Column 6 is past columns 0 to 3, so record 2 is shown with no marked value. In every
// case the current cell stays on (3, 0).
TEST_F(RecordPresentationTest, AStaleMarkPresentsNoRecordAndTouchesNoCell) {
    struct Case {
        const char* name;
        int markRow;
        int markCol;
        bool hasRecord;
    };
    const Case cases[] = {
        {"row beyond the grid", 7, 1, false},
        {"column beyond the grid", 2, 6, true},
        {"both beyond", 7, 6, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        markAt(c.markRow, c.markCol);
        grid().setCurrentCell(3, 0);

        presentMarkedRecord(session_, model_);

        EXPECT_EQ(ws_.PresentRow, c.markRow);
        const PresentedRecord record = shown();
        EXPECT_EQ(record.hasRecord, c.hasRecord);
        EXPECT_TRUE(record.matrixHasRecords);
        EXPECT_TRUE(record.markedValue.isEmpty());
        EXPECT_EQ(grid().row(), 3);
        EXPECT_EQ(grid().col(), 0);
    }
}

// One answer to the input box. nullopt stands for a cancel, cell is the text expected at (2, 1)
// afterwards, and endRow and endCol give the expected current cell.
struct ChangeCase {
    const char* name;
    std::optional<QString> answer;
    QString cell;
    int endRow;
    int endCol;
};

// Field 1 of PresentRow 2 is cell (2, 1). A new answer is written and leaves the current cell on
// (0, 0). An empty answer or a cancel keeps "Bob" and leaves the current cell on (2, 1).
TEST_F(RecordPresentationTest, ChangingAValueAsksForItAndWritesItIntoTheGrid) {
    const ChangeCase cases[] = {
        {"new value", QString("Bea"), "Bea", 0, 0},
        {"empty answer", QString(""), "Bob", 2, 1},
        {"cancel", std::nullopt, "Bob", 2, 1},
    };
    for (const ChangeCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Restored on each pass, since the first case overwrites it with "Bea".
        grid().setTextAt(2, 1, "Bob");
        // The mark sits on row 3 while PresentRow is 2, so the change must go to the presented
        // record rather than the marked one, and must leave the mark alone.
        markAt(3, 3);
        ws_.PresentRow = 2;
        services_.clearCalls();
        // Queues the answer that the next inputBox call returns.
        services_.answerInput(c.answer);

        RecordPresentation::changeValue(session_, model_, 1);

        const auto asks = services_.callsOf("inputBox");
        ASSERT_EQ(asks.size(), 1u);
        EXPECT_EQ(asks[0].text, " Input new value:");
        EXPECT_EQ(asks[0].title, "Modify Record");
        EXPECT_EQ(asks[0].detail, "");
        EXPECT_EQ(grid().textAt(2, 1), c.cell);
        EXPECT_EQ(shown().values.at(0), c.cell);
        EXPECT_EQ(grid().row(), c.endRow);
        EXPECT_EQ(grid().col(), c.endCol);
        EXPECT_EQ(ws_.MarkRow, 3);
        EXPECT_EQ(ws_.MarkCol, 3);
        EXPECT_EQ(ws_.PresentRow, 2);
    }
}

// Field 2 on the identifier row is "Age", so answering "Years" renames that field in row 0.
TEST_F(RecordPresentationTest, OnTheIdentifierRowAChangeRenamesTheField) {
    markAt(0, 1);
    presentMarkedRecord(session_, model_);
    services_.answerInput(QString("Years"));
    RecordPresentation::changeValue(session_, model_, 2);
    EXPECT_EQ(testing::rowTexts(grid(), 0), (QStringList{"", "Name", "Years", "City"}));

    // One step of the console's undo, like a cell typed there.
    ASSERT_TRUE(ws_.history.canUndo());
    ws_.history.undo(ws_, model_);
    EXPECT_EQ(testing::rowTexts(grid(), 0), (QStringList{"", "Name", "Age", "City"}));
    ws_.history.redo(ws_, model_);
    EXPECT_EQ(testing::rowTexts(grid(), 0), (QStringList{"", "Name", "Years", "City"}));
}

// Row 4 is past rows 0 to 3, field 4 is past columns 0 to 3, and field 0 is the record identifier
// column. None of these may raise an input box or change the grid.
TEST_F(RecordPresentationTest, AChangeOutsideTheGridAsksNothing) {
    struct Case {
        const char* name;
        int presentRow;
        int field;
    };
    const Case cases[] = {
        {"row gone", 4, 1},
        {"field gone", 2, 4},
        {"record identifier column", 2, 0},
    };
    // The snapshot is taken once, and all three cases must leave it unchanged.
    const auto before = testing::rowsOf(grid());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        markAt(2, 1);
        storePresentRow(ws_, c.presentRow);
        RecordPresentation::changeValue(session_, model_, c.field);
    }
    EXPECT_TRUE(services_.calls().empty());
    EXPECT_EQ(testing::rowsOf(grid()), before);
}

// Matrices can be longer than a 16-bit PresentRow reaches. Where PresentRow is that narrow, a
// record beyond its range is not presented at all; it must never be taken for another record, since
// changing the wrong record would damage data the user never saw.
TEST_F(RecordPresentationTest, RecordsBeyondSixteenBitRowsAreNeverMistakenForOthers) {
    // True when PresentRow is at least as wide as int, so that row 65537 fits. Otherwise the
    // record must not be presented at all.
    constexpr bool wide = sizeof(Workspace::PresentRow) >= sizeof(int);
    const int farRow = 65537;  // 1 once cut to 16 bits
    // There are two columns: the identifier column and field 1. Row farRow + 1 is the last record,
    // for showLast.
    grid().resize(farRow + 2, 2);
    grid().setTextAt(1, 1, "near");
    grid().setTextAt(farRow, 1, "far");
    grid().setTextAt(farRow + 1, 1, "last");
    markAt(farRow, 1);

    presentMarkedRecord(session_, model_);
    EXPECT_EQ(shown().hasRecord, wide);
    // Holds for either width: the far record must never show as record 1's "near".
    EXPECT_NE(shown().values, QStringList{"near"});
    if (wide) {
        EXPECT_EQ(shown().values, QStringList{"far"});
        services_.answerInput(QString("edited"));
    }
    // Called in both cases. With a narrow PresentRow no answer is queued, and both cells must keep
    // their texts.
    RecordPresentation::changeValue(session_, model_, 1);
    EXPECT_EQ(grid().textAt(1, 1), "near");
    EXPECT_EQ(grid().textAt(farRow, 1), wide ? "edited" : "far");

    // showLast must reach farRow + 1, or present nothing when PresentRow is narrow.
    RecordPresentation::showLast(session_, model_);
    EXPECT_EQ(shown().hasRecord, wide);
    if (wide) {
        EXPECT_EQ(shown().values, QStringList{"last"});
    }
}

// One way out: the command, the expected window log, whether input file 1 is closed afterwards,
// and whether the grid asks for focus.
struct ExitCase {
    const char* name;
    void (*command)(Session&, ConsoleModel&);
    QStringList log;
    bool filesClosed;
    bool gridFocused;
};

// Back to Spreadsheet and EXIT both unload the window and show the console, and EXIT also closes
// the open files. Home closes them too but shows the input source and leaves the grid without
// focus. The Home lambda captures nothing, so it converts to the plain function pointer the case
// needs.
TEST_F(RecordPresentationTest, TheWaysOutCloseTheWindowAndGoWhereTheySay) {
    const ExitCase cases[] = {
        {"Back to Spreadsheet",
         RecordPresentation::backToSpreadsheet,
         {"unloadRecordPresentation", "showConsole"},
         false,
         true},
        {"EXIT",
         RecordPresentation::exitToConsole,
         {"unloadRecordPresentation", "showConsole"},
         true,
         true},
        {"Home",
         [](Session& s, ConsoleModel&) { RecordPresentation::home(s); },
         {"unloadRecordPresentation", "showInputSource"},
         true,
         false},
    };
    for (const ExitCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A file is opened on number 1 in every pass, so filesClosed can be read from whether that
        // file is still open.
        drive_.write("\\VORN\\Test\\in.txt", "\"x\"\r\n");
        files_.openInput(1, drive_.drive().resolve("\\VORN\\Test\\in.txt"));
        windows_.log.clear();
        // Counts only the focusRequested signals raised by this case's command.
        QSignalSpy focus(&grid(), &FlexGrid::focusRequested);

        c.command(session_, model_);

        EXPECT_EQ(windows_.log, c.log);
        EXPECT_EQ(files_.isOpen(1), !c.filesClosed);
        EXPECT_EQ(focus.count(), c.gridFocused ? 1 : 0);
        // Closes whatever the case left open, so the next pass opens file 1 afresh.
        files_.closeAllOrAbandon();
    }
    EXPECT_TRUE(services_.calls().empty());
}

}  // namespace
}  // namespace vorn
