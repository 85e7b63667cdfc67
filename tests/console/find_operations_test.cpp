/*
 * Drives the console's Find panel through FindOperations and through a real ConsoleWindow. The
 * tests check where the mark and the current cell land, which cells get painted, which message
 * boxes appear and which windows are hidden and shown. FindTest loads a four-by-four matrix of
 * strings into the console grid. Each test fills the FindPanel fields, calls find, findNext, open,
 * editText or exit, and reads the results back from the mark fields, the grid and the logs kept by
 * SessionParts. Find scans from the top-left cell and paints red, while Find Next starts on the
 * row below the mark from column one and paints yellow, so tests that chain the two depend on the
 * mark Find leaves behind. FindWindowTest repeats the flow through menu actions, clicks and the
 * accessibility interface.
 */
#include "console/find_operations.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QTest>
#include <optional>
#include <ostream>

#include "console/sort_operations.h"
#include "console/ui/console_window.h"
#include "console/ui/sort_panel_view.h"
#include "qt/desktop_style.h"
#include "support/assistive_technology.h"
#include "support/grid_text.h"
#include "support/printers.h"
#include "support/session_fixture.h"
#include "workspace/console_model.h"
#include "workspace/workspace.h"

namespace vorn {
namespace {

using testing::SessionParts;
using Cell = std::pair<int, int>;

// Row 0 holds field identifiers and column 0 holds record identifiers, and the cells mix case and
// surrounding spaces so that the cases can tell case-sensitive, trimmed and untrimmed comparisons
// apart. For example, with Match Case "AB" fails on every cell of row 0 and first matches the
// plain "AB" at (1, 3).
const std::vector<QStringList> kMatrix = {
    {"", "Abacus", "Name", "ab"},
    {"ab1", "  Ab x", "xyz", "AB"},
    {"R2", "zz", "abc", " ab "},
    {"R3", "Ab", "q", "abd"},
};
// Bottom-right cell of kMatrix; a failed Find leaves both the mark and the current cell here,
// because its scan ends on this cell.
const Cell kLastCell{3, 3};

class FindTest : public ::testing::Test, protected SessionParts {
protected:
    // Each test starts from the same matrix with the corner current. The connection writes grid
    // visibility changes into the window log, so expected logs can hold grid and console events
    // together.
    FindTest() {
        testing::setRows(grid_, kMatrix);
        grid_.setCurrentCell(0, 0);
        QObject::connect(&grid_, &FlexGrid::visibilityChanged, [this](bool shown) {
            windows_.log << (shown ? "gridShown" : "gridHidden");
        });
    }

    // Only prepares a search: it sets the panel's text and Match Case, then clears the window log
    // and the recorded service calls so that later checks see just what the next operation does.
    // The test calls the operation itself.
    void search(const QString& text, bool matchCase) {
        panel_.text = text;
        panel_.matchCase = matchCase;
        windows_.log.clear();
        services_.clearCalls();
    }

    // The mark position as (MarkRow, MarkCol), so it compares directly with Cell literals.
    Cell mark() const { return {ws_.MarkRow, ws_.MarkCol}; }
    Cell current() const { return {grid_.row(), grid_.col()}; }

    // Every message box, as "text|title", after checking it has only OK and no icon.
    QStringList messages() const {
        QStringList shown;
        for (const testing::ServiceCall& call : services_.callsOf(QStringLiteral("msgBox"))) {
            EXPECT_EQ(call.buttons, Buttons::Ok);
            EXPECT_EQ(call.icon, Icon::None);
            shown << call.text + QLatin1Char('|') + call.title;
        }
        return shown;
    }

    // Lists each cell that has its own back colour as "row,col colour", scanning row by row, so
    // expected lists must follow that order; colours other than kRed and kYellow read as "other".
    QStringList painted() const {
        QStringList cells;
        for (int r = 0; r < grid_.rows(); ++r) {
            for (int c = 0; c < grid_.cols(); ++c) {
                if (grid_.hasOwnBackColor(r, c)) {
                    const OleColor color = grid_.backColorAt(r, c);
                    cells << QStringLiteral("%1,%2 %3")
                                 .arg(r)
                                 .arg(c)
                                 .arg(color == kRed      ? "red"
                                      : color == kYellow ? "yellow"
                                                         : "other");
                }
            }
        }
        return cells;
    }

