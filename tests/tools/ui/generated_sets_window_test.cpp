// The random sets and prime sequence windows write their tables into the console: driven from
// the console's toolbar, with the console then checked cell by cell.
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <functional>
#include <set>

#include "intake/ui/input_source_window.h"
#include "tools/primes/ui/primes_window.h"
#include "tools/random/ui/random_window.h"
#include "tools/ui/tool_window_fixture.h"

namespace vorn {
namespace {

using testing::rowsOf;

// A console of 8 records of 59 fields: room for 50 numbers a set.
std::vector<QStringList> wideMatrix() {
    // Nine rows of sixty cells, every one "old". Row 0 and column 0 hold the identifiers, which
    // leaves the 8 × 59 of the comment above. Any cell a window fails to overwrite or clear still
    // reads "old".
    std::vector<QStringList> rows(9, QStringList(60, QStringLiteral("old")));
    return rows;
}

class RandomWindowTest : public testing::ToolWindowTest {
protected:
    RandomWindow* open() {
        // The console must hold a matrix before the toolbar opens the window. Its 9 rows and 60
        // columns are the counts the opening test expects to see as the window's maximum sets and
        // numbers.
        consoleWith(wideMatrix());
        clickToolbar("Save1");
        return app_->randomWindow();
    }

    // Fills the five boxes as a person would type them; nothing is computed until cmdCompute is
    // clicked.
    static void request(RandomWindow* w, const char* sets, const char* numbers, const char* low,
                        const char* high, const char* seed) {
        w->txtSets->setText(sets);
        w->txtNumber->setText(numbers);
        w->txtRangeLo->setText(low);
        w->txtRangeHi->setText(high);
        w->txtStart->setText(seed);
    }

