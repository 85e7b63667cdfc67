// The windows' examples and edge cases for correlation, t-tests and ANOVA, with the mended
// computations. Expected probabilities come from closed forms where they exist (F(2, d) has the
// upper tail (1 + 2F/d)^(-d/2)) or from Boost's t distribution.
#include <gtest/gtest.h>

#include <boost/math/distributions/students_t.hpp>
#include <cmath>

#include "tools/anova/one_way_anova.h"
#include "tools/correlation/correlation_matrix.h"
#include "tools/numeric/distributions.h"
#include "tools/numeric/studentized_range.h"
#include "tools/ttest/two_sample_t.h"
#include "workspace/number_text.h"

namespace vorn::stats {
namespace {

// Formats through the workspace's formatMask and returns a std::string, so each expectation
// compares with a plain literal; as the expectations show, a mask like "#.0000" drops the leading
// zero (".9934").
std::string shown(double value, const char* mask) {
    return formatMask(value, QString::fromLatin1(mask)).toStdString();
}

// A = 1, 2, 3 and B = 2, 4, 7 give Sxy = 5, Sxx = 2 and Syy = 114/9, so r = 5 / sqrt(2 * 114/9) ≈
// .99340; n = 3 leaves df = n - 2 = 1.
TEST(Correlation, TheTextbookExampleAndItsSignificanceAtNMinusTwo) {
    const CorrelationOutcome outcome = correlate({{"A", "B"}, {{"1", "2", "3"}, {"2", "4", "7"}}});
    ASSERT_FALSE(outcome.problem);
    const CorrelationResult& r = outcome.result;
    EXPECT_EQ(shown(r.r[0][1], "#.0000"), ".9934");
    EXPECT_EQ(shown(r.r[1][0], "#.0000"), ".9934");
    EXPECT_EQ(shown(r.r[0][0], "#.0000"), "1.0000");
    EXPECT_EQ(r.n, 3);
    EXPECT_EQ(r.df, 1);
    // At one degree of freedom |r| must pass cos(pi alpha / 2): .99692 (95 %), .99988 (99 %).
    EXPECT_NEAR(r.critical95, std::cos(M_PI * 0.05 / 2), 1e-14);
    EXPECT_NEAR(r.critical99, std::cos(M_PI * 0.01 / 2), 1e-14);
    // r = .9934 falls short of the 95 % critical value .99692, so the probability stays above .05;
    // a field paired with itself has probability 0.
    EXPECT_GT(r.p[0][1], 0.05);
    EXPECT_EQ(r.p[0][0], 0);
}

// B = 10 - 2A exactly, so r is -1 and at df 2 the probability is all but zero.
TEST(Correlation, AntiCorrelatedFieldsAndTheOrderOfFields) {
    const CorrelationOutcome outcome =
        correlate({{"A", "B"}, {{"1", "2", "3", "4"}, {"8", "6", "4", "2"}}});
    EXPECT_EQ(shown(outcome.result.r[0][1], "#.0000"), "-1.0000");
    EXPECT_LT(outcome.result.p[0][1], 1e-7);
}

TEST(Correlation, FailuresNameTheField) {
    // The problem's field index counts from 0, so 1 is the constant B; record numbers in the
    // description count from 1.
    const CorrelationOutcome constant = correlate({{"A", "B"}, {{"1", "2", "3"}, {"5", "5", "5"}}});
    ASSERT_TRUE(constant.problem);
    EXPECT_EQ(constant.problem->kind, DataProblem::Kind::NoVariation);
    EXPECT_EQ(constant.problem->field, 1);
    const CorrelationOutcome text = correlate({{"A", "B"}, {{"1", "x", "3"}, {"5", "6", "7"}}});
    ASSERT_TRUE(text.problem);
    EXPECT_EQ(describeProblem(*text.problem, {"A", "B"}).toStdString(),
              "field \"A\", record 2: \"x\" is not a number");
    EXPECT_TRUE(correlate({{"A"}, {{}}}).problem);
}

// With n = 2 the fit is exact and df = n - 2 = 0, so the critical value and the probability are
// NaN.
TEST(Correlation, TwoRecordsLeaveNoDegreesOfFreedom) {
    const CorrelationResult r = correlate({{"A", "B"}, {{"1", "2"}, {"3", "5"}}}).result;
    EXPECT_EQ(r.df, 0);
    EXPECT_TRUE(std::isnan(r.critical95));
    EXPECT_TRUE(std::isnan(r.p[0][1]));
}

// Each field has squared deviations summing to 10 over n - 1 = 4, so variance 2.5 and sd ≈ 1.581;
// pooled, the variance is 2.5 again, at df 5 + 5 - 2 = 8.
TEST(TTest, TheTextbookExampleWithThePooledStudentT) {
    const TTestOutcome outcome =
        tTests({{"A", "B"}, {{"1", "2", "3", "4", "5"}, {"3", "4", "5", "6", "7"}}});
    ASSERT_FALSE(outcome.problem);
    const TTestResult& r = outcome.result;
    EXPECT_EQ(shown(r.fields[0].mean, "########.000"), "3.000");
    EXPECT_EQ(shown(r.fields[1].mean, "########.000"), "5.000");
    EXPECT_EQ(shown(r.fields[0].sd, "#######.000"), "1.581");
    ASSERT_EQ(r.pairs.size(), 1U);
    // v = 2.5, standard error sqrt(2.5 (1/5 + 1/5)) = 1, so t = 2 exactly, at df 8.
    EXPECT_DOUBLE_EQ(r.pairs[0].t, 2);
    EXPECT_EQ(r.pairs[0].df, 8);
    const boost::math::students_t t8(8);
    // Two-sided: twice the upper tail of t(8) at 2, which shows as .08.
    EXPECT_NEAR(r.pairs[0].p, 2 * cdf(complement(t8, 2.0)), 1e-15);
    EXPECT_EQ(shown(r.pairs[0].t, "##.00"), "2.00");
    EXPECT_EQ(shown(r.pairs[0].p, "##.00"), ".08");
}

TEST(TTest, EqualMeansGiveTZeroAndAlphaOne) {
    const TTestResult r = tTests({{"A", "B"}, {{"1", "2", "3"}, {"3", "2", "1"}}}).result;
    EXPECT_EQ(r.pairs[0].t, 0);
    EXPECT_EQ(r.pairs[0].p, 1);
}

// The empty fourth cell ends A, so the 99 is never read: A holds 1, 2, 3 (n 3, mean 2), B keeps
// five values, and the pair's df is 3 + 5 - 2 = 6.
TEST(TTest, ValuesEndAtTheFirstEmptyCellAndEachPairHasItsOwnDf) {
    const TTestResult ok =
        tTests({{"A", "B"}, {{"1", "2", "3", "", "99"}, {"2", "4", "6", "8", "10"}}}).result;
    EXPECT_EQ(ok.fields[0].n, 3);
    EXPECT_EQ(ok.fields[0].mean, 2);
    EXPECT_EQ(ok.pairs[0].df, 6);
}

// The fault is placed by position among the selected fields (field 1 is C, record 3 its "x"); an
// empty first cell, a single value and two constant fields each stop the run with their own kind.
TEST(TTest, OnlyTheSelectedFieldsAreReadAndTheirFailuresNamed) {
    const TTestOutcome text = tTests({{"A", "C"}, {{"1", "2", "3"}, {"5", "5", "x"}}});
    ASSERT_TRUE(text.problem);
    EXPECT_EQ(text.problem->field, 1);
    EXPECT_EQ(text.problem->record, 3);
    const TTestOutcome empty = tTests({{"A", "B"}, {{"", "2"}, {"1", "2"}}});
    ASSERT_TRUE(empty.problem);
    EXPECT_EQ(empty.problem->kind, DataProblem::Kind::NoValues);
    const TTestOutcome one = tTests({{"A", "B"}, {{"1", ""}, {"1", "2"}}});
    ASSERT_TRUE(one.problem);
    EXPECT_EQ(one.problem->kind, DataProblem::Kind::TooFewValues);
    const TTestOutcome constant = tTests({{"A", "B"}, {{"4", "4"}, {"6", "6", "6"}}});
    ASSERT_TRUE(constant.problem);
    EXPECT_EQ(describeProblem(*constant.problem, {"A", "B"}).toStdString(),
              "field \"A\" and field \"B\": all values of both are equal, so t is undefined");
}

// Deviations of .1 from means 10^12 + .2 and + .5 must survive; each variance is .02 / 2 = .01, so
// t = .3 / sqrt(.01 * 2/3) ≈ 3.674.
TEST(TTest, LargeValuesKeepTheirDifference) {
    const TTestResult r = tTests({{"A", "B"},
                                  {{"1000000000000.1", "1000000000000.3", "1000000000000.2"},
                                   {"1000000000000.4", "1000000000000.6", "1000000000000.5"}}})
                              .result;
    // Means .2 and .5 above 10^12, s = .1 each: t = .3 / sqrt(.01 * 2/3).
    EXPECT_NEAR(r.pairs[0].t, 0.3 / std::sqrt(0.01 * 2.0 / 3), 1e-12);
    EXPECT_NEAR(r.fields[0].sd, 0.1, 1e-15);
}

// Means 2, 5, 8 around 5 give SS_between = 3 * (9 + 0 + 9) = 54; each group adds 2 within, so
// SS_within = 6, MS 27 and 1, F = 27.
TEST(Anova, TheTextbookExampleWithTheMendedProbabilityAndTukey) {
    const AnovaOutcome outcome =
        oneWayAnova({{"A", "B", "C"}, {{"1", "2", "3"}, {"4", "5", "6"}, {"7", "8", "9"}}});
    ASSERT_FALSE(outcome.problem);
    const AnovaResult& r = outcome.result;
    EXPECT_EQ(shown(r.ssBetween, "######.00"), "54.00");
    EXPECT_EQ(shown(r.ssWithin, "######.00"), "6.00");
    EXPECT_EQ(r.dfBetween, 2);
    EXPECT_EQ(r.dfWithin, 6);
    EXPECT_EQ(shown(r.msBetween, "#####.00"), "27.00");
    EXPECT_EQ(shown(r.msWithin, "#####.00"), "1.00");
    EXPECT_EQ(shown(r.f, "###.00"), "27.00");
    // Upper tail of F(2, 6) at 27: (1 + 2 * 27 / 6)^-3 = 1/1000.
    EXPECT_NEAR(r.p, 0.001, 1e-15);
    EXPECT_EQ(shown(r.p, "#.000000"), ".001000");
    EXPECT_EQ(shown(r.mean[0], "####.00"), "2.00");
    // Tukey: s = sqrt(MS_within / n) = sqrt(1/3); q(.95; 3, 6) = 4.339, q(.99; 3, 6) = 6.331.
    EXPECT_NEAR(r.q05, 4.339, 5e-4);
    EXPECT_NEAR(r.q01, 6.331, 5e-4);
    // Equal groups of 3 make the bound q * sqrt(1/3): 4.339 * .5774 ≈ 2.505, shown as 2.51.
    EXPECT_DOUBLE_EQ(r.hsd05, r.q05 * std::sqrt(1.0 / 3));
    EXPECT_EQ(shown(r.hsd05, "#####.00"), "2.51");
    EXPECT_EQ(shown(r.hsd01, "#####.00"), "3.65");
    ASSERT_EQ(r.pairs.size(), 3U);
    // The means 2, 5 and 8 give differences 3, 6 and 3; the 6 enters the studentized range as 6 /
    // sqrt(1/3) ≈ 10.39.
    EXPECT_EQ(r.pairs[0].diff, 3);
    EXPECT_EQ(r.pairs[1].diff, 6);
    EXPECT_EQ(r.pairs[2].diff, 3);
    EXPECT_DOUBLE_EQ(r.pairs[0].hsd05, r.hsd05);
    EXPECT_NEAR(r.pairs[1].p, studentizedRangeUpperTail(6 / std::sqrt(1.0 / 3), 3, 6), 1e-15);
}

// B stops at its empty cell after 2 values; 10 values in 3 groups leave df 7, and sums of squares
// 5, 2 and 2 give MS_within = 9/7.
TEST(Anova, UnequalGroupsGetTukeyKramerPerPair) {
    const AnovaOutcome outcome = oneWayAnova(
        {{"A", "B", "C"}, {{"1", "2", "3", "4"}, {"4", "6", ""}, {"7", "8", "9", "8"}}});
    ASSERT_FALSE(outcome.problem);
    const AnovaResult& r = outcome.result;
    EXPECT_EQ(r.n, (std::vector<int>{4, 2, 4}));
    EXPECT_EQ(r.dfWithin, 7);
    const double ms = r.msWithin;
    EXPECT_DOUBLE_EQ(r.pairs[0].hsd05, r.q05 * std::sqrt(ms / 2 * (1.0 / 4 + 1.0 / 2)));
    EXPECT_DOUBLE_EQ(r.pairs[1].hsd05, r.q05 * std::sqrt(ms / 2 * (1.0 / 4 + 1.0 / 4)));
    // The captions show the largest: the two smallest groups (2 and 4).
    EXPECT_DOUBLE_EQ(r.hsd05, r.pairs[0].hsd05);
}

// The "x" is B's record 2; one value per group leaves df_within 0; groups constant within leave
// SS_within 0; an empty first cell leaves A without values.
TEST(Anova, Failures) {
    EXPECT_EQ(oneWayAnova({{"A", "B", "C"}, {{"1", "2"}, {"3", "x"}, {"5", "6"}}}).problem->record,
              2);
    EXPECT_EQ(oneWayAnova({{"A", "B", "C"}, {{"1"}, {"3"}, {"5"}}}).problem->kind,
              DataProblem::Kind::NoDegreesOfFreedom);
    EXPECT_EQ(oneWayAnova({{"A", "B", "C"}, {{"1", "1"}, {"3", "3"}, {"5", "5"}}}).problem->kind,
              DataProblem::Kind::NoVariation);
    EXPECT_EQ(oneWayAnova({{"A", "B", "C"}, {{"", "1"}, {"3", "4"}, {"5", "6"}}}).problem->kind,
              DataProblem::Kind::NoValues);
}

}  // namespace
}  // namespace vorn::stats