    ConsoleModel console_;
    // Refers to the console's CCost grid, so filling grid_ fills the grid the operations work on.
    FlexGrid& grid_ = console_.CCost;
    FindPanel panel_;
    SortPanel sort_;
};

// ---- Find ------------------------------------------------------------------------------------

struct FindCase {
    const char* what;
    QString text;
    bool matchCase;
    std::optional<Cell> found;
    QString textAfter;
};

TEST_F(FindTest, FindMatchesTheBeginningOfEveryCellIdentifiersIncluded) {
    // Find starts at the top-left corner whatever the current cell is, and goes row by row. For
    // "ab" without Match Case, "Abacus" at (0, 1) is the first cell beginning with it when case is
    // ignored. With Match Case, "Abacus" and "Name" fail and "ab" at (0, 3) matches.
    const FindCase cases[] = {
        {"a field identifier in capitals", "ab", false, Cell{0, 1}, "ab"},
        {"with Match Case only the exact beginning", "ab", true, Cell{0, 3}, "ab"},
        {"the search text is put in lower case", "AB", false, Cell{0, 1}, "ab"},
        {"with Match Case it is kept, and the search goes on row by row", "AB", true, Cell{1, 3},
         "AB"},
        {"a record identifier", "AB1", false, Cell{1, 0}, "ab1"},
        {"spaces around the text are dropped", " ab ", false, Cell{0, 1}, " ab "},
        {"with Match Case the spaces must be there", " ab ", true, Cell{2, 3}, " ab "},
        {"leading spaces of a cell count for Find", "  Ab", true, Cell{1, 1}, "  Ab"},
        {"an empty text stops at the corner", "", false, Cell{0, 0}, ""},
        {"no cell begins with it", "zzz", false, std::nullopt, "zzz"},
        {"a cell shorter than the text never matches", "Abacus!", true, std::nullopt, "Abacus!"},
    };
    for (const FindCase& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case rebuilds the matrix, moves the current cell away from the corner to show that
        // Find does not start from it, and clears MarkSet so that a match is seen setting it.
        grid_.clear();
        testing::setRows(grid_, kMatrix);
        grid_.setCurrentCell(2, 2);
        ws_.MarkSet = false;
        search(c.text, c.matchCase);
        FindOperations::find(session_, console_, panel_);

        EXPECT_EQ(panel_.text, c.textAfter);
        if (c.found) {
            EXPECT_EQ(mark(), *c.found);
            EXPECT_EQ(current(), *c.found);
            EXPECT_TRUE(ws_.MarkSet);
            // A found cell gets CellColor::Found. Only a successful Find adds
            // showRecordPresentation to the log, after the console has been hidden and shown
            // again.
            EXPECT_EQ(grid_.backColorAt(c.found->first, c.found->second), CellColor::Found);
            EXPECT_TRUE(messages().isEmpty());
            EXPECT_EQ(windows_.log,
                      QStringList({"consoleHidden", "consoleVisible", "showRecordPresentation"}));
        } else {
            // A failed Find shows one message box and moves the mark to the last cell it scanned
            // rather than leaving it where it was.
            EXPECT_EQ(messages(), QStringList({"String not found|No Matching String"}));
            EXPECT_EQ(mark(), kLastCell) << "the last cell scanned";
            EXPECT_EQ(current(), kLastCell);
            EXPECT_FALSE(ws_.MarkSet);
            EXPECT_EQ(windows_.log, QStringList({"consoleHidden", "consoleVisible"}));
        }
        // The busy state must be cleared on both the found and the not-found path.
        EXPECT_FALSE(services_.isBusy());
    }
}

TEST_F(FindTest, FindUnticksItselfAndHidesMatchCase) {
    // Every flag is on, with text "AB" and Match Case set. Find keeps the case, so only its own
    // tick, Match Case and the visibility of Match Case change.
    panel_ = {true, true, QStringLiteral("AB"), true, true, true, true};
    FindOperations::find(session_, console_, panel_);
    EXPECT_FALSE(panel_.findTicked);
    EXPECT_FALSE(panel_.matchCase);
    EXPECT_FALSE(panel_.caseShown);
    EXPECT_TRUE(panel_.shown);
    EXPECT_TRUE(panel_.nextTicked) << "the text kept its case: nothing else is unticked";

    // Without Match Case the text turns into lower case, which unticks every box.
    panel_ = {true, true, QStringLiteral("AB"), false, true, true, true};
    // Here Match Case is off, so Find lowers the text to "ab". That counts as a text change and
    // also unticks Next and Exit.
    FindOperations::find(session_, console_, panel_);
    EXPECT_FALSE(panel_.nextTicked);
    EXPECT_FALSE(panel_.exitTicked);
}

TEST_F(FindTest, UntickingFindOnlyPutsTheMarkOnTheCurrentCell) {
    grid_.setCurrentCell(2, 1);
    panel_ = {true, true, QStringLiteral("AB"), true, true, false, false};
    // Unticking Find does not search. It only moves the mark position to the current cell (2, 1)
    // without setting MarkSet, paints nothing and keeps the text as it was.
    FindOperations::untickFind(session_, console_, panel_);
    EXPECT_EQ(mark(), Cell(2, 1));
    EXPECT_FALSE(ws_.MarkSet);
    EXPECT_EQ(panel_.text, QStringLiteral("AB"));
    EXPECT_FALSE(panel_.findTicked);
    EXPECT_FALSE(panel_.matchCase);
    EXPECT_FALSE(panel_.caseShown);
    EXPECT_TRUE(painted().isEmpty());
    EXPECT_EQ(windows_.log, QStringList({"consoleHidden", "consoleVisible"}));
}

// ---- Find Next
// -----------------------------------------------------------------------------------

struct NextCase {
    const char* what;
    int markRow;
    QString text;
    bool matchCase;
    std::optional<Cell> found;
};

TEST_F(FindTest, FindNextSearchesBelowTheMarkFromColumnOneWithTrimmedTexts) {
    // Find Next starts on the row after MarkRow and skips column 0. With mark row 0 and "ab"
    // ignoring case, "  Ab x" at (1, 1), trimmed to "Ab x", matches. With Match Case, "Ab x",
    // "xyz" and "AB" fail, and "abc" at (2, 2) is the first exact start. " ab " is trimmed to "ab"
    // too, so it also ends on (2, 2).
    const NextCase cases[] = {
        {"column 0 is skipped and cells are trimmed", 0, "ab", false, Cell{1, 1}},
        {"Match Case still compares exactly", 0, "ab", true, Cell{2, 2}},
        {"Match Case does not keep the spaces", 1, " ab ", true, Cell{2, 2}},
        {"rows above the mark are not searched", 2, "ab", false, Cell{3, 1}},
        {"an empty text stops at the first cell looked at", 0, "", false, Cell{1, 1}},
        {"nothing below the mark", 1, "name", false, std::nullopt},
        {"the mark on the last row finds nothing at once", 3, "", false, std::nullopt},
        {"a mark beyond the matrix finds nothing", 40, "", false, std::nullopt},
    };
    for (const NextCase& c : cases) {
        SCOPED_TRACE(c.what);
        grid_.clear();
        testing::setRows(grid_, kMatrix);
        grid_.setCurrentCell(0, 2);
        ws_.MarkSet = false;
        // MarkCol is set to 2 to show that the search still begins at column 1; a failed search
        // leaves the mark exactly on (markRow, 2).
        ws_.MarkRow = c.markRow;
        ws_.MarkCol = 2;
        search(c.text, c.matchCase);
        FindOperations::findNext(session_, console_, panel_);

        // Unlike Find, Find Next leaves the text as typed in every case here, and it leaves
        // MarkSet false.
        EXPECT_EQ(panel_.text, c.text);
        EXPECT_FALSE(ws_.MarkSet);
        if (c.found) {
            EXPECT_EQ(mark(), *c.found);
            EXPECT_EQ(current(), *c.found);
            // Exactly one cell ends up painted, yellow, on the match.
            EXPECT_EQ(painted(),
                      QStringList(
                          QStringLiteral("%1,%2 yellow").arg(c.found->first).arg(c.found->second)));
            EXPECT_TRUE(messages().isEmpty());
        } else {
            EXPECT_EQ(messages(), QStringList({"String Not Found|No Match"}));
            EXPECT_EQ(mark(), Cell(c.markRow, 2));
            EXPECT_TRUE(painted().isEmpty());
        }
        // Only the grid is hidden, and nothing is presented.
        EXPECT_EQ(windows_.log, QStringList({"gridHidden", "gridShown"}));
        EXPECT_FALSE(services_.isBusy());
    }
}

TEST_F(FindTest, EachFindNextGoesOnBelowThePreviousMatchSkippingTheRestOfItsRow) {
    search(QStringLiteral("ab"), false);
    FindOperations::find(session_, console_, panel_);
    EXPECT_EQ(mark(), Cell(0, 1));
    QList<Cell> found;
    // Find left the mark on (0, 1), so the four Find Next calls give (1, 1), then (2, 2), then (3,
    // 1). The fourth finds no row below 3, shows the message and keeps the mark, so (3, 1)
    // repeats.
    for (int i = 0; i < 4; ++i) {
        FindOperations::findNext(session_, console_, panel_);
        found << mark();
    }
    // (1, 3) "AB" and (2, 3) " ab " lie in rows already matched.
    EXPECT_EQ(found, QList<Cell>({{1, 1}, {2, 2}, {3, 1}, {3, 1}}));
    EXPECT_EQ(messages(), QStringList({"String Not Found|No Match"}));
    // Found cells keep their colours, whatever comes later.
    FindOperations::find(session_, console_, panel_);
    EXPECT_EQ(painted(), QStringList({"0,1 red", "1,1 yellow", "2,2 yellow", "3,1 yellow"}));
}

TEST_F(FindTest, AfterAFailedFindTheMarkIsOnTheLastCellAndFindNextFindsNothing) {
    search(QStringLiteral("zzz"), false);
    // The failed Find leaves the mark on (3, 3), so Find Next starts below the last row and finds
    // nothing, even though "Ab" sits at (3, 1).
    FindOperations::find(session_, console_, panel_);
    panel_.text = QStringLiteral("ab");
    FindOperations::findNext(session_, console_, panel_);
    EXPECT_EQ(messages(),
              QStringList({"String not found|No Matching String", "String Not Found|No Match"}));
}

TEST_F(FindTest, FindNextAndItsUntickingUntickFindFindNextAndMatchCase) {
    // Runs the same checks for a ticked Find Next and for unticking it, so both paths must leave
    // the panel alike.
    for (const bool ticked : {true, false}) {
        SCOPED_TRACE(ticked ? "ticked" : "unticked");
        panel_ = {true, true, QStringLiteral("Name"), true, true, true, true};
        ws_.MarkRow = 0;
        if (ticked) {
            FindOperations::findNext(session_, console_, panel_);
        } else {
            FindOperations::untickFindNext(session_, console_, panel_);
        }
        EXPECT_FALSE(panel_.findTicked);
        EXPECT_FALSE(panel_.nextTicked);
        EXPECT_FALSE(panel_.matchCase);
        EXPECT_TRUE(panel_.caseShown) << "Find Next leaves Match Case shown";
        EXPECT_TRUE(panel_.exitTicked);
        EXPECT_TRUE(grid_.isVisible());
    }
}

// ---- Opening, editing, Exit
// ----------------------------------------------------------------------

TEST_F(FindTest, OpeningPutsTheMarkPositionOnTheCurrentCellOnly) {
    ws_.MarkSet = false;
    grid_.setCurrentCell(2, 1);
    grid_.setVisible(false);
    panel_ = {false, false, QStringLiteral("kept"), true, false, true, false};
    // Opening keeps the text, shows the frame and Match Case, unticks Match Case and Next, and
    // moves the mark position to the current cell without setting MarkSet. It also makes the
    // hidden grid visible.
    FindOperations::open(session_, console_, panel_);
    EXPECT_EQ(mark(), Cell(2, 1));
    EXPECT_FALSE(ws_.MarkSet);
    EXPECT_TRUE(painted().isEmpty());
    EXPECT_TRUE(panel_.shown);
    EXPECT_TRUE(panel_.caseShown);
    EXPECT_FALSE(panel_.matchCase);
    EXPECT_FALSE(panel_.nextTicked);
    EXPECT_EQ(panel_.text, QStringLiteral("kept"));
    EXPECT_TRUE(grid_.isVisible());

    // So Find Next right away starts in the row below the current cell.
    panel_.text = QStringLiteral("ab");
    // From mark row 2 the first row searched is 3, where "Ab" at (3, 1) matches.
    FindOperations::findNext(session_, console_, panel_);
    EXPECT_EQ(mark(), Cell(3, 1));
}

TEST_F(FindTest, ChangingTheTextUnticksEveryBox) {
    panel_ = {true, true, QStringLiteral("a"), true, true, true, true};
    // editText with the text already in the panel changes nothing; a different text is stored and
    // unticks Match Case, Find, Next and Exit, while both visibility flags stay on.
    FindOperations::editText(panel_, QStringLiteral("a"));
    EXPECT_TRUE(panel_.matchCase && panel_.findTicked && panel_.nextTicked && panel_.exitTicked)
        << "the same text is no change";
    FindOperations::editText(panel_, QStringLiteral("ab"));
    EXPECT_EQ(panel_.text, QStringLiteral("ab"));
    EXPECT_FALSE(panel_.matchCase || panel_.findTicked || panel_.nextTicked || panel_.exitTicked);
    EXPECT_TRUE(panel_.shown && panel_.caseShown);
}

TEST_F(FindTest, ExitHidesTheFrameAndTheSortAndEmptiesTheText) {
    // Counts focus requests on the grid; exit has to ask for focus at least once.
    int focused = 0;
    QObject::connect(&grid_, &FlexGrid::focusRequested, [&focused] { ++focused; });
    // Opening the sort panel first lets the test see exit hide it and clear both of its order
    // options.
    SortOperations::open(console_, sort_);
    panel_ = {true, true, QStringLiteral("ab"), true, true, true, false};
    FindOperations::exit(console_, panel_, sort_);
    EXPECT_FALSE(panel_.shown);
    EXPECT_FALSE(panel_.caseShown);
    EXPECT_TRUE(panel_.text.isEmpty());
    EXPECT_FALSE(panel_.matchCase || panel_.findTicked || panel_.nextTicked);
    EXPECT_FALSE(panel_.exitTicked) << "emptying the text unticked it";
    EXPECT_FALSE(sort_.shown);
    EXPECT_FALSE(sort_.ascending || sort_.descending);
    EXPECT_GE(focused, 1);

    // With no text to empty, the click's tick stays.
    FindOperations::exit(console_, panel_, sort_);
    EXPECT_TRUE(panel_.exitTicked);
}

// ---- The frame on the console
// --------------------------------------------------------------------

class FindWindowTest : public FindTest {
protected:
    // Applies the desktop style once for the suite, before any test in it builds its window.
    static void SetUpTestSuite() { applyDesktopStyle(); }

