/*
 * Checks that each console edit made through the real ConsoleWindow becomes exactly one undo step,
 * driven by keyboard shortcuts sent to the grid. The fixture fills a 6-by-5 matrix with distinct
 * texts and one fixed row and column, snapshots it as the initial matrix, and sizes the clipboards
 * and identifier lists. Seen captures everything a user can observe, so a test compares the state
 * before an edit, after it, after Undo and after Redo. The window is shown and made active before
 * each test, because QTest key events only reach an active window.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <functional>

#include "console/ui/console_window.h"
#include "qt/grid_view.h"
#include "support/grid_text.h"
#include "support/session_fixture.h"
#include "workspace/console_model.h"
#include "workspace/key_table.h"
#include "workspace/workspace.h"

namespace vorn {
namespace {

using testing::rowsOf;
using testing::SessionParts;
using Rows = std::vector<QStringList>;

// What a user can see or use of the matrix after an edit: texts, colours, size, current cell,
// the mark, the identifiers, the program's clipboards and the initial matrix.
struct Seen {
    Rows texts;
    std::vector<OleColor> colours;
    int row = 0;
    int col = 0;
    bool markSet = false;
    int markRow = 0;
    int markCol = 0;
    std::optional<int> initRows;
    std::optional<int> initFields;
    std::vector<QString> fieldClip;
    std::vector<QString> recordClip;
    QStringList recordIds;
    QStringList fieldIds;

    // Compares every member; the tests mostly compare single members so that a failure names what
    // differs.
    bool operator==(const Seen&) const = default;
};

// Every edit of the console is one step that Ctrl+Z takes back whole and Ctrl+Y (or
// Ctrl+Shift+Z) does again.
class UndoWindowTest : public ::testing::Test, protected SessionParts {
protected:
    UndoWindowTest() {
        Rows rows;
        for (int r = 0; r < 6; ++r) {
            rows.push_back({});
            for (int c = 0; c < 5; ++c) {
                // Cell (r,c) gets letter 'a'+c and number 5-r, so row 0 reads a5…e5 and cell (2,3)
                // is "d3"; every text is distinct, so any moved or lost cell shows up.
                rows.back() << QStringLiteral("%1%2").arg(QChar('a' + c)).arg(5 - r);
            }
        }
        testing::setRows(grid(), rows);
        grid().setFixedRows(1);
        grid().setFixedCols(1);
        // Gives "Restore Matrix Data" a saved size and a saved matrix to go back to.
        ws_.InitRows = 6;
        ws_.InitFields = 4;
        ws_.InitMatrix = grid().texts();
        // Sized to the grid's 6 rows and 5 columns, so the clipboards have entries for Seen to
        // compare.
        Workspace::resizeClip(ws_.FieldClip, 6);
        Workspace::resizeClip(ws_.RecordClip, 5);
        model_.setIdentifierLists({"r1", "r2"}, {"f1", "f2"});
        // The window is refreshed after the model's lists are set, so Seen's identifier lists
        // match what is displayed.
        window_.refreshIdentifierLists();
    }
    void SetUp() override {
        window_.show();
        // If the window manager does not expose or activate the window, the test stops here, since
        // key clicks sent to an inactive window would be lost.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window_));
        window_.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window_));
    }

    FlexGrid& grid() { return model_.CCost; }
    void markAt(int row, int col) {
        ws_.MarkSet = true;
        ws_.MarkRow = row;
        ws_.MarkCol = col;
        // The mark is painted green as well as recorded, and Seen compares colours, so undo must
        // restore the paint too.
        grid().setBackColorAt(row, col, kGreen);
    }
    // A rectangle taken by dragging, as the console holds it.
    void holdSelection(int top, int left, int bottom, int right) {
        ws_.SelTop = top;
        ws_.SelLeft = left;
        ws_.SelBottom = bottom;
        // SelRight is a 16-bit field, so the value is narrowed explicitly.
        ws_.SelRight = static_cast<qint16>(right);
        ws_.SelActive = true;
        // Both flags are set, as after a finished drag, so the selection commands act on this
        // rectangle.
        ws_.SelHeld = true;
    }
    Seen seen() {
        Seen s;
        s.texts = rowsOf(grid());
        for (int r = 0; r < grid().rows(); ++r) {
            // Colours are collected row by row in grid order, so two snapshots compare cell by
            // cell.
            for (int c = 0; c < grid().cols(); ++c) {
                s.colours.push_back(grid().backColorAt(r, c));
            }
        }
        s.row = grid().row();
        s.col = grid().col();
        s.markSet = ws_.MarkSet;
        s.markRow = ws_.MarkRow;
        s.markCol = ws_.MarkCol;
        s.initRows = ws_.InitRows;
        s.initFields = ws_.InitFields;
        s.fieldClip = ws_.FieldClip;
        s.recordClip = ws_.RecordClip;
        s.recordIds = model_.List1;
        s.fieldIds = model_.List2;
        return s;
    }
    // Commands that hide the console while they work leave it shown again but not always active
    // at once; a user's keys go to the window in front.
    void press(QKeySequence keys) {
        window_.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window_));
        // Keys go to the grid widget, where the shortcuts are received.
        window_.CCost->setFocus();
        QTest::keySequence(window_.CCost, keys);
    }

    ConsoleModel model_;
    ConsoleWindow window_{session_, model_};
};

TEST_F(UndoWindowTest, EveryEditIsUndoneAndRedoneWhole) {
    struct Edit {
        const char* name;
        std::function<void()> prepare;  // not itself a step
        std::function<void()> edit;
    };
    ConsoleWindow& w = window_;
    const auto typeInto = [this](int row, int col, const char* text) {
        // Typing ends with Return so the text is committed as one edit.
        grid().setCurrentCell(0, 0);  // entering the cell makes typing replace its text
        grid().setCurrentCell(row, col);
        window_.CCost->setFocus();
        QTest::keyClicks(window_.CCost, QString::fromUtf8(text));
        QTest::keyClick(window_.CCost, Qt::Key_Return);
    };
    const Edit edits[] = {
        {"typing a cell", [] {}, [&] { typeInto(2, 2, "typed"); }},
        {"Delete on a cell", [] {},
         [&] {
             grid().setCurrentCell(3, 3);
             window_.CCost->setFocus();
             QTest::keyClick(window_.CCost, Qt::Key_Delete);
             // Moving off the cell makes the deletion take effect before the snapshot.
             QTest::keyClick(window_.CCost, Qt::Key_Down);
         }},
        {"Add Record After Mark", [&] { markAt(2, 2); }, [&] { w.optAddRowAfterMark->click(); }},
        {"Add Field Left Of Mark", [&] { markAt(2, 2); }, [&] { w.optAddColumnLeftMark->click(); }},
        {"Delete Marked Record", [&] { markAt(3, 1); }, [&] { w.optDeleteMarkedRow->click(); }},
        {"Delete Marked Field", [&] { markAt(1, 3); }, [&] { w.optDeleteMarkedColumn->click(); }},
        {"Cut Record", [&] { markAt(2, 1); }, [&] { w.optCut_Row->click(); }},
        {"Paste Record",
         [&] {
             markAt(2, 1);
             w.optCopyMarkedRow->click();
             markAt(4, 1);
         },
         [&] { w.optPasteMarkedRow->click(); }},
        {"Clear Record", [&] { markAt(2, 1); }, [&] { w.optClearRow->click(); }},
        {"Clear Field", [&] { markAt(1, 2); }, [&] { w.optClearColumn->click(); }},
        {"Clear Cell", [&] { grid().setCurrentCell(4, 4); }, [&] { w.optClearCell->click(); }},
        {"Clear the Matrix", [] {}, [&] { w.optClr->click(); }},
        {"CompactMatrix",
         [&] {
             for (int c = 0; c < grid().cols(); ++c) {
                 // Empties row 3 so the compaction has a blank record to remove.
                 grid().setTextAt(3, c, QString());
             }
         },
         [&] { w.optCompact->click(); }},
        {"Cut Field", [&] { markAt(1, 2); }, [&] { w.optCutMarkedColumn->click(); }},
        {"Paste Field",
         [&] {
             markAt(1, 2);
             w.optCopyMarkedColumn->click();
             markAt(1, 4);
         },
         [&] { w.optPasteMarkedColumn->click(); }},
        {"Cut Selection", [&] { holdSelection(1, 1, 2, 3); }, [&] { w.optCutSel->click(); }},
        {"Paste Selection",
         [&] {
             holdSelection(1, 1, 2, 2);
             w.optCopySel->click();
             markAt(3, 3);
         },
         [&] { w.optPasteSel->click(); }},
        {"Sort with merge",
         [&] {
             w.cmdSort->click();
             w.optAscending->click();
             // Answers the merge question before the field click starts the sort.
             services_.answerMsgBox(kYes);  // "Merge the sort into existing database?"
         },
         [&] {
             QListWidget* fields = w.LstSort;
             QTest::mouseClick(fields->viewport(), Qt::LeftButton, {},
                               fields->visualItemRect(fields->item(1)).center());
         }},
        {"Record Numbers", [&] { services_.answerMsgBox(kYes); }, [&] { w.cmdID->click(); }},
        {"Restore Matrix Data", [&] { typeInto(1, 1, "changed"); }, [&] { w.RESTORE->click(); }},
        {"Restore Bookmark",
         [&] {
             w.cmdBookMark->click();
             typeInto(1, 1, "after the bookmark");
         },
         [&] { w.cmnRestoreBookMark->click(); }},
        {"Encrypt the matrix",
         [&] {
             // Encryption needs a key table, which is set before the Encrypt menu opens its
             // choices.
             ws_.KeyTable = defaultKeyTable();
             w.Encrypt->trigger();
         },
         [&] { w.optMatrix->click(); }},
    };
    for (const Edit& e : edits) {
        SCOPED_TRACE(e.name);
        e.prepare();
        QApplication::processEvents();
        // The snapshot is taken after prepare, so prepare's own changes are part of before and
        // only the edit is checked.
        const Seen before = seen();
        e.edit();
        QApplication::processEvents();
        const Seen after = seen();
        // Without a change, the undo checks below would pass trivially.
        ASSERT_NE(after.texts, before.texts) << "the edit changed nothing";

        press(QKeySequence::Undo);
        EXPECT_EQ(seen().texts, before.texts);
        EXPECT_EQ(seen().colours, before.colours);
        EXPECT_EQ(seen().markSet, before.markSet);
        EXPECT_EQ(seen().fieldClip, before.fieldClip);
        EXPECT_EQ(seen().recordClip, before.recordClip);
        EXPECT_EQ(seen().initRows, before.initRows);
        EXPECT_EQ(seen().recordIds, before.recordIds);

        // Ctrl+Y redoes the step; the following Ctrl+Shift+Z, another redo, finds nothing left,
        // and the final Undo shows the redone step can itself be undone.
        press(QKeySequence(Qt::CTRL | Qt::Key_Y));
        EXPECT_EQ(seen().texts, after.texts);
        EXPECT_EQ(seen().colours, after.colours);
        press(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z));  // nothing left to redo
        EXPECT_EQ(seen().texts, after.texts);
        press(QKeySequence::Undo);
        EXPECT_EQ(seen().texts, before.texts);
    }
    // Across all cases only Record Numbers and the merge question show a message.
    EXPECT_EQ(services_.callsOf("msgBox").size(), 2u);  // Record Numbers and the merge ask
}

TEST_F(UndoWindowTest, StepsGoBackInOrderAndANewEditDropsTheRedo) {
    const Rows original = rowsOf(grid());
    const auto type = [this](int row, const char* text) {
        grid().setCurrentCell(0, 0);
        grid().setCurrentCell(row, 1);
        window_.CCost->setFocus();
        QTest::keyClicks(window_.CCost, QString::fromUtf8(text));
        QTest::keyClick(window_.CCost, Qt::Key_Return);
    };
    // Three steps: typing "one" into (1,1), typing "two" into (2,1), then clearing the whole
    // matrix.
    type(1, "one");
    type(2, "two");
    window_.optClr->click();
    // The first Undo removes the Clear and the second removes "two", leaving "one" in place.
    press(QKeySequence::Undo);
    EXPECT_EQ(grid().textAt(2, 1), "two");
    press(QKeySequence::Undo);
    EXPECT_EQ(grid().textAt(2, 1), original[2][1]);
    EXPECT_EQ(grid().textAt(1, 1), "one");
    EXPECT_EQ(grid().row(), 2);  // the undone cell is the current one
    // A new edit after undoing: what was undone cannot come back.
    type(3, "three");
    // Typing "three" dropped the redo of "two", so Ctrl+Y leaves (2,1) unchanged.
    press(QKeySequence(Qt::CTRL | Qt::Key_Y));
    EXPECT_EQ(grid().textAt(2, 1), original[2][1]);
    press(QKeySequence::Undo);
    // These two undos take back "three" and then "one", returning to the original matrix.
    press(QKeySequence::Undo);
    EXPECT_EQ(rowsOf(grid()), original);
    press(QKeySequence::Undo);  // nothing more
    EXPECT_EQ(rowsOf(grid()), original);
}

}  // namespace
}  // namespace vorn