    // The console's cells as numbers, row by row; every other cell must be empty.
    std::vector<std::vector<int>> written(int sets, int numbers) {
        // rowsOf gives the console's cells with set k in row k, as the primes test's expected rows
        // confirm.
        const std::vector<QStringList> cells = rowsOf(app_->loadConsole().CCost);
        std::vector<std::vector<int>> values(static_cast<std::size_t>(sets));
        for (std::size_t r = 0; r < cells.size(); ++r) {
            for (int c = 0; c < cells[r].size(); ++c) {
                // A cell belongs to the table only inside the first sets rows and numbers columns.
                // Outside it toInt must fail, so a stray number there reports, while "old" or an
                // empty cell passes. With sets 0, values is empty and the call checks only that no
                // cell holds a number.
                const bool inTable = static_cast<int>(r) < sets && c < numbers;
                bool ok = false;
                const int value = cells[r][c].toInt(&ok);
                EXPECT_EQ(ok, inTable)
                    << "(" << r << ", " << c << ") " << cells[r][c].toStdString();
                if (ok && inTable) {
                    values[r].push_back(value);
                }
            }
        }
        return values;
    }
};

TEST_F(RandomWindowTest, OpensWithTheConsolesCountsAndItsCaptions) {
    RandomWindow* w = open();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->windowTitle(), "RANDOM SETS");
    EXPECT_EQ(w->lnlRandom->text(), "Sets of Random Numbers");
    EXPECT_EQ(testing::mainColour(w->lnlRandom), QColor(Qt::white));
    EXPECT_TRUE(testing::paintsColour(w->lnlRandom, Qt::red));
    EXPECT_EQ(w->txtMaxSets->text(), "9");
    EXPECT_EQ(w->txtMaxNumber->text(), "60");
    EXPECT_EQ(w->cmdBack->text(), "Back to Spreadsheet");
}

TEST_F(RandomWindowTest, LowAndHighBoundTheNumbers) {
    RandomWindow* w = open();
    ASSERT_NE(w, nullptr);
    // Low 1 and high 7 over 4 × 30 = 120 draws: the values seen must be exactly 1 to 6, so 7 never
    // appears.
    request(w, "4", "30", "1", "7", "12345");
    w->cmdCompute->click();
    QApplication::processEvents();

    EXPECT_TRUE(messages().empty());
    // A run that succeeds closes the window and shows the console again.
    EXPECT_EQ(app_->randomWindow(), nullptr);
    EXPECT_TRUE(consoleShown());
    std::set<int> seen;
    for (const std::vector<int>& set : written(4, 30)) {
        ASSERT_EQ(set.size(), 30u);
        seen.insert(set.begin(), set.end());
    }
    EXPECT_EQ(seen, (std::set<int>{1, 2, 3, 4, 5, 6}));
}

TEST_F(RandomWindowTest, SeedZeroRepeatsOneNumber) {
    RandomWindow* w = open();
    ASSERT_NE(w, nullptr);
    // Seed 0 with a range of 0 to 1000: every one of the 30 cells, across all three sets, must
    // equal the first cell.
    request(w, "3", "10", "0", "1000", "0");
    w->cmdCompute->click();
    QApplication::processEvents();

    const std::vector<std::vector<int>> sets = written(3, 10);
    ASSERT_EQ(sets.size(), 3u);
    for (const std::vector<int>& set : sets) {
        EXPECT_EQ(set, std::vector<int>(10, sets[0][0]));
    }
}

// More than 50 numbers: the box is cut to 50 and the request refused; the console is already
// empty and stays hidden. Compute again with 50 then goes through.
TEST_F(RandomWindowTest, SixtyNumbersAreCutToFiftyAfterTheInputError) {
    RandomWindow* w = open();
    ASSERT_NE(w, nullptr);
    request(w, "2", "60", "1", "100", "7");
    w->cmdCompute->click();
    QApplication::processEvents();

    ASSERT_EQ(messages().size(), 1u);
    EXPECT_EQ(messages()[0].text, "Input error detected - Correct and Continue");
    EXPECT_EQ(messages()[0].title, "INPUT ERROR");
    EXPECT_EQ(messages()[0].icon, Icon::Exclamation);
    // The box is lowered to the 50 the console's width allows, so the second click below needs no
    // retyping.
    EXPECT_EQ(w->txtNumber->text(), "50");
    EXPECT_TRUE(w->isVisible());
    EXPECT_FALSE(consoleShown());
    EXPECT_FALSE(services_->isBusy());
    // With 0 sets this checks only that no cell of the console holds a number.
    written(0, 0);

    w->cmdCompute->click();
    QApplication::processEvents();
    // Still one message: the second Compute raises none.
    EXPECT_EQ(messages().size(), 1u);
    EXPECT_TRUE(consoleShown());
    const std::vector<std::vector<int>> sets = written(2, 50);
    ASSERT_EQ(sets.size(), 2u);
    EXPECT_EQ(sets[1].size(), 50u);
}

class PrimesWindowTest : public testing::ToolWindowTest {
protected:
    PrimesWindow* open() {
        consoleWith(wideMatrix());
        clickToolbar("Save2");
        return app_->primesWindow();
    }
};

TEST_F(PrimesWindowTest, WritesConsecutiveOddPrimesAfterTheStart) {
    struct Case {
        const char* start;
        std::vector<QStringList> rows;
    };
    const Case cases[] = {
        {"1", {{"3", "5", "7", "11", "13"}, {"17", "19", "23", "29", "31"}}},
        {"10", {{"13", "17", "19", "23", "29"}, {"31", "37", "41", "43", "47"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.start);
        PrimesWindow* w = open();
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w->windowTitle(), " Prime Numbers");
        EXPECT_EQ(w->lblRndAlpha->text(), "Sets of Prime Number Sequences");
        EXPECT_EQ(w->txtRangeLo->text(), "1");
        w->txtSets->setText("2");
        w->txtNumber->setText("5");
        w->txtRangeLo->setText(c.start);
        w->cmdCompute->click();
        QApplication::processEvents();

        EXPECT_TRUE(messages().empty());
        EXPECT_EQ(app_->primesWindow(), nullptr);
        EXPECT_TRUE(consoleShown());
        // Built empty at the console's full 9 × 60 and then filled with the case's rows, so every
        // "old" cell outside the two sets must have been cleared.
        std::vector<QStringList> expected(9, QStringList(60));
        for (std::size_t r = 0; r < c.rows.size(); ++r) {
            for (int k = 0; k < c.rows[r].size(); ++k) {
                expected[r][k] = c.rows[r][k];
            }
        }
        EXPECT_EQ(rowsOf(app_->loadConsole().CCost), expected);
    }
}

TEST_F(PrimesWindowTest, TooManyPrimesLowersTheEntriesEachTime) {
    PrimesWindow* w = open();
    ASSERT_NE(w, nullptr);
    w->txtSets->setText("7");
    // 7 sets of 60000 ask for 420000 primes. Each refused Compute lowers the box by one, and 7 ×
    // 59999 is still over the limit, so the second click is refused too.
    w->txtNumber->setText("60000");
    w->cmdCompute->click();
    EXPECT_EQ(w->txtNumber->text(), "59999");
    w->cmdCompute->click();
    EXPECT_EQ(w->txtNumber->text(), "59998");
    // There is no processEvents between the clicks: each refusal's message is already recorded
    // when click returns.
    ASSERT_EQ(messages().size(), 2u);
    EXPECT_EQ(messages()[0].text, " Requested number of primes exceeds 300000");
    EXPECT_EQ(messages()[0].title, "Too many Primes");
    EXPECT_EQ(messages()[0].icon, Icon::Exclamation);
    EXPECT_FALSE(consoleShown());
}

// Both windows' other ways out and their information text, with the matrix kept throughout.
TEST_F(PrimesWindowTest, HomeBackAndWhatOfBothSetWindows) {
    struct Window {
        const char* key;
        // The window is looked up afresh on each call, since after Home and Back the app holds no
        // window.
        std::function<QWidget*()> shown;
        const char* title;
    };
    const Window windows[] = {
        {"Save1", [this] { return static_cast<QWidget*>(app_->randomWindow()); },
         "Random Table Information"},
        {"Save2", [this] { return static_cast<QWidget*>(app_->primesWindow()); },
         "Prime Table Information"},
    };
    for (const Window& w : windows) {
        SCOPED_TRACE(w.key);
        // ASSERT_NE inside this lambda returns only from the lambda; the failure is recorded and
        // the test goes on.
        const auto click = [&](const char* name) {
            // Buttons are found by object name, so the same steps serve both windows.
            QPushButton* button = w.shown()->findChild<QPushButton*>(QString::fromLatin1(name));
            ASSERT_NE(button, nullptr) << name;
            button->click();
            QApplication::processEvents();
        };
        // Clears the calls left by the previous window, so the single message checked below is
        // this window's.
        services_->clearCalls();
        consoleWith(wideMatrix());
        clickToolbar(w.key);
        ASSERT_NE(w.shown(), nullptr);

        // What shows one information message and leaves the window open.
        click("cmdWhat");
        ASSERT_EQ(messages().size(), 1u);
        EXPECT_EQ(messages()[0].title, w.title);
        EXPECT_FALSE(messages()[0].text.isEmpty());
        ASSERT_NE(w.shown(), nullptr);
        EXPECT_TRUE(w.shown()->isVisible());

        click("cmdHome");
        EXPECT_EQ(w.shown(), nullptr);
        ASSERT_NE(app_->inputSourceWindow(), nullptr);
        EXPECT_TRUE(app_->inputSourceWindow()->isVisible());

        consoleWith(wideMatrix());
        clickToolbar(w.key);
        ASSERT_NE(w.shown(), nullptr);
        // The console is hidden first, so that consoleShown below proves Back showed it.
        app_->setConsoleVisible(false);
        click("cmdBack");
        EXPECT_EQ(w.shown(), nullptr);
        EXPECT_TRUE(consoleShown());
        // Cell (1,1) still reads "old": leaving by Back writes nothing into the matrix.
        EXPECT_EQ(app_->loadConsole().CCost.textAt(1, 1), "old");
    }
}

}  // namespace
}  // namespace vorn