    // The six widgets of the Find frame, checked together for visibility.
    std::vector<QWidget*> frameControls() {
        return {window_.fraFind, window_.txtString, window_.chkCase,
                window_.chkFind, window_.chkNext,   window_.txtExit};
    }

    // Shows the window at a fixed size and waits until it is exposed. The ASSERT inside ends only
    // this helper, not the calling test.
    void showWindow() {
        window_.show();
        window_.resize(1280, 800);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window_));
    }

    // Built on the fixture's session and console, so its widgets act on the same grid and mark
    // that the checks read.
    ConsoleWindow window_{session_, console_};
};

TEST_F(FindWindowTest, TheMenuOpensTheFrameAndItsBoxesSearch) {
    // The search text box alone is not hidden itself; the frame around it is.
    for (QWidget* control : frameControls()) {
        EXPECT_EQ(control->isHidden(), control != window_.txtString)
            << control->objectName().toStdString();
    }
    showWindow();
    // The Find menu action shows the frame, and with it every control inside the frame.
    window_.mnuFind->trigger();
    for (QWidget* control : frameControls()) {
        EXPECT_FALSE(control->isHidden()) << control->objectName().toStdString();
    }

    // Typing "AB" and clicking Find gives the same result as FindOperations::find: Match Case is
    // off, so the box shows "ab", Find unticks itself and Match Case is hidden.
    QTest::keyClicks(window_.txtString, QStringLiteral("AB"));
    window_.chkFind->click();
    EXPECT_EQ(window_.txtString->text(), QStringLiteral("ab"));
    EXPECT_FALSE(window_.chkFind->isChecked());
    EXPECT_TRUE(window_.chkCase->isHidden());
    EXPECT_EQ(mark(), Cell(0, 1));
    EXPECT_TRUE(ws_.MarkSet);

    // Find Next from the mark at (0, 1) lands on (1, 1) and paints it with CellColor::FoundNext.
    window_.chkNext->click();
    EXPECT_FALSE(window_.chkNext->isChecked());
    EXPECT_EQ(mark(), Cell(1, 1));
    EXPECT_EQ(grid_.backColorAt(1, 1), CellColor::FoundNext);
}

