/*
 * Tests the uniform sequence's argument rules, the pure draw `drawRandomSets(request, sequence)`
 * and `computeRandomSets`, which reads `RandomBoxes`, clears the grid and writes one set per row.
 * A request is {sets, numbers per set, low, high, seed}. The fixture seeds the workspace sequence
 * with 11, so a fresh `UniformSequence(11)` replays exactly what a compute drew. The checks cover
 * the window calls and the busy flag, both on success and on failure.
 */
#include <gtest/gtest.h>

#include <set>

#include "support/grid_text.h"
#include "support/printers.h"
#include "support/session_fixture.h"
#include "tools/random/random_sets.h"
#include "workspace/uniform_sequence.h"

namespace vorn {
namespace {

using testing::SessionParts;
using Status = ComputeResult::Status;

// A positive argument advances the sequence, zero repeats the last value, and a negative argument
// yields a value fixed by that argument.
TEST(UniformSequence, ArgumentRules) {
    UniformSequence sequence(7);
    const double first = sequence.next(1);
    const double second = sequence.next(0.5);
    EXPECT_NE(first, second);
    EXPECT_EQ(sequence.next(0), second);  // zero: the last value again
    EXPECT_EQ(sequence.next(0), second);
    const double reseeded = sequence.next(-3);
    EXPECT_EQ(sequence.next(-3), reseeded);  // the same negative argument, the same value
    EXPECT_NE(sequence.next(-4), reseeded);
    // Every value lies in [0, 1).
    for (int i = 0; i < 10000; ++i) {
        const double u = sequence.next(1);
        ASSERT_GE(u, 0.0);
        ASSERT_LT(u, 1.0);
    }
}

class RandomSetsTest : public ::testing::Test, public SessionParts {
protected:
    // A 21 by 8 grid with two stale cells; the request is 4 sets of 6 numbers from 1 to 7 with
    // seed 0.5.
    void SetUp() override {
        grid.resize(21, 8);
        grid.setTextAt(0, 1, "Old field");
        grid.setTextAt(5, 5, "old value");
        ws_.RandomSequence = UniformSequence(11);
        boxes.txtSets = "4";
        boxes.txtNumber = "6";
        boxes.txtRangeLo = "1";
        boxes.txtRangeHi = "7";
        boxes.txtStart = "0.5";
    }
    std::vector<double> numbersOf(int row, int count) const {
        std::vector<double> numbers;
        for (int c = 0; c < count; ++c) {
            numbers.push_back(grid.textAt(row, c).toDouble());
        }
        return numbers;
    }
    void expectInputError() const {
        const auto messages = services_.callsOf("msgBox");
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_EQ(messages[0].text, "Input error detected - Correct and Continue");
        EXPECT_EQ(messages[0].title, "INPUT ERROR");
        EXPECT_EQ(messages[0].icon, Icon::Exclamation);
    }

