/*
 * Tests prime-set generation at two levels: `primeSets(sets, perSet, start)` returns rows of odd
 * primes taken in order above `start`, or a status when the request is refused. `computePrimeSets`
 * reads the same request from `PrimeBoxes` text, writes the rows into a `FlexGrid` and reports
 * through the session parts that `SessionParts` provides. `isPrime` is a slow but plain reference
 * used to check the large result.
 */
#include <gtest/gtest.h>

#include "support/grid_text.h"
#include "support/printers.h"
#include "support/session_fixture.h"
#include "tools/primes/prime_sets.h"

namespace vorn {
namespace {

using testing::SessionParts;
using Status = ComputeResult::Status;

// Trial division up to the square root: for 25 the loop tries 2, 3, 4 and 5, and 25 % 5 == 0 gives
// false.
bool isPrime(qint64 n) {
    if (n < 2) {
        return false;
    }
    for (qint64 d = 2; d * d <= n; ++d) {
        if (n % d == 0) {
            return false;
        }
    }
    return true;
}

TEST(PrimeSets, RowsOfConsecutiveOddPrimesAfterTheStart) {
    using Rows = std::vector<std::vector<qint64>>;
    // The second row carries on from the first row's last prime (13 then 17), so the sets form one
    // run of primes split into rows.
    EXPECT_EQ(primeSets(2, 5, 1).rows, (Rows{{3, 5, 7, 11, 13}, {17, 19, 23, 29, 31}}));
    EXPECT_EQ(primeSets(1, 3, 10).rows, (Rows{{13, 17, 19}}));  // 11 itself is not written
    // Starting at 11 gives the same row as starting at 10.
    EXPECT_EQ(primeSets(1, 3, 11).rows, (Rows{{13, 17, 19}}));
    EXPECT_EQ(primeSets(1, 2, 2).rows, (Rows{{5, 7}}));  // B = 2 starts above 3
    // One prime per set still makes three separate rows.
    EXPECT_EQ(primeSets(3, 1, 1).rows, (Rows{{3}, {5}, {7}}));
    // No numbers a set means none: the sets are there, and empty.
    EXPECT_EQ(primeSets(2, 0, 1).rows, (Rows{{}, {}}));
    // A negative count is refused outright, while a count of zero above still yields empty sets.
    EXPECT_EQ(primeSets(2, -1, 1).status, PrimeStatus::InputError);
    EXPECT_TRUE(primeSets(0, 5, 1).rows.empty());
}

TEST(PrimeSets, LargeRequestAgreesWithTrialDivision) {
    // 300 sets of 1000 make 300,000 primes, all above 999,999, each checked against `isPrime`.
    const PrimeSets result = primeSets(300, 1000, 999999);
    ASSERT_EQ(result.status, PrimeStatus::Ok);
    // Seeding `previous` with the start makes the gap check cover the numbers from 1,000,000 up to
    // the first written prime.
    qint64 previous = 999999;
    for (const auto& row : result.rows) {
        ASSERT_EQ(row.size(), 1000u);
        for (qint64 p : row) {
            // Every prime, and no prime skipped between two written ones.
            for (qint64 n = previous + 1; n < p; ++n) {
                // Only an odd prime inside a gap fails; even numbers are never expected in the
                // output.
                ASSERT_FALSE(isPrime(n) && n % 2 == 1) << n;
            }
            ASSERT_TRUE(isPrime(p)) << p;
            previous = p;
        }
    }
}

// The accepted limit is probed one step apart for one set (300,001 vs 300,002) and for three sets
// (100,001 vs 100,002).
TEST(PrimeSets, Limits) {
    EXPECT_EQ(primeSets(1, 300001, 1).status, PrimeStatus::Ok);
    EXPECT_EQ(primeSets(1, 300002, 1).status, PrimeStatus::TooMany);
    EXPECT_EQ(primeSets(3, 100001, 1).status, PrimeStatus::Ok);
    EXPECT_EQ(primeSets(3, 100002, 1).status, PrimeStatus::TooMany);
    // The odd primes below 59,000,000 alone overflow the prime list.
    EXPECT_EQ(primeSets(1, 2, 59'000'000).status, PrimeStatus::InputError);
    EXPECT_EQ(primeSets(1, 2, 4'000'000'000'000LL).status, PrimeStatus::InputError);
}

class PrimeWindowTest : public ::testing::Test, public SessionParts {
protected:
    // An 11 by 6 grid with a stale cell, asking for 2 sets of 5 primes.
    void SetUp() override {
        grid.resize(11, 6);
        grid.setTextAt(0, 1, "Old field");
        boxes.txtSets = "2";
        boxes.txtNumber = "5";
    }
    FlexGrid grid;
    PrimeBoxes boxes;
};

TEST_F(PrimeWindowTest, ComputeFillsTheConsoleAndLowersTheEntriesBox) {
    ASSERT_EQ(computePrimeSets(session_, boxes, grid).status(), Status::Done);
    EXPECT_EQ(testing::rowTexts(grid, 0), (QStringList{"3", "5", "7", "11", "13", ""}));
    EXPECT_EQ(testing::rowTexts(grid, 1), (QStringList{"17", "19", "23", "29", "31", ""}));
    EXPECT_EQ(testing::rowTexts(grid, 2).join(""), "");
    // After a compute the entries box reads one less than it did (5 becomes 4).
    EXPECT_EQ(boxes.txtNumber, "4");
    EXPECT_EQ(windows_.log, (QStringList{"consoleHidden", "unloadPrimeSets", "showConsole"}));
    // The cursor ends on the last written cell: row 1, column 4, holding 31.
    EXPECT_EQ(grid.row(), 1);
    EXPECT_EQ(grid.col(), 4);
}

TEST_F(PrimeWindowTest, NoEntriesASetWriteNoPrimes) {
    boxes.txtNumber = "0";
    ASSERT_EQ(computePrimeSets(session_, boxes, grid).status(), Status::Done);
    for (int r = 0; r < grid.rows(); ++r) {
        EXPECT_EQ(testing::rowTexts(grid, r).join(""), "") << r;
    }
    EXPECT_TRUE(services_.callsOf("msgBox").empty());
}

// 200,001 columns keep the grid's width out of the way, so only the prime count refuses. Each
// refusal lowers the box by one (150,003 to 150,002 to 150,001), and both requests are still
// refused.
TEST_F(PrimeWindowTest, TooManyPrimesLowersTheBoxAgainEachTime) {
    grid.resize(11, 200001);
    boxes.txtNumber = "150003";
    for (const char* shown : {"150002", "150001"}) {
        services_.clearCalls();
        EXPECT_EQ(computePrimeSets(session_, boxes, grid).status(), Status::Refused);
        const auto messages = services_.callsOf("msgBox");
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_EQ(messages[0].text, " Requested number of primes exceeds 300000");
        EXPECT_EQ(messages[0].title, "Too many Primes");
        EXPECT_EQ(messages[0].icon, Icon::Exclamation);
        EXPECT_EQ(boxes.txtNumber, shown);
    }
    // The stale cell is cleared even though the request is refused and the console is never shown.
    EXPECT_EQ(grid.textAt(0, 1), "");
    EXPECT_FALSE(windows_.log.contains("showConsole"));
}

TEST_F(PrimeWindowTest, RequestsTheConsoleCannotHoldAreInputErrors) {
    // The cases are 12 sets for 11 rows, 7 entries for 6 columns, a word, an empty start, a
    // fractional start and a start too large for the prime list.
    for (const auto& [sets, entries, start] : {std::tuple{"12", "5", "1"},
                                               {"2", "7", "1"},
                                               {"two", "5", "1"},
                                               {"2", "5", ""},
                                               {"2", "5", "1.5"},
                                               {"2", "5", "70000000"}}) {
        SCOPED_TRACE(std::string(sets) + " " + entries + " " + start);
        services_.clearCalls();
        // Resetting the boxes keeps one case's fields from leaking into the next.
        boxes = PrimeBoxes{};
        boxes.txtSets = sets;
        boxes.txtNumber = entries;
        boxes.txtRangeLo = start;
        EXPECT_EQ(computePrimeSets(session_, boxes, grid).status(), Status::Failed);
        const auto messages = services_.callsOf("msgBox");
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_EQ(messages[0].text, "Input error detected - Correct and Continue");
        EXPECT_EQ(messages[0].title, "INPUT ERROR");
    }
}

}  // namespace
}  // namespace vorn