// A screen reader sets the box's text and toggles the check boxes through the accessibility
// interface: no key is pressed and no click happens, yet Find must search for that text.
TEST_F(FindWindowTest, FindWorksThroughAssistiveTechnology) {
    showWindow();
    window_.mnuFind->trigger();
    QAccessibleInterface* text = QAccessible::queryAccessibleInterface(window_.txtString);
    ASSERT_NE(text, nullptr);
    // Sets the value through the accessibility interface, so no key event reaches the line edit,
    // yet the window must still pick the text up.
    text->setText(QAccessible::Value, QStringLiteral("AB"));
    // Performs the toggle action on a check box the way a screen reader would, without a mouse
    // click.
    const auto toggle = [](QWidget* box) {
        testing::doAccessibleAction(box, QAccessibleActionInterface::toggleAction());
    };

    toggle(window_.chkFind);
    EXPECT_EQ(window_.txtString->text(), QStringLiteral("ab"));
    EXPECT_FALSE(window_.chkFind->isChecked());
    EXPECT_EQ(mark(), Cell(0, 1));

    toggle(window_.chkNext);
    EXPECT_FALSE(window_.chkNext->isChecked());
    EXPECT_EQ(mark(), Cell(1, 1));
}

TEST_F(FindWindowTest, MatchCaseIsReadByFind) {
    window_.mnuFind->trigger();
    QTest::keyClicks(window_.txtString, QStringLiteral("AB"));
    // With Match Case ticked before Find, "AB" is kept as typed. The search passes over the "Ab"
    // cells to reach the plain "AB" at (1, 3), and Find then unticks Match Case.
    window_.chkCase->click();
    window_.chkFind->click();
    EXPECT_EQ(window_.txtString->text(), QStringLiteral("AB"));
    EXPECT_EQ(mark(), Cell(1, 3));
    EXPECT_FALSE(window_.chkCase->isChecked());
}

