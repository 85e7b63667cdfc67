/*
 * Tests BookmarkOperations, which moves matrix texts between the console's CCost grid, the
 * Workspace's BookMatrix and InitMatrix, and a bookmark display. bookmark copies the grid and
 * shows the copy; showBookmark shows it again; restoreBookmark puts it back into the grid.
 * restoreMatrixData rebuilds the grid from InitMatrix and repaints it in stripes. RecordingDisplay
 * stands in for the bookmark window with a bare grid and a counter. The checks look at texts, a
 * per-cell colour map, the log of console hiding and showing, the busy state, message calls and
 * where the current cell ends.
 */
#include "console/bookmark_operations.h"

#include <gtest/gtest.h>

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

// The bookmark window without widgets: its grid, and how often it was brought to the front.
struct RecordingDisplay : BookmarkDisplay {
    // Starts at 1 by 1, so the check after showBookmark proves the display was resized to the
    // bookmark.
    FlexGrid grid{1, 1};
    // Counts each time the display is brought to the front.
    int presented = 0;

    FlexGrid& book() override { return grid; }
    void present() override { ++presented; }
};

const Rows kMatrix = {
    {"", "Price", "Qty"},
    {"10", "1.5", "4"},
    {"20", "2.25", "7"},
};

class BookmarkTest : public ::testing::Test, protected SessionParts {
protected:
    void load(const Rows& rows) { testing::setRows(grid_, rows); }
    // The grid's current cell as (row, column).
    std::pair<int, int> current() const { return {grid_.row(), grid_.col()}; }
    // Every cell's colour, "W" white, "C" cyan, "G" green, "-" never painted.
    Rows colourMap() const {
        Rows map;
        for (int r = 0; r < grid_.rows(); ++r) {
            QStringList row;
            for (int c = 0; c < grid_.cols(); ++c) {
                const OleColor colour = grid_.backColorAt(r, c);
                // hasOwnBackColor tells a never-painted cell ("-") from one painted white. Any
                // colour outside the three expected ones shows as "?".
                row << (!grid_.hasOwnBackColor(r, c) ? "-"
                        : colour == kWhite           ? "W"
                        : colour == kCyan            ? "C"
                        : colour == kGreen           ? "G"
                                                     : "?");
            }
            map.push_back(row);
        }
        return map;
    }
    // Gives every cell its own colour, so a cell left unpainted by the operation keeps this colour
    // in the map.
    void paintAll(OleColor colour) {
        for (int r = 0; r < grid_.rows(); ++r) {
            for (int c = 0; c < grid_.cols(); ++c) {
                grid_.setBackColorAt(r, c, colour);
            }
        }
    }

    ConsoleModel console_;
    // Declared after console_, so the reference is bound to a grid that already exists.
    FlexGrid& grid_ = console_.CCost;
    RecordingDisplay display_;
};

// ---- Bookmark and Show Bookmark -----------------------------------------------------------------

TEST_F(BookmarkTest, BookmarkCopiesTheWholeMatrixAndLeavesTheConsoleHidden) {
    load(kMatrix);
    grid_.setCurrentCell(2, 2);

    // The current cell starts at (2, 2) so the later check shows the bookmark moves it to (1, 1).
    BookmarkOperations::bookmark(session_, console_, display_);

    EXPECT_TRUE(ws_.BookmarkTaken);
    // The size kept is that of the matrix itself, 3 by 3, not of the copy with its spare row and
    // column.
    EXPECT_EQ(ws_.BookRows, 3);
    EXPECT_EQ(ws_.BookCols, 3);
    // The copy has one spare row and column beyond the matrix, empty.
    EXPECT_EQ(rowsOf(ws_.BookMatrix), (Rows{{"", "Price", "Qty", ""},
                                            {"10", "1.5", "4", ""},
                                            {"20", "2.25", "7", ""},
                                            {"", "", "", ""}}));
    EXPECT_EQ(rowsOf(display_.grid), kMatrix);
    EXPECT_TRUE(display_.grid.isVisible());
    EXPECT_EQ(display_.presented, 1);
    EXPECT_EQ(rowsOf(grid_), kMatrix);
    EXPECT_EQ(current(), std::make_pair(1, 1));
    // The console is hidden and not shown again; the bookmark display is presented instead.
    EXPECT_EQ(windows_.log, QStringList{"consoleHidden"});
    EXPECT_FALSE(services_.isBusy());
    EXPECT_TRUE(services_.calls().empty());

    // A new bookmark replaces the old one entirely.
    load({{"x"}});
    BookmarkOperations::bookmark(session_, console_, display_);
    // A single cell "x" gives a 2 by 2 copy: the cell plus one spare row and column.
    EXPECT_EQ(rowsOf(ws_.BookMatrix), (Rows{{"x", ""}, {"", ""}}));
    EXPECT_EQ(rowsOf(display_.grid), (Rows{{"x"}}));
}

