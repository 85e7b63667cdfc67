/*
 * Tests CellEditing, which is built on a Workspace and a FlexGrid and reacts to the grid's key and
 * cell events by changing the text and the FreshCell and TypingBlocked flags. It also tests the
 * ConsoleNavigation button moves. The type and press helpers imitate a view: KeyDown with a key
 * code and a modifier mask, then KeyPress with the character. As the cases expect, the first
 * character in a just-entered (fresh) cell replaces its text and later ones append. Leaving a cell
 * ends freshness unless FileLoading is set. Case tables cover typing, keys that type nothing,
 * Enter wrapping, and navigation that moves only the current cell and asks for focus once.
 */
#include "console/cell_editing.h"

#include <gtest/gtest.h>

#include <QSignalSpy>
#include <functional>
#include <ostream>

#include "console/console_navigation.h"
#include "support/printers.h"
#include "workspace/flex_grid.h"
#include "workspace/input_codes.h"
#include "workspace/workspace.h"

namespace vorn {
namespace {

// Modifier bits, combined with |, so kCtrl | kShift is 3.
constexpr int kShift = 1;
constexpr int kCtrl = 2;
constexpr int kAlt = 4;

// The events the grid view raises for a typed character: KeyDown with the key's Windows code
// (0 for a letter the US layout does not have), then KeyPress with the character.
void type(FlexGrid& grid, const QString& text) {
    // toUcs4 yields one code point for a character beyond the BMP instead of two surrogate halves.
    // A lowercase letter sends its capital's code ('b' gives 66). A capital also sets kShift,
    // digits and space send their own code, and anything else sends 0.
    for (const char32_t c : text.toUcs4()) {
        int key = 0;
        int shift = 0;
        if (c >= 'a' && c <= 'z') {
            key = static_cast<int>(c - 'a' + 'A');
        } else if (c >= 'A' && c <= 'Z') {
            key = static_cast<int>(c);
            shift = kShift;
        } else if ((c >= '0' && c <= '9') || c == ' ') {
            key = static_cast<int>(c);
        }
        grid.fireKeyDown(key, shift);
        grid.fireKeyPress(static_cast<int>(c));
    }
}

// A key the view also reports as a character only when it is Enter or Backspace.
void press(FlexGrid& grid, int keyCode, int shift = 0) {
    grid.fireKeyDown(keyCode, shift);
    // Every other key raises only KeyDown, as a view does for keys that produce no character.
    if (keyCode == KeyCode::kEnter || keyCode == KeyCode::kBackspace) {
        grid.fireKeyPress(keyCode);
    }
}

class CellEditingTest : public ::testing::Test {
protected:
    // Puts `text` into (1, 1) and enters it the way a user does, from the cell beside it.
    void enterCellHolding(const QString& text) {
        // Moving to (1, 2) and back makes (1, 1) a just-entered cell, so FreshCell is true there
        // before the case's keys arrive.
        grid.setTextAt(1, 1, text);
        grid.setCurrentCell(1, 2);
        grid.setCurrentCell(1, 1);
    }