TEST_F(FindWindowTest, ExitClosesTheFrameAndTheSort) {
    // Opens both the sort panel and the Find frame, so that exit has both to close.
    window_.SORT->trigger();
    window_.mnuFind->trigger();
    QTest::keyClicks(window_.txtString, QStringLiteral("x"));
    window_.txtExit->click();
    for (QWidget* control : frameControls()) {
        EXPECT_TRUE(control->isHidden()) << control->objectName().toStdString();
    }
    for (QWidget* control :
         std::initializer_list<QWidget*>{window_.srtSort, window_.LstSort, window_.lstSorted,
                                         window_.optAscending, window_.optDescending}) {
        EXPECT_TRUE(control->isHidden()) << control->objectName().toStdString();
    }
    EXPECT_FALSE(window_.optAscending->isChecked());
    EXPECT_TRUE(window_.txtString->text().isEmpty());
    EXPECT_FALSE(window_.txtExit->isChecked());
}

TEST_F(FindWindowTest, Screenshot) {
    showWindow();
    window_.mnuFind->trigger();
    QTest::keyClicks(window_.txtString, QStringLiteral("Ab"));
    // Saves two grabs of the window, one with the frame open and one after Find and Find Next, for
    // viewing. Only the saves are checked.
    QDir().mkpath(QStringLiteral("/tmp/issue5-shots"));
    EXPECT_TRUE(window_.grab().save(QStringLiteral("/tmp/issue5-shots/find_frame.png")));
    window_.chkFind->click();
    window_.chkNext->click();
    QApplication::processEvents();
    EXPECT_TRUE(window_.grab().save(QStringLiteral("/tmp/issue5-shots/find_found.png")));
}

}  // namespace
}  // namespace vorn