TEST_F(BookmarkTest, ShowBookmarkShowsItInItsOwnSizeAndLeavesTheMatrixAlone) {
    load(kMatrix);
    BookmarkOperations::bookmark(session_, console_, display_);
    // One matrix larger and one smaller than the bookmark, so showing it cannot depend on the
    // current grid's size.
    for (const Rows& changed :
         {Rows{{"a", "b"}, {"c", "d"}, {"e", "f"}, {"g", "h"}, {"i", "j"}}, Rows{{"only"}}}) {
        load(changed);
        // Shrunk before each show, so the display must be rebuilt from the bookmark every time.
        display_.grid.resize(1, 1);
        windows_.log.clear();

        BookmarkOperations::showBookmark(session_, console_, display_);

        EXPECT_EQ(rowsOf(display_.grid), kMatrix);
        EXPECT_EQ(rowsOf(grid_), changed);
        EXPECT_EQ(windows_.log, QStringList{"consoleHidden"});
        EXPECT_FALSE(services_.isBusy());
    }
    // One present from bookmark and one from each of the two shows.
    EXPECT_EQ(display_.presented, 3);
}

TEST_F(BookmarkTest, WithoutABookmarkShowAndRestoreSayThereIsNone) {
    struct Case {
        const char* name;
        // Captureless lambdas convert to this plain function pointer.
        void (*run)(Session&, ConsoleModel&, BookmarkDisplay&);
        QString message;
    };
    const Case cases[] = {
        {"show",
         [](Session& s, ConsoleModel& c, BookmarkDisplay& d) {
             BookmarkOperations::showBookmark(s, c, d);
         },
         " There is no Bookmark to show"},
        {"restore",
         [](Session& s, ConsoleModel& c, BookmarkDisplay&) {
             BookmarkOperations::restoreBookmark(s, c);
         },
         " Nothing has been bookmarked"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        services_.clearCalls();
        windows_.log.clear();
        load(kMatrix);
        // The current cell starts elsewhere, so the check shows it is reset to (1, 1) even when
        // there is no bookmark.
        grid_.setCurrentCell(2, 0);

        c.run(session_, console_, display_);

        ASSERT_EQ(services_.calls().size(), 1u);
        const auto& message = services_.calls().front();
        EXPECT_EQ(message.text, c.message);
        EXPECT_EQ(message.title, "NO Bookmark");
        EXPECT_EQ(message.buttons, Buttons::Ok);
        EXPECT_EQ(message.icon, Icon::None);
        EXPECT_EQ(rowsOf(grid_), kMatrix);
        EXPECT_EQ(display_.presented, 0);
        // The console is hidden and shown again around the message.
        EXPECT_EQ(windows_.log, (QStringList{"consoleHidden", "consoleVisible"}));
        EXPECT_FALSE(services_.isBusy());
        EXPECT_EQ(current(), std::make_pair(1, 1));
    }
}

// ---- Restore Bookmark ---------------------------------------------------------------------------

TEST_F(BookmarkTest, RestoreBookmarkUndoesMistakesAndCanBeRepeated) {
    load(kMatrix);
    BookmarkOperations::bookmark(session_, console_, display_);

    // Mistakes: a record inserted, an identifier overwritten, a field removed; then the mark is
    // painted where it now stands.
    grid_.insertRows(1, 1);
    grid_.setTextAt(0, 1, "oops");
    grid_.removeCols(2, 1);
    grid_.setBackColorAt(1, 1, CellColor::Mark);
    ws_.MarkSet = true;
    ws_.MarkRow = ws_.MarkCol = 1;
    windows_.log.clear();

    BookmarkOperations::restoreBookmark(session_, console_);

    EXPECT_EQ(rowsOf(grid_), kMatrix);
    // The mark's colour at (1, 1) and the mark state both survive the restore.
    EXPECT_EQ(grid_.backColorAt(1, 1), CellColor::Mark);
    EXPECT_TRUE(ws_.MarkSet);
    EXPECT_EQ(ws_.MarkRow, 1);
    EXPECT_EQ(windows_.log, (QStringList{"consoleHidden", "consoleVisible"}));
    EXPECT_EQ(current(), std::make_pair(1, 1));
    EXPECT_TRUE(services_.calls().empty());

    // The bookmark is still there for the next mistake.
    grid_.clear();
    BookmarkOperations::restoreBookmark(session_, console_);
    EXPECT_EQ(rowsOf(grid_), kMatrix);
}

// A loader that resizes BookMatrix to its own matrix empties it and keeps the old size.
TEST_F(BookmarkTest, ABookmarkEmptiedByALoaderShowsAndRestoresEmptyTexts) {
    struct Case {
        const char* name;
        int copyRows;
        int copyCols;
    };
    for (const Case& c :
         {Case{"smaller matrix loaded", 2, 2}, Case{"larger matrix loaded", 9, 9}}) {
        SCOPED_TRACE(c.name);
        load(kMatrix);
        BookmarkOperations::bookmark(session_, console_, display_);
        // Whatever size the copy is given, show and restore both give 3 by 3 empty texts: the size
        // bookmark recorded, not the copy's.
        ws_.BookMatrix.resize(c.copyRows, c.copyCols);
        load({{"new", "load"}, {"1", "2"}});

        BookmarkOperations::showBookmark(session_, console_, display_);
        EXPECT_EQ(rowsOf(display_.grid), Rows(3, QStringList(3, "")));
        EXPECT_EQ(rowsOf(grid_), (Rows{{"new", "load"}, {"1", "2"}}));

        BookmarkOperations::restoreBookmark(session_, console_);
        EXPECT_EQ(rowsOf(grid_), Rows(3, QStringList(3, "")));
    }
}

// ---- Restore Matrix Data ------------------------------------------------------------------------

class RestoreMatrixDataTest : public BookmarkTest {
protected:
    // What a loader leaves for a matrix of 3 records by 3 fields.
    void loadedInitialMatrix() {
        // InitRows counts the heading row (3 records + 1 = 4); InitFields excludes the id column,
        // so a restore yields 4 rows by 4 columns.
        ws_.InitRows = 4;
        ws_.InitFields = 3;
        // The store is 5 by 5, but texts fill only the 4 by 4 a restore should take.
        ws_.InitMatrix.resize(5, 5);
        for (int r = 0; r < 4; ++r) {
            for (int c = 0; c < 4; ++c) {
                ws_.InitMatrix.set(r, c, QStringLiteral("i%1%2").arg(r).arg(c));
            }
        }
    }
};

const Rows kInitialTexts = {
    {"i00", "i01", "i02", "i03"},
    {"i10", "i11", "i12", "i13"},
    {"i20", "i21", "i22", "i23"},
    {"i30", "i31", "i32", "i33"},
};

// Odd rows cyan in every field; row 0 and the even rows white except the last field, which keeps
// the green it had, as column 0 does.
const Rows kStripesOverGreen = {
    {"G", "W", "W", "G"},
    {"G", "C", "C", "C"},
    {"G", "W", "W", "G"},
    {"G", "C", "C", "C"},
};

TEST_F(RestoreMatrixDataTest, GivesTheInitialMatrixBackInStripes) {
    loadedInitialMatrix();
    // Every cell reads "edited" and is painted green, so both restored texts and unchanged colours
    // show.
    load(Rows(4, QStringList(4, "edited")));
    paintAll(kGreen);
    grid_.setCurrentCell(3, 3);

    BookmarkOperations::restoreMatrixData(session_, console_);

    EXPECT_EQ(rowsOf(grid_), kInitialTexts);
    EXPECT_EQ(colourMap(), kStripesOverGreen);
    EXPECT_EQ(windows_.log, (QStringList{"consoleHidden", "consoleVisible"}));
    EXPECT_FALSE(services_.isBusy());
    EXPECT_EQ(current(), std::make_pair(1, 1));
}

TEST_F(RestoreMatrixDataTest, GivesTheInitialSizeBackAfterRecordsAndFieldsChanged) {
    // A 7 by 2 and a 2 by 6 grid are both restored to the 4 by 4 size the loader recorded.
    for (const Rows& edited : {Rows(7, QStringList(2, "x")), Rows(2, QStringList(6, "y"))}) {
        loadedInitialMatrix();
        load(edited);
        BookmarkOperations::restoreMatrixData(session_, console_);
        EXPECT_EQ(rowsOf(grid_), kInitialTexts);
    }
}

TEST_F(RestoreMatrixDataTest, UnsetDimensionsTakeTheGridsOwn) {
    // InitRows and InitFields are left unset, so the restore takes them from the 3 by 3 grid: 3
    // rows and 3 - 1 = 2 fields. Only (1, 1) has text in InitMatrix, so the other cells come back
    // empty.
    ws_.InitMatrix.resize(4, 4);
    ws_.InitMatrix.set(1, 1, "first");
    load(Rows(3, QStringList(3, "now")));

    BookmarkOperations::restoreMatrixData(session_, console_);

    EXPECT_EQ(ws_.InitRows, 3);
    EXPECT_EQ(ws_.InitFields, 2);
    EXPECT_EQ(rowsOf(grid_), (Rows{{"", "", ""}, {"", "first", ""}, {"", "", ""}}));
}

TEST_F(RestoreMatrixDataTest, WithoutACopyToGiveBackOnlyStripes) {
    struct Case {
        const char* name;
        bool startedEmpty;
        bool loadedBefore;
        Rows colours;
    };
    const Case cases[] = {
        // A new database after a load: the earlier load's dimensions, cut at the grid's edge.
        {"new database after a load",
         true,
         true,
         {{"G", "W", "W", "G", "G"}, {"G", "C", "C", "C", "G"}, {"G", "W", "W", "G", "G"}}},
        {"new database, nothing ever loaded", true, false, Rows(3, QStringList(5, "G"))},
        // Nothing was ever copied: the user's matrix is kept rather than emptied.
        {"a matrix no loader copied",
         false,
         false,
         {{"G", "W", "W", "W", "G"}, {"G", "C", "C", "C", "C"}, {"G", "W", "W", "W", "G"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh Workspace per case clears the stored dimensions, the flag and InitMatrix.
        ws_ = Workspace{};
        // Marks the workspace as a new database with no initial matrix.
        ws_.NoInitialMatrix = c.startedEmpty;
        if (c.loadedBefore) {
            loadedInitialMatrix();
        }
        const Rows texts(3, QStringList(5, "mine"));
        load(texts);
        paintAll(kGreen);

        BookmarkOperations::restoreMatrixData(session_, console_);

        // In all three cases the texts are left alone and only colours and the current cell
        // change.
        EXPECT_EQ(rowsOf(grid_), texts);
        EXPECT_EQ(colourMap(), c.colours);
        EXPECT_EQ(current(), std::make_pair(1, 1));
    }
}

}  // namespace
}  // namespace vorn
