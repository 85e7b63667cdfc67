/*
 * Tests the cash-flow analysis on two levels. analyseCashFlow works on plain vectors of flows at a
 * given cost of capital, and its results are checked against an independent bisection root finder
 * and against rates known in closed form. Its present value discounts the first flow by one
 * period: for {-1000, 600, 700} at 0.1 that is -1000/1.1 + 600/1.21 + 700/1.331 = 112.70.
 * computeCashFlow reads chosen grid columns into the four account views of a CashSheet and formats
 * their results as text. The sheet tests also cover the refusal and input-error messages, and
 * check that accounts processed before a bad column keep their results.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "support/grid_text.h"
#include "support/printers.h"
#include "support/session_fixture.h"
#include "tools/cash/cash_flow.h"
#include "tools/cash/cash_sheet.h"

namespace vorn {
namespace {

using testing::SessionParts;
using Status = ComputeResult::Status;

// The yearly rate at which the flows' present value is 0, by bisection on the yearly rate
// itself (not on the continuous one), between 0 and 1000 %.
double independentIrr(const std::vector<double>& flows) {
    // The search runs from 0 to 10, that is 0 % to 1000 %, so a rate outside that range can only
    // land on one of the two ends.
    double low = 0, high = 10;
    const auto npv = [&flows](double r) { return presentValue(flows, r); };
    // The sign at the low end decides which half to keep: the midpoint replaces whichever end has
    // the same sign, so the sign change stays inside the interval.
    const bool lowPositive = npv(low) > 0;
    // 300 halvings of a width of 10 shrink the interval far below the spacing of doubles, so the
    // midpoint stops moving.
    for (int i = 0; i < 300; ++i) {
        const double mid = (low + high) / 2;
        if ((npv(mid) > 0) == lowPositive) {
            low = mid;
        } else {
            high = mid;
        }
    }
    return (low + high) / 2;
}

TEST(CashFlow, RateAgreesWithAnIndependentRootFinder) {
    // Positive and negative flows mixed, long series, and cent amounts, each checked against the
    // bisection.
    const std::vector<std::vector<double>> accounts{
        {-1000, 600, 700},
        {-1000, 500, 600},
        {-250000.55, 40000, 60000, 80000, 90000, 100000.25},
        {-10, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1},
        {-500, 2000, -100, 50},
        {-100, 1100},  // exactly 1000 %: the rate passes the limit
    };
    for (const auto& flows : accounts) {
        SCOPED_TRACE(flows.size());
        // The cost of capital only affects the present value; the rate is the root whatever its
        // value.
        const CashAccount account = analyseCashFlow(flows, 0.1);
        // A rate above the bisection's upper end makes it stop at 10, so the check is only that it
        // got there.
        if (account.outcome == RateOutcome::Above1000) {
            EXPECT_GE(independentIrr(flows), 10.0 - 1e-6);
            continue;
        }
        ASSERT_EQ(account.outcome, RateOutcome::Found);
        EXPECT_NEAR(account.rate, independentIrr(flows), 1e-6);
        // Newton's method must find the root within its step limit, not merely give up near the
        // root.
        EXPECT_LE(account.newtonSteps, kNewtonStepLimit);
    }
}

TEST(CashFlow, PaybackPresentValueAndOutcome) {
    // The discounted running sum is -909.09, -413.22, then 112.70. It first turns non-negative at
    // the third flow, so the payback is 3.
    const CashAccount a = analyseCashFlow(std::vector<double>{-1000, 600, 700}, 0.1);
    EXPECT_EQ(a.payback, 3);
    EXPECT_NEAR(a.presentValue, 112.6972, 1e-4);
    EXPECT_NEAR(a.rate, 0.1888, 1e-4);

    // The running sum goes -909.09, -495.87, -45.08 and never reaches 0, so there is no payback
    // period.
    const CashAccount b = analyseCashFlow(std::vector<double>{-1000, 500, 600}, 0.1);
    EXPECT_EQ(b.payback, std::nullopt);
    EXPECT_NEAR(b.presentValue, -45.0789, 1e-4);

    // Undiscounted, the income 200 + 300 falls 500 short of the outlay of 1000, so no rate is
    // searched for.
    const CashAccount c = analyseCashFlow(std::vector<double>{-1000, 200, 300}, 0.1);
    EXPECT_EQ(c.outcome, RateOutcome::OutlayExceeds);
    EXPECT_EQ(c.excess, 500);

    // With no negative flow the running sum is positive from the first flow on, and its last value
    // is the present value.
    const CashAccount d = analyseCashFlow(std::vector<double>{5, 6, 7}, 0.1);
    EXPECT_EQ(d.payback, 1);
    EXPECT_EQ(d.outcome, RateOutcome::NoOutlay);
    ASSERT_EQ(d.cumulative.size(), 3u);
    EXPECT_NEAR(d.cumulative[2], d.presentValue, 1e-12);
}

// Flows whose rate is known in closed form, or that have none. Newton's method from 0 heads
// off above 1000 % for all but one of them.
TEST(CashFlow, RatesBelowZeroAndFlowsWithoutARate) {
    struct Case {
        std::vector<double> flows;
        RateOutcome outcome;
        double rate;  // Found: the exact rate
    };
    // Worked roots: for {-100, 1}, -100/(1+r) + 1/(1+r)^2 = 0 gives 1+r = 0.01, a rate of -0.99.
    // For {-1, 100}, 1+r = 100, a rate of 99, which is 9900 %.
    const Case cases[] = {
        {{-100, 1}, RateOutcome::Found, -0.99},
        // Newton's first step goes below 0 here: the outlay exceeds the income, no search.
        {{-100, 30, 30}, RateOutcome::OutlayExceeds, 0},
        {{-100, 0, 0, 0.1}, RateOutcome::Found, -0.9},
        {{-100, -50}, RateOutcome::NoRate, 0},
        {{-1000, 0, 0}, RateOutcome::NoRate, 0},
        {{-1, 100}, RateOutcome::Above1000, 0},  // 9900 %
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.flows));
        const CashAccount account = analyseCashFlow(c.flows, 0.1);
        ASSERT_EQ(account.outcome, c.outcome);
        if (c.outcome == RateOutcome::Found) {
            EXPECT_NEAR(account.rate, c.rate, 1e-12);
            // Beyond matching the exact rate, the rate found must actually bring the present value
            // to 0.
            EXPECT_NEAR(presentValue(c.flows, account.rate), 0, 1e-9);
        }
    }
}

TEST(CashFlow, CentsSurviveLargeFlows) {
    // In single precision 123456789.01 is 123456792.
    const CashAccount a = analyseCashFlow(std::vector<double>{123456789.01}, 0.0);
    // At a rate of 0 the single flow is divided by 1, so a double carried through the whole
    // analysis must come back unchanged; exact equality is intended.
    EXPECT_EQ(a.presentValue, 123456789.01);
}

// The first grid row holds the field names and the first column the row numbers. Columns A to D
// repeat the vectors tested above, E repeats A, and "Words" holds text.
class CashSheetTest : public ::testing::Test, public SessionParts {
protected:
    void SetUp() override {
        testing::setRows(grid, {{"", "A", "B", "C", "D", "E", "Words"},
                                {"1", "-1000", "-1000", "-1000", "5", "-1000", "x"},
                                {"2", "600", "500", "200", "6", "600", "y"},
                                {"3", "700", "600", "300", "7", "700", "z"}});
        // List1 names the fields in grid order, and chosen holds one flag per name at the same
        // position.
        sheet.List1 = {"A", "B", "C", "D", "E", "Words"};
        sheet.chosen.assign(6, false);
        // The rate is entered in percent, so "10" gives the same results as 0.1 above.
        sheet.txtR = "10";
    }
    std::vector<testing::ServiceCall> messages() const { return services_.callsOf("msgBox"); }

    FlexGrid grid;
    CashSheet sheet;
};

TEST_F(CashSheetTest, FirstFourChosenFieldsAreTheAccounts) {
    // Five fields are chosen, but only the first four become accounts; E is dropped without a
    // message.
    sheet.chosen = {true, true, true, true, true, false};
    // The sign of the rate is ignored, so "-10" works as 10 %.
    sheet.txtR = "-10";  // counts as 10
    EXPECT_EQ(computeCashFlow(session_, sheet, grid).status(), Status::Done);
    EXPECT_TRUE(messages().empty());
    // accounts holds exactly four views, in the order the fields were chosen.
    const auto& [a, b, c, d] = sheet.accounts;
    EXPECT_EQ(a.frameCaption, "A");
    EXPECT_EQ(a.flows, (QStringList{"-1000", "600", "700"}));
    EXPECT_EQ(a.payback, "3");
    // Shown to two decimals: 112.6972 becomes "112.70", and the rate 0.1888 becomes the percent
    // "18.88".
    EXPECT_EQ(a.presentValue, "112.70");
    EXPECT_EQ(a.rateLine, "The discounted rate of return for this investment is:");
    EXPECT_EQ(a.rateValue, "18.88");
    EXPECT_EQ(b.payback, "");
    EXPECT_EQ(b.presentValue, "-45.08");
    EXPECT_EQ(b.rateValue, "6.39");
    EXPECT_EQ(c.messageLine, "The outlay on this investment exceeds the income by:");
    EXPECT_EQ(c.messageValue, "500");
    // When the outlay exceeds the income, the message line takes the place of the rate line.
    EXPECT_EQ(c.rateLine, "");
    EXPECT_EQ(d.payback, "1");
    // An account with no outlay shows neither a rate nor a message.
    EXPECT_EQ(d.rateLine, "");
    EXPECT_EQ(d.messageLine, "");
}

TEST_F(CashSheetTest, ARateBelowZeroIsShownAndNoRateIsSaidSo) {
    testing::setRows(grid, {{"", "Small", "Losses", "Nothing back"},
                            {"1", "-100", "-100", "-1000"},
                            {"2", "1", "-50", "0"},
                            {"3", "0", "0", "0"}});
    sheet.chosen = {true, true, true};
    EXPECT_EQ(computeCashFlow(session_, sheet, grid).status(), Status::Done);
    EXPECT_TRUE(messages().empty());
    // Only three fields are chosen, so the fourth view stays unused.
    const auto& [small, losses, nothing, unused] = sheet.accounts;
    EXPECT_EQ(small.rateLine, "The discounted rate of return for this investment is:");
    // A rate below zero is still shown: -0.99 prints as "-99.00".
    EXPECT_EQ(small.rateValue, "-99.00");
    EXPECT_EQ(small.messageLine, "");
    // Both flows without a rate get the same message and leave every value field blank.
    for (const CashAccountView* view : {&losses, &nothing}) {
        EXPECT_EQ(view->messageLine,
                  "These flows have no rate of return: their present value is not 0 at any rate");
        EXPECT_EQ(view->messageValue, "");
        EXPECT_EQ(view->rateLine, "");
        EXPECT_EQ(view->rateValue, "");
    }
}

TEST_F(CashSheetTest, MissingChoicesAskForThem) {
    // With nothing chosen, the sheet refuses with a critical message before it reads any data.
    EXPECT_EQ(computeCashFlow(session_, sheet, grid).status(), Status::Refused);
    ASSERT_EQ(messages().size(), 1u);
    EXPECT_EQ(messages()[0].text, "Please select from 1 to 4 investment accounts");
    EXPECT_EQ(messages()[0].title, "Need to know");
    EXPECT_EQ(messages()[0].icon, Icon::Critical);

    services_.clearCalls();
    // Once a field is chosen, the empty rate becomes the next refusal.
    sheet.chosen[0] = true;
    sheet.txtR.clear();
    EXPECT_EQ(computeCashFlow(session_, sheet, grid).status(), Status::Refused);
    ASSERT_EQ(messages().size(), 1u);
    EXPECT_EQ(messages()[0].text, "Please enter a value for the cost of capital");
    // The account's heading and flows are shown already.
    EXPECT_EQ(sheet.accounts[0].lblVar, "A");
    EXPECT_EQ(sheet.accounts[0].flows.size(), 3);
    // No analysis has run yet, so the present value is still empty.
    EXPECT_EQ(sheet.accounts[0].presentValue, "");
}

TEST_F(CashSheetTest, BadDataStopsWithTheInputError) {
    struct Case {
        const char* what;
        int field;
        QString rate;
        int rows;
    };
    // The two cases are the "Words" field (index 5) and a rate that cannot be read. With rows 0
    // the grid stays as SetUp made it.
    for (const Case& k : {Case{"a word among the flows", 5, "10", 0},
                          Case{"a rate that is no number", 0, "ten", 0}}) {
        SCOPED_TRACE(k.what);
        // The fixture is built only once for the whole loop, so SetUp is called again to restore
        // the grid and the sheet for each case.
        SetUp();
        services_.clearCalls();
        if (k.rows > 0) {
            grid.setRows(k.rows);
            for (int r = 1; r < k.rows; ++r) {
                grid.setTextAt(r, 1, "1");
            }
        }
        sheet.chosen[static_cast<std::size_t>(k.field)] = true;
        sheet.txtR = k.rate;
        // Bad data ends as Failed, unlike the Refused status given for missing choices.
        EXPECT_EQ(computeCashFlow(session_, sheet, grid).status(), Status::Failed);
        ASSERT_EQ(messages().size(), 1u);
        EXPECT_EQ(messages()[0].text, "Input error - check data and/or matrix dimensions");
        EXPECT_EQ(messages()[0].title, "Input error - correct and continue");
    }
}

TEST_F(CashSheetTest, AccountsBeforeABadOneKeepTheirResults) {
    // A is chosen and analysed before "Words" fails, so its results must stay shown.
    sheet.chosen = {true, false, false, false, false, true};
    EXPECT_EQ(computeCashFlow(session_, sheet, grid).status(), Status::Failed);
    ASSERT_EQ(messages().size(), 1u);
    EXPECT_EQ(sheet.accounts[0].rateValue, "18.88");
    // The view for the failing field keeps no results.
    EXPECT_EQ(sheet.accounts[1].presentValue, "");
}

}  // namespace
}  // namespace vorn