    Workspace ws;
    // 5 rows and 4 columns. Row 0 holds field captions and column 0 holds record identifiers, so
    // records are rows 1 to 4 and fields are columns 1 to 3.
    FlexGrid grid{5, 4};
    CellEditing editing{ws, grid};
};

struct TypingCase {
    const char* name;
    QString before;
    bool enteredJustNow;  // otherwise something was typed there already
    std::function<void(FlexGrid&)> keys;
    QString after;
    // The FreshCell value expected after the keys.
    bool freshAfter;
};

TEST_F(CellEditingTest, TypingRules) {
    const TypingCase cases[] = {
        {"typing replaces a just-entered cell", "old", true, [](FlexGrid& g) { type(g, "new"); },
         "new", false},
        {"typing on appends", "old", true,
         [](FlexGrid& g) {
             type(g, "ne");
             type(g, "w");
         },
         "new", false},
        {"typing into a cell already typed in appends", "old", false,
         [](FlexGrid& g) { type(g, "er"); }, "older", false},
        {"Shift before a capital keeps the cell fresh for the capital", "old", true,
         [](FlexGrid& g) {
             // 16 is the Shift key's code. Its KeyDown must not use up the cell's freshness, or
             // the capital that follows would be appended.
             press(g, 16, kShift);
             type(g, "A");
         },
         "A", false},
        {"Backspace in a fresh cell removes only the last character", "abc", true,
         [](FlexGrid& g) { press(g, KeyCode::kBackspace); }, "ab", false},
        {"after Backspace typing appends", "abc", true,
         [](FlexGrid& g) {
             press(g, KeyCode::kBackspace);
             type(g, "x");
         },
         "abx", false},
        {"Backspace in an empty cell makes it fresh", "", false,
         [](FlexGrid& g) { press(g, KeyCode::kBackspace); }, "", true},
        {"Backspace takes a character beyond the BMP whole", "a\U0001F600", false,
         [](FlexGrid& g) { press(g, KeyCode::kBackspace); }, "a", false},
        {"characters outside Latin-1 are kept as typed", "old", true,
         [](FlexGrid& g) { type(g, "ä€\U0001F600Ж"); }, "ä€\U0001F600Ж", false},
        {"Enter and Backspace arriving as characters add nothing", "old", false,
         [](FlexGrid& g) {
             g.fireKeyPress(KeyCode::kEnter);
             g.fireKeyPress(KeyCode::kBackspace);
         },
         "old", false},
        {"a code that names no character is dropped", "old", false,
         [](FlexGrid& g) {
             // 0xD800 is a lone surrogate and 0x110000 lies past the last Unicode code point, so
             // neither becomes text.
             g.fireKeyPress(0xD800);
             g.fireKeyPress(0x110000);
         },
         "old", false},
    };
    for (const TypingCase& c : cases) {
        SCOPED_TRACE(c.name);
        enterCellHolding(c.before);
        if (!c.enteredJustNow) {
            // Clearing FreshCell stands for a cell that has already been typed in, so the first
            // character appends.
            ws.FreshCell = false;
        }
        c.keys(grid);
        EXPECT_EQ(grid.textAt(1, 1), c.after);
        EXPECT_EQ(ws.FreshCell, c.freshAfter);
        // No typing key moves the current cell.
        EXPECT_EQ(grid.row(), 1);
        EXPECT_EQ(grid.col(), 1);
    }
}

TEST_F(CellEditingTest, TypingAgainAfterMovingAwayAndBackReplacesAgain) {
    enterCellHolding("old");
    type(grid, "12");
    // Moving to row 2 and back makes (1, 1) fresh again, so "9" replaces "12" instead of making
    // "129". Row 2 is not touched.
    grid.setCurrentCell(2, 1);
    grid.setCurrentCell(1, 1);
    type(grid, "9");
    EXPECT_EQ(grid.textAt(1, 1), "9");
    EXPECT_EQ(grid.textAt(2, 1), "");
}

// Keys that type nothing must neither empty a just-entered cell nor change whether it is fresh:
// an arrow pressed to look elsewhere or Shift pressed for a capital would otherwise wipe a value.
TEST_F(CellEditingTest, KeysThatTypeNothingLeaveTheCellAndItsFreshnessAlone) {
    struct Key {
        const char* name;
        int code;
        int shift;
    };
    const Key keys[] = {
        {"Left", 37, 0},          {"Up", 38, 0},         {"Right", 39, 0},
        {"Down", 40, 0},          {"Shift", 16, kShift}, {"Ctrl", 17, kCtrl},
        {"Alt", 18, kAlt},        {"Caps Lock", 20, 0},  {"Tab", 9, 0},
        {"Shift+Tab", 9, kShift}, {"Esc", 27, 0},        {"PgUp", 33, 0},
        {"PgDn", 34, 0},          {"End", 35, 0},        {"Home", 36, 0},
        {"Insert", 45, 0},        {"F1", 112, 0},        {"F12", 123, 0},
        {"Num Lock", 144, 0},     {"Windows", 91, 0},    {"Menu", 93, 0},
        {"unknown key", 0, 0},    {"Ctrl+C", 67, kCtrl}, {"Ctrl+Shift+V", 86, kCtrl | kShift},
        {"Alt+F", 70, kAlt},
    };
    for (const Key& key : keys) {
        SCOPED_TRACE(key.name);
        EXPECT_TRUE(typesNothing(key.code, key.shift));
        for (const bool fresh : {true, false}) {
            enterCellHolding("keep");
            ws.FreshCell = fresh;
            // TypingBlocked is set before each key to show that every key of this kind clears it.
            ws.TypingBlocked = true;
            grid.fireKeyDown(key.code, key.shift);
            EXPECT_EQ(grid.textAt(1, 1), "keep");
            EXPECT_EQ(ws.FreshCell, fresh);
            EXPECT_FALSE(ws.TypingBlocked);
        }
    }
    // Delete types nothing either, but it empties the cell; held with Ctrl it is a shortcut.
    EXPECT_TRUE(typesNothing(46, 0));
    enterCellHolding("gone");
    // Delete empties the cell and leaves it not fresh, so the next character appends to the empty
    // text.
    grid.fireKeyDown(46, 0);
    EXPECT_EQ(grid.textAt(1, 1), "");
    EXPECT_FALSE(ws.FreshCell);
    enterCellHolding("keep");
    grid.fireKeyDown(46, kCtrl);
    EXPECT_EQ(grid.textAt(1, 1), "keep");
}

TEST_F(CellEditingTest, PrintableKeysStartTyping) {
    // The list includes space, the digits 0 and 9 and the letters A and Z. For every listed code,
    // KeyDown alone already empties a fresh cell, ready for the character that follows, and ends
    // freshness.
    for (const int code : {32, 48, 57, 65, 90, 96, 105, 106, 111, 186, 192, 219, 222, 226}) {
        SCOPED_TRACE(code);
        EXPECT_FALSE(typesNothing(code, 0));
        EXPECT_FALSE(typesNothing(code, kShift));
        enterCellHolding("old");
        grid.fireKeyDown(code, 0);
        EXPECT_EQ(grid.textAt(1, 1), "");
        EXPECT_FALSE(ws.FreshCell);
    }
}

// A character whose key has no Windows code still replaces a fresh cell.
TEST_F(CellEditingTest, CharacterOfAKeyWithoutCodeStillReplacesAFreshCell) {
    enterCellHolding("old");
    // Code 0 is what type() sends for a character with no US-layout key. The KeyPress still
    // replaces the fresh "old".
    grid.fireKeyDown(0, 0);
    grid.fireKeyPress(0x0436);
    EXPECT_EQ(grid.textAt(1, 1), QString(QChar(0x0436)));
}

TEST_F(CellEditingTest, TypingBlockedSwallowsACharacterWithoutKeyDown) {
    enterCellHolding("old");
    ws.TypingBlocked = true;
    // A KeyPress with no KeyDown before it is dropped while TypingBlocked is set, and the cell
    // stays fresh. The next full KeyDown and KeyPress pair types normally and clears the block.
    grid.fireKeyPress('x');
    EXPECT_EQ(grid.textAt(1, 1), "old");
    EXPECT_TRUE(ws.FreshCell);
    type(grid, "x");
    EXPECT_EQ(grid.textAt(1, 1), "x");
    EXPECT_FALSE(ws.TypingBlocked);
}

TEST_F(CellEditingTest, EnterMovesDownAndWrapsToTheFirstRecord) {
    struct Case {
        int fromRow;
        int toRow;
    };
    // Row 0 moves to 1 and row 2 to 3. The last row, 4, wraps to record row 1, not to the caption
    // row 0.
    for (const Case c : {Case{0, 1}, Case{2, 3}, Case{4, 1}}) {
        SCOPED_TRACE(c.fromRow);
        grid.setCurrentCell(c.fromRow, 3);
        grid.setTextAt(c.toRow, 3, "below");
        // FreshCell starts false to show that Enter itself makes the new cell fresh, which is why
        // "7" replaces "below".
        ws.FreshCell = false;
        press(grid, KeyCode::kEnter);
        EXPECT_EQ(grid.row(), c.toRow);
        EXPECT_EQ(grid.col(), 3);
        EXPECT_TRUE(ws.FreshCell);
        EXPECT_EQ(grid.textAt(c.toRow, 3), "below");
        type(grid, "7");
        EXPECT_EQ(grid.textAt(c.toRow, 3), "7");
    }
}

TEST_F(CellEditingTest, EnterInAGridWithoutRecordsStaysPut) {
    // A single row holds only the captions, so there is no record for Enter to move to.
    grid.resize(1, 4);
    grid.setCurrentCell(0, 2);
    EXPECT_NO_THROW(press(grid, KeyCode::kEnter));
    EXPECT_EQ(grid.row(), 0);
    EXPECT_EQ(grid.col(), 2);
    EXPECT_TRUE(ws.FreshCell);
}

TEST_F(CellEditingTest, LeavingACellUnfreshensItUnlessAFileIsLoading) {
    // With loading true, leaveCell keeps FreshCell true. With loading false, it clears FreshCell.
    // enterCell sets it in both cases.
    for (const bool loading : {false, true}) {
        SCOPED_TRACE(loading);
        ws.FileLoading = loading;
        ws.FreshCell = true;
        emit grid.leaveCell();
        EXPECT_EQ(ws.FreshCell, loading);
        emit grid.enterCell();
        EXPECT_TRUE(ws.FreshCell);
    }
}

// A loader walks the grid cell by cell; the cell it ends on must still take the user's first
// character as a replacement.
TEST_F(CellEditingTest, CellsStayFreshWhileAFileIsRead) {
    ws.FileLoading = true;
    for (int r = 0; r < grid.rows(); ++r) {
        for (int c = 0; c < grid.cols(); ++c) {
            grid.setCurrentCell(r, c);
            // setText writes the current cell, as a loader walking the grid would.
            grid.setText(QStringLiteral("v%1%2").arg(r).arg(c));
            EXPECT_TRUE(ws.FreshCell);
        }
    }
    ws.FileLoading = false;
    // The walk ends on (4, 3), which is still fresh, so "x" replaces "v43".
    type(grid, "x");
    EXPECT_EQ(grid.text(), "x");
}

TEST_F(CellEditingTest, EveryKeyGivesTheGridTheFocus) {
    QSignalSpy focus(&grid, &FlexGrid::focusRequested);
    grid.fireKeyDown(37, 0);
    grid.fireKeyPress('a');
    press(grid, KeyCode::kEnter);
    // Three events are sent and Enter adds a KeyPress to its KeyDown, so at least three focus
    // requests are expected.
    EXPECT_GE(focus.count(), 3);
}

// ---- Navigation buttons --------------------------------------------------------------------

struct NavigationCase {
    const char* name;
    void (*move)(FlexGrid&);
    int rows, cols;
    int fromRow, fromCol;
    int toRow, toCol;
};

TEST(ConsoleNavigationTest, ButtonsMoveTheCurrentCellOnly) {
    using namespace ConsoleNavigation;
    // Each case gives rows, columns, the start cell and the expected cell. In a 4-column grid TAB
    // from column 3 wraps to column 1, and from column 0 it also goes to 1. One column means no
    // fields and one row means no records, so the move stays put.
    const NavigationCase cases[] = {
        {"TAB", nextColumn, 5, 4, 2, 1, 2, 2},
        {"TAB on the last column goes to column 1", nextColumn, 5, 4, 2, 3, 2, 1},
        {"TAB from the identifiers", nextColumn, 5, 4, 2, 0, 2, 1},
        {"New Line", nextRow, 5, 4, 2, 3, 3, 3},
        {"New Line on the last row goes to row 1", nextRow, 5, 4, 4, 3, 1, 3},
        {"PgUp goes to the field identifiers", firstRow, 5, 4, 3, 2, 0, 2},
        {"PgDn", lastRow, 5, 4, 1, 2, 4, 2},
        {"Home", firstField, 5, 4, 3, 3, 3, 1},
        {"End", lastColumn, 5, 4, 3, 1, 3, 3},
        {"TAB without fields stays", nextColumn, 3, 1, 1, 0, 1, 0},
        {"New Line without records stays", nextRow, 1, 3, 0, 2, 0, 2},
        {"Home without fields stays", firstField, 3, 1, 2, 0, 2, 0},
    };
    for (const NavigationCase& c : cases) {
        SCOPED_TRACE(c.name);
        FlexGrid grid(c.rows, c.cols);
        // Each cell holds its own "r,c", so the check after the move proves no text was shifted.
        for (int r = 0; r < c.rows; ++r) {
            for (int col = 0; col < c.cols; ++col) {
                grid.setTextAt(r, col, QStringLiteral("%1,%2").arg(r).arg(col));
            }
        }
        grid.setCurrentCell(c.fromRow, c.fromCol);
        QSignalSpy focus(&grid, &FlexGrid::focusRequested);
        EXPECT_NO_THROW(c.move(grid));
        EXPECT_EQ(grid.row(), c.toRow);
        EXPECT_EQ(grid.col(), c.toCol);
        // Exactly one focus request per move.
        EXPECT_EQ(focus.count(), 1);
        for (int r = 0; r < c.rows; ++r) {
            for (int col = 0; col < c.cols; ++col) {
                ASSERT_EQ(grid.textAt(r, col), QStringLiteral("%1,%2").arg(r).arg(col));
            }
        }
    }
}

TEST(ConsoleNavigationTest, MovedToCellTakesTypingAsReplacement) {
    Workspace ws;
    FlexGrid grid(5, 4);
    CellEditing editing(ws, grid);
    grid.setTextAt(2, 2, "old");
    grid.setCurrentCell(2, 1);
    // FreshCell starts false, so "new" replacing "old" proves the cell nextColumn lands on is
    // taken as fresh.
    ws.FreshCell = false;
    ConsoleNavigation::nextColumn(grid);
    type(grid, "new");
    EXPECT_EQ(grid.textAt(2, 2), "new");
}

}  // namespace
}  // namespace vorn