    FlexGrid grid;
    RandomBoxes boxes;
};

TEST_F(RandomSetsTest, SetsGoIntoRowsInGenerationOrder) {
    ASSERT_EQ(computeRandomSets(session_, boxes, grid).status(), Status::Done);
    // Drawing with the same seed reproduces the compute's numbers, so each row can be compared
    // with the expected set.
    UniformSequence replay(11);
    const std::optional<RandomSets> expected = drawRandomSets({4, 6, 1, 7, 0.5}, replay);
    ASSERT_TRUE(expected);
    for (int s = 0; s < 4; ++s) {
        EXPECT_EQ(numbersOf(s, 6), (*expected)[static_cast<std::size_t>(s)]) << "row " << s;
        EXPECT_EQ(grid.textAt(s, 6), "");  // the extra number is never shown
    }
    // The old matrix is gone, identifiers included.
    EXPECT_EQ(grid.textAt(0, 7), "");
    // Cell (5, 5) lies below the four written rows, so the whole grid is cleared, not just the
    // region that gets written.
    EXPECT_EQ(grid.textAt(5, 5), "");
    EXPECT_EQ(windows_.log, (QStringList{"consoleHidden", "unloadRandomSets", "showConsole"}));
    // The busy state is released once the compute returns.
    EXPECT_FALSE(services_.isBusy());
}

TEST_F(RandomSetsTest, RangeSeedsAndEqualBounds) {
    UniformSequence sequence(3);
    const auto draw = [&sequence](RandomRequest request) {
        return *drawRandomSets(request, sequence);
    };
    std::set<double> seen;
    // 200 sets of 50 give 10,000 draws, which are enough to see every whole number from 1 to 6.
    for (const auto& set : draw({200, 50, 1, 7, 0.5})) {
        seen.insert(set.begin(), set.end());
    }
    EXPECT_EQ(seen, (std::set<double>{1, 2, 3, 4, 5, 6}));  // H itself never occurs

    for (const auto& set : draw({3, 10, 1, 100, 0})) {
        EXPECT_EQ(std::set<double>(set.begin(), set.end()).size(), 1u);  // seed 0: all equal
    }
    bool belowLow = false;
    // Negative seeds −2000, −4000, … are tried until one yields a value below 50; every set stays
    // constant throughout.
    for (int i = 0; i < 50 && !belowLow; ++i) {
        for (const auto& set : draw({1, 5, 50, 100, -(i + 1) * 2000.0})) {
            EXPECT_EQ(std::set<double>(set.begin(), set.end()).size(), 1u);
            belowLow = belowLow || set[0] < 50;
        }
    }
    EXPECT_TRUE(belowLow);  // a negative seed can reach below L
    // Equal bounds leave only one possible value, 9.
    for (const auto& set : draw({2, 5, 9, 9, 0.5})) {
        EXPECT_EQ(set, std::vector<double>(5, 9));
    }
    // The bounds count by their whole parts' magnitudes.
    for (const auto& set : draw({20, 20, -3.5, 5.9, 0.5})) {
        for (double n : set) {
            // All 400 numbers fall in [4, 5).
            EXPECT_TRUE(n >= 4 && n < 5) << n;
        }
    }
}

TEST_F(RandomSetsTest, SixtyNumbersAreCutToFiftyForTheNextCompute) {
    // 60 columns let 60 numbers fit in the grid, so the refusal comes from the count itself. The
    // box is then cut to 50, and a second compute fills columns 0 to 49 and leaves column 50
    // empty.
    grid.resize(21, 60);
    boxes.txtNumber = "60";
    EXPECT_EQ(computeRandomSets(session_, boxes, grid).status(), Status::Failed);
    expectInputError();
    EXPECT_EQ(boxes.txtNumber, "50");
    EXPECT_EQ(grid.textAt(0, 1), "");  // the matrix is gone even so
    EXPECT_FALSE(windows_.log.contains("showConsole"));
    EXPECT_FALSE(services_.isBusy());

    services_.clearCalls();
    ASSERT_EQ(computeRandomSets(session_, boxes, grid).status(), Status::Done);
    EXPECT_NE(grid.textAt(3, 49), "");
    EXPECT_EQ(grid.textAt(3, 50), "");
}

TEST_F(RandomSetsTest, RefusedRequests) {
    struct Case {
        const char* what;
        QString sets, numbers, low;
    };
    // Growing the grid to 4000 rows for 3001 sets shows that the 3000-set limit refuses the
    // request, not the row count.
    for (const Case& k : {Case{"empty box", "4", "", "1"}, Case{"a word", "4", "6", "one"},
                          Case{"more sets than rows", "22", "6", "1"},
                          Case{"more numbers than columns", "4", "9", "1"},
                          Case{"more than 3000 sets", "3001", "6", "1"}}) {
        SCOPED_TRACE(k.what);
        services_.clearCalls();
        if (k.sets == "3001") {
            grid.resize(4000, 8);
        }
        boxes.txtSets = k.sets;
        boxes.txtNumber = k.numbers;
        boxes.txtRangeLo = k.low;
        EXPECT_EQ(computeRandomSets(session_, boxes, grid).status(), Status::Failed);
        expectInputError();
    }
    // A key beyond a double: 50 numbers of a range of 10^8 are 10^400.
    UniformSequence sequence(1);
    // One set of 50 numbers over a range of 10^8 yields no result at all.
    EXPECT_FALSE(drawRandomSets({1, 50, 0, 1e8, 0.5}, sequence));
}

TEST_F(RandomSetsTest, NoSetsEmptiesTheConsoleAndWritesNothing) {
    // Zero sets is a valid request that leaves every cell empty.
    boxes.txtSets = "0";
    ASSERT_EQ(computeRandomSets(session_, boxes, grid).status(), Status::Done);
    for (const QStringList& row : testing::rowsOf(grid)) {
        EXPECT_EQ(row.join(""), "");
    }
}

}  // namespace
}  // namespace vorn
