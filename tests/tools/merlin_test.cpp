/*
 * Checks the Merlin smoothing in two ways. merlinSmooth, a quadratic recursion driven by one
 * smoothing constant alpha, is compared with an independent reference written below. The sheet
 * workflow is then checked by the texts it shows. Each sheet test loads a grid, calls
 * prepareMerlin, picks a field with chooseMerlinField, optionally sets the A and alpha boxes
 * (Text1, Text4), and only then calls smoothMerlin. The fixture's services record every message
 * box, so an error can be counted and read.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "support/grid_text.h"
#include "support/printers.h"
#include "support/session_fixture.h"
#include "tools/merlin/merlin_forecast.h"
#include "tools/merlin/merlin_sheet.h"
#include "workspace/number_text.h"

namespace vorn {
namespace {

using testing::SessionParts;
using Status = ComputeResult::Status;

// The recursion written out once more, plainly, with the powers spelt as pow: the reference
// the program's smoothing must agree with.
struct Reference {
    // One prediction per observation, made before that observation updates a, b and c.
    std::vector<double> smoothed;
    // The coefficients after the last observation, then the mean absolute and mean squared
    // differences between observation and prediction.
    double a, b, c, mad, mse;
    // Forecasts 1 to n - 1 periods past the last observation.
    std::vector<double> forecast;
};

// a, b and c are taken by value and updated in place as the recursion runs.
Reference referenceSmoothing(const std::vector<double>& x, double a, double b, double c,
                             double alpha) {
    // An all-zero start means the start is derived from the first three observations. With 10, 12,
    // 14 this gives c = 0, b = 2 and a = 8.
    if (a == 0 && b == 0 && c == 0) {
        const double x1 = x.size() > 0 ? x[0] : 0;
        const double x2 = x.size() > 1 ? x[1] : 0;
        const double x3 = x.size() > 2 ? x[2] : 0;
        // c is the second difference. b and a are then set so that the first prediction a + b +
        // c/2 equals x1 exactly.
        c = x3 - 2 * x2 + x1;
        b = (x2 - x1) - 1.5 * c;
        a = x1 - b - c / 2;
    }
    Reference r;
    double absSum = 0, squareSum = 0;
    for (double obs : x) {
        // The one-step prediction from the current coefficients.
        const double s = a + b + c / 2;
        // The error is prediction minus observation. The updates below subtract it, so its sign
        // matters.
        const double e = s - obs;
        a = obs + e * std::pow(1 - alpha, 3);
        // b advances by the old c before c itself is corrected, so the three updates must keep
        // this order.
        b = (b + c) - e * 1.5 * std::pow(alpha, 2) * (2 - alpha);
        c = c - e * std::pow(alpha, 3);
        r.smoothed.push_back(s);
        absSum += std::fabs(obs - s);
        squareSum += (obs - s) * (obs - s);
    }
    r.a = a;
    r.b = b;
    r.c = c;
    r.mad = absSum / x.size();
    r.mse = squareSum / x.size();
    // j runs from 1, so n observations give n - 1 forecasts. Each forecast lies on the quadratic a
    // + b j + c j^2 / 2.
    for (std::size_t j = 1; j < x.size(); ++j) {
        r.forecast.push_back(a + b * j + c * j * j / 2);
    }
    return r;
}

// A relative tolerance of 1e-9, which becomes absolute for values below 1 in size, so the
// near-1.2e8 series is held to about 0.12.
void expectClose(double expected, double actual) {
    EXPECT_NEAR(actual, expected, 1e-9 * std::max(1.0, std::fabs(expected)));
}

TEST(MerlinSmoothing, AgreesWithTheRecursionComputedIndependently) {
    struct Case {
        std::vector<double> x;
        MerlinCoefficients start;
        double alpha;
    };
    // An empty start {} is all zero, so every case except the fourth uses the derived start.
    const std::vector<Case> cases{
        {{10, 12, 14, 16, 18}, {}, 0.3},
        {{3.5, -2, 7.25, 0, 11, 4, 9.5, 13, 2, 8}, {}, 0.1},
        {{123456789.37, 123456801.11, 123456790.02, 123456823.9, 123456811.5}, {}, 0.6},
        {{5, 9, 4, 12, 30, 2}, {4, 1.5, -0.25}, 0.999},
        {{42}, {}, 0.5},      // one period: the missing observations count as 0
        {{42, 44}, {}, 0.5},  // two periods
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.x.size());
        const MerlinForecast f = merlinSmooth(k.x, k.start, k.alpha);
        const Reference r = referenceSmoothing(k.x, k.start.a, k.start.b, k.start.c, k.alpha);
        // The sizes are asserted first so that the indexed loops cannot read past either vector.
        ASSERT_EQ(f.smoothed.size(), r.smoothed.size());
        for (std::size_t i = 0; i < r.smoothed.size(); ++i) {
            expectClose(r.smoothed[i], f.smoothed[i]);
        }
        expectClose(r.a, f.final.a);
        expectClose(r.b, f.final.b);
        expectClose(r.c, f.final.c);
        expectClose(r.mad, f.mad);
        expectClose(r.mse, f.mse);
        ASSERT_EQ(f.forecast.size(), r.forecast.size());
        for (std::size_t j = 0; j < r.forecast.size(); ++j) {
            expectClose(r.forecast[j], f.forecast[j]);
        }
    }
}

class MerlinSheetTest : public ::testing::Test, public SessionParts {
protected:
    // A matrix whose field 1 holds the series and field 2 holds words.
    void load(const QStringList& series) {
        // A header row, then one row per value. Column 0 holds the period number, and the series
        // and the word field follow.
        std::vector<QStringList> rows{{"", "Sales", "Region"}};
        for (int i = 0; i < series.size(); ++i) {
            rows.push_back({QString::number(i + 1), series[i], "North"});
        }
        testing::setRows(grid, rows);
        prepareMerlin(sheet, {"Sales", "Region"}, grid.rows(), grid.cols());
    }
    void expectInputError() {
        const auto messages = services_.callsOf("msgBox");
        // Exactly one message box is expected. Tests that loop must clear the recorded calls
        // before each case.
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_EQ(messages[0].text, "Input error - please correct and Smooth again");
        EXPECT_EQ(messages[0].title, "Input format error");
        EXPECT_EQ(messages[0].icon, Icon::Exclamation);
    }

    FlexGrid grid;
    MerlinSheet sheet;
};

// The derived start is a = 8, b = 2, c = 0. Every prediction equals its observation, so each error
// is 0 and the line continues: forecast j is 18 + 2j, giving 20 for j = 1 and 26 for j = 4.
TEST_F(MerlinSheetTest, StraightLineIsFollowedExactlyAndContinued) {
    load({"10", "12", "14", "16", "18"});
    chooseMerlinField(session_, sheet, grid, 0);
    ASSERT_EQ(smoothMerlin(session_, sheet, grid).status(), Status::Done);
    EXPECT_EQ(testing::rowTexts(sheet.grdSmoothed, 1),
              (QStringList{"1", "10.00", "10.00", ".00", ".00"}));
    EXPECT_EQ(testing::rowTexts(sheet.grdSmoothed, 5),
              (QStringList{"5", "18.00", "18.00", ".00", ".00"}));
    EXPECT_EQ(sheet.lblAFinal, "18.00");
    EXPECT_EQ(sheet.lblBFinal, "2.00");
    EXPECT_EQ(sheet.lblCfinal, ".00");
    // The mean of 10 to 18 is 14, shown by the same mask as the grid.
    EXPECT_EQ(sheet.AObserved, "14.00");
    EXPECT_EQ(sheet.ASmoothed, "14.00");
    EXPECT_EQ(sheet.ADifference, ".00");
    EXPECT_EQ(sheet.APercentDiff, ".00");
    EXPECT_EQ(sheet.lblMAD1, ".00");
    EXPECT_EQ(sheet.lblMSE1, ".00");
    // n records give n - 1 forecasts, numbered n + 1 to 2n - 1.
    EXPECT_EQ(testing::rowTexts(sheet.grdFuture, 1).mid(0, 2), (QStringList{"6", "20.00"}));
    EXPECT_EQ(testing::rowTexts(sheet.grdFuture, 4).mid(0, 2), (QStringList{"9", "26.00"}));
    // The fifth forecast row stays empty because five records give only four forecasts.
    EXPECT_EQ(sheet.grdFuture.textAt(5, 0), "");
}

// The averages, MAD and MSE read as the grid does: the average of -10.03 and -10.09 is the
// double -10.059999999999999, shown as -10.06.
TEST_F(MerlinSheetTest, FiguresBelowTheGridUseItsMasks) {
    load({"-10.03", "-10.09"});
    chooseMerlinField(session_, sheet, grid, 0);
    ASSERT_EQ(smoothMerlin(session_, sheet, grid).status(), Status::Done);
    const MerlinForecast f = *sheet.result;
    ASSERT_EQ(f.averageObserved, -10.059999999999999);
    EXPECT_EQ(sheet.AObserved, "-10.06");
    // Each shown text is paired with the value it must display.
    const std::pair<const QString*, double> shown[] = {{&sheet.ASmoothed, f.averageSmoothed},
                                                       {&sheet.ADifference, f.averageDifference},
                                                       {&sheet.APercentDiff, f.averagePercent},
                                                       {&sheet.lblMAD1, f.mad},
                                                       {&sheet.lblMSE1, f.mse}};
    for (const auto& [text, value] : shown) {
        EXPECT_EQ(*text, formatMask(value, u"########.00"));
    }
}

// The sheet's alpha is left as prepared, so it must be 0.3 for the reference run with 0.3 and a
// zero start to match.
TEST_F(MerlinSheetTest, LargeValuesShowTheDigitsOfTheDoubleRecursion) {
    // Rounding the error to single precision would move the cents of these values.
    const std::vector<double> x{98765432.17, 98765519.03, 98765498.88, 98765601.41};
    load({"98765432.17", "98765519.03", "98765498.88", "98765601.41"});
    chooseMerlinField(session_, sheet, grid, 0);
    ASSERT_EQ(smoothMerlin(session_, sheet, grid).status(), Status::Done);
    const Reference r = referenceSmoothing(x, 0, 0, 0, 0.3);
    for (int t = 1; t <= 4; ++t) {
        EXPECT_EQ(sheet.grdSmoothed.textAt(t, 2), formatMask(r.smoothed[t - 1], u"########.00"));
    }
    // Row 3 of the future grid holds the forecast three periods ahead, index 2 of the reference.
    EXPECT_EQ(sheet.grdFuture.textAt(3, 1), formatMask(r.forecast[2], u"########.00"));
}

TEST_F(MerlinSheetTest, ZeroObservationLeavesItsPercentCellEmpty) {
    load({"5", "0", "9", "4"});
    chooseMerlinField(session_, sheet, grid, 0);
    ASSERT_EQ(smoothMerlin(session_, sheet, grid).status(), Status::Done);
    // Column 4 is the percent difference. With an observation of 0 the percent has no defined
    // value, so that cell stays empty while the neighbouring cell is filled.
    EXPECT_EQ(sheet.grdSmoothed.textAt(2, 4), "");
    EXPECT_NE(sheet.grdSmoothed.textAt(3, 4), "");
    EXPECT_EQ(session_.ws.MerlinField, 0);
}

// Field 1 holds words. Choosing it copies the cells unchanged into the observed column and leaves
// the labels below the grid as captions.
TEST_F(MerlinSheetTest, FieldChoiceShowsTheCellsAsTheyAre) {
    load({"1,5", "abc"});
    chooseMerlinField(session_, sheet, grid, 1);
    EXPECT_EQ(session_.ws.MerlinField, 1);
    EXPECT_EQ(testing::rowTexts(sheet.grdSmoothed, 1), (QStringList{"1", "North", "", "", ""}));
    EXPECT_EQ(sheet.ASmoothed, "");
    EXPECT_EQ(sheet.AObserved, "Observed");
}

// Alpha must lie strictly between 0 and 1, A must fit the 16-bit check, and every cell of the
// series must be a number. After a refusal the grid and the final labels keep their earlier texts.
TEST_F(MerlinSheetTest, RefusedInputsShowTheInputErrorAndComputeNothing) {
    struct Case {
        const char* what;
        QStringList series;
        QString a, alpha;
    };
    const std::vector<Case> cases{
        {"alpha 1", {"1", "2", "3"}, "0", "1"},
        {"alpha 0", {"1", "2", "3"}, "0", "0"},
        {"A beyond 16 bits", {"1", "2", "3"}, "50000", "0.3"},
        {"A a letter", {"1", "2", "3"}, "x", "0.3"},
        {"a word in the series", {"1", "two", "3"}, "0", "0.3"},
        {"an empty cell", {"1", "", "3"}, "0", "0.3"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        // Cleared so that expectInputError counts only this case's message.
        services_.clearCalls();
        load(k.series);
        chooseMerlinField(session_, sheet, grid, 0);
        sheet.Text1 = k.a;
        sheet.Text4 = k.alpha;
        EXPECT_EQ(smoothMerlin(session_, sheet, grid).status(), Status::Failed);
        expectInputError();
        EXPECT_EQ(sheet.grdSmoothed.textAt(1, 2), "");
        EXPECT_EQ(sheet.lblAFinal, "A Final");
    }
}

// The first smoothed value, a + b + c/2, shows 8.40. The range check saw A as 8, but the recursion
// received 8.4.
TEST_F(MerlinSheetTest, BoxValuesKeepTheirFractions) {
    load({"10", "12", "14", "16", "18"});
    chooseMerlinField(session_, sheet, grid, 0);
    sheet.Text1 = "8.4";  // passes as 8 after rounding, smooths from 8.4
    ASSERT_EQ(smoothMerlin(session_, sheet, grid).status(), Status::Done);
    EXPECT_EQ(sheet.grdSmoothed.textAt(1, 2), "8.40");
}

}  // namespace
}  // namespace vorn
