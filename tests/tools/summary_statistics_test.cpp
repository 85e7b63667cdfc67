/*
 * Tests `summarize`, which turns a field's text cells into a `SummaryResult` of optional measures
 * plus an optional `DataProblem`. Checks run through `run` (field "F") and compare formatted
 * values via `shown` and its display mask. Cases cover exact figures for a small field, median
 * digits, when geometric and harmonic means are impossible, constant and tiny fields, cells that
 * are not numbers, large values, measures beyond the double range stopping at their row, and
 * agreement between sorting and selection.
 */
#include <gtest/gtest.h>

#include <QStringList>
#include <cmath>
#include <random>

#include "tools/summary/summary_statistics.h"
#include "workspace/number_text.h"

namespace vorn::stats {
namespace {

SummaryOutcome run(const QStringList& cells) {
    return summarize({QStringLiteral("F"), cells});
}

// A missing measure prints "(none)"; the mask drops a zero whole part, so 0.849 shows as ".849".
std::string shown(const std::optional<double>& value, const char* mask = "########.000") {
    return value ? formatMask(*value, QString::fromLatin1(mask)).toStdString() : "(none)";
}

// For 2, 4, 4, 5 the mean is 15/4 = 3.75 and the deviations are −1.75, .25, .25, 1.25. Their
// squares sum to 4.75, and 4.75 / 3 = 1.583 (n − 1). The harmonic mean is 4 / 1.2 = 3.333. Pearson
// skewness is 3(3.75 − 4) / 1.258 = −.596. The cubed deviations sum to −3.375, and −3.375 / 4 =
// −.844 (divided by n). The fourth powers sum to 11.828, giving 11.828 / 4 = 2.957.
TEST(SummaryStatistics, SixteenMeasuresOfTwoFourFourFive) {
    const SummaryOutcome outcome = run({"2", "4", "4", "5"});
    ASSERT_FALSE(outcome.problem);
    const SummaryResult& r = outcome.result;
    EXPECT_EQ(r.n, 4);
    EXPECT_EQ(shown(r.mean), "3.750");
    EXPECT_EQ(shown(r.geometricMean), "3.557");
    EXPECT_EQ(shown(r.harmonicMean), "3.333");
    EXPECT_EQ(plainNumberText(*r.median).toStdString(), "4");
    EXPECT_EQ(shown(r.variance), "1.583");
    EXPECT_EQ(shown(r.sd), "1.258");
    // 0.67449 s (a factor of 1.67449 would give 2.107).
    EXPECT_EQ(shown(r.probableError), ".849");
    EXPECT_EQ(shown(r.min), "2.000");
    EXPECT_EQ(shown(r.max), "5.000");
    EXPECT_EQ(shown(r.range), "3.000");
    EXPECT_EQ(shown(r.pearsonSkewness), "-.596");
    EXPECT_EQ(shown(r.m3, "#######.000"), "-.844");
    EXPECT_EQ(shown(r.skewness, "#######.000"), "-.424");
    EXPECT_EQ(shown(r.m4, "#######.000"), "2.957");
    EXPECT_EQ(shown(r.kurtosis, "#######.000"), "-1.820");
    EXPECT_EQ(r.sorted, (std::vector<double>{2, 4, 4, 5}));
    EXPECT_FALSE(r.stoppedEarly);
}

TEST(SummaryStatistics, MedianOfAnOddCountIsTheMiddleValue) {
    EXPECT_EQ(*run({"3", "1", "2"}).result.median, 2);
    // The median shows the typed digits, not a sum of shifted doubles.
    EXPECT_EQ(plainNumberText(*run({"0.1", "0.3", "0.2"}).result.median).toStdString(), "0.2");
    // An even count gives the mean of the two middle values, (0.2 + 0.3) / 2 = 0.25, printed with
    // the typed digits.
    EXPECT_EQ(plainNumberText(*run({"0.1", "0.2", "0.3", "0.4"}).result.median).toStdString(),
              "0.25");
}

TEST(SummaryStatistics, GeometricAndHarmonicMeansCannotAlwaysBeComputed) {
    const SummaryResult zero = run({"0", "1", "2"}).result;
    EXPECT_TRUE(zero.geometricImpossible);
    EXPECT_TRUE(zero.harmonicImpossible);
    EXPECT_FALSE(zero.geometricMean);
    EXPECT_FALSE(zero.harmonicMean);

    const SummaryResult negative = run({"-3", "1", "2"}).result;
    EXPECT_TRUE(negative.geometricImpossible);
    EXPECT_FALSE(negative.harmonicImpossible);
    // Only the geometric mean needs every value positive: 3 / (−1/3 + 1 + 1/2) = 3 / (7/6).
    EXPECT_NEAR(*negative.harmonicMean, 3 / (-1.0 / 3 + 1 + 0.5), 1e-15);

    // A small positive value alone can make the harmonic mean impossible: 0.00005 and 0.0001 do,
    // 0.0002 does not.
    EXPECT_TRUE(run({"0.00005", "1"}).result.harmonicImpossible);
    EXPECT_FALSE(run({"0.0002", "1"}).result.harmonicImpossible);
    EXPECT_TRUE(run({"0.0001", "1"}).result.harmonicImpossible);
}

TEST(SummaryStatistics, ConstantFieldStopsBeforeTheLastFiveRows) {
    // A zero variance leaves the shape measures without values, yet the run is not counted as
    // stopped early.
    const SummaryResult r = run({"7", "7", "7"}).result;
    EXPECT_EQ(shown(r.variance), ".000");
    EXPECT_EQ(shown(r.sd), ".000");
    EXPECT_EQ(shown(r.probableError), ".000");
    EXPECT_EQ(shown(r.range), ".000");
    EXPECT_FALSE(r.pearsonSkewness);
    EXPECT_FALSE(r.m3);
    EXPECT_FALSE(r.m4);
    EXPECT_FALSE(r.skewness);
    EXPECT_FALSE(r.kurtosis);
    EXPECT_FALSE(r.stoppedEarly);
}

TEST(SummaryStatistics, OneRecordStopsAfterTheMedianAndNoneAfterTheCount) {
    // One record yields only the count, mean and median; an empty field yields only a count of 0.
    const SummaryResult one = run({"5"}).result;
    EXPECT_TRUE(one.stoppedEarly);
    EXPECT_EQ(*one.mean, 5);
    EXPECT_EQ(*one.median, 5);
    EXPECT_FALSE(one.variance);
    EXPECT_FALSE(one.min);

    const SummaryResult none = run({}).result;
    EXPECT_TRUE(none.stoppedEarly);
    EXPECT_EQ(none.n, 0);
    EXPECT_FALSE(none.mean);
}

TEST(SummaryStatistics, AnEmptyOrNonNumericCellIsReportedWithItsRecord) {
    const SummaryOutcome empty = run({"1", "", "3"});
    ASSERT_TRUE(empty.problem);
    // Records are numbered from 1, so the empty second cell is record 2.
    EXPECT_EQ(empty.problem->record, 2);
    EXPECT_EQ(describeProblem(*empty.problem, {"Q3 Sales"}).toStdString(),
              "field \"Q3 Sales\", record 2: \"\" is not a number");
    const SummaryOutcome text = run({"1", "2", "12,5x"});
    ASSERT_TRUE(text.problem);
    EXPECT_EQ(text.problem->record, 3);
    EXPECT_EQ(text.problem->text.toStdString(), "12,5x");
}

TEST(SummaryStatistics, LargeValuesKeepAllTheirDigits) {
    QStringList cells;
    for (int i = 1; i <= 9; ++i) {
        cells << QStringLiteral("1000000000.%1").arg(i);
    }
    const SummaryResult r = run(cells).result;
    // Nine values 1e9 + .1 … .9: the deviations −.4 … .4 have squares summing to .6, and .6 / 8 =
    // .075. The range .9 − .1 comes out as exactly 0.8.
    EXPECT_EQ(*r.mean, 1000000000.5);
    EXPECT_EQ(*r.median, 1000000000.5);
    EXPECT_DOUBLE_EQ(*r.variance, 0.075);  // of .1 .. .9
    EXPECT_EQ(*r.range, 0.8);
    EXPECT_EQ(*r.min, 1000000000.1);
    EXPECT_NEAR(*r.skewness, 0, 1e-12);
}

// A measure beyond the double range ends the run at its row: the rows above it keep their
// figures (exact ones, from Python's fractions), it and the rows below have none, and the
// problem names the field and the measure.
TEST(SummaryStatistics, MeasuresBeyondTheDoubleRangeStopAtTheirRow) {
    struct Case {
        QStringList values;
        const char* measure;
        // `rowsShown` counts the measures holding values in the order of `rows` below: 7 keeps
        // variance through Pearson skewness, and 8 adds the third moment.
        int rowsShown;  // of the measures from the variance on, in the window's order
    };
    const Case cases[] = {
        {{"1e300", "-1e300", "2e300"}, "variance", 0},    // a variance near 1e600
        {{"1e-300", "2e-300", "4e-300"}, "variance", 0},  // near 1e-600: not .000
        {{"1.5e308", "-1.5e308"}, "variance", 0},         // deviations beyond the range
        {{"1e150", "2e150", "4e150"}, "3rd moment", 7},   // cubes near 1e450
        {{"-1e100", "0", "1e100"}, "fourth moment", 8},   // m3 is 0; fourth powers 1e400
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.values.join(' ').toStdString());
        const SummaryOutcome outcome = run(c.values);
        ASSERT_TRUE(outcome.problem);
        EXPECT_EQ(outcome.problem->kind, DataProblem::Kind::OutOfRange);
        EXPECT_EQ(outcome.problem->measure, c.measure);
        EXPECT_EQ(describeProblem(*outcome.problem, {"Big"}).toStdString(),
                  std::string("field \"Big\": the ") + c.measure +
                      " lies beyond the range of numbers that can be computed");
        const SummaryResult& r = outcome.result;
        EXPECT_TRUE(r.stoppedEarly);
        ASSERT_TRUE(r.mean);
        EXPECT_TRUE(r.median);
        const std::optional<double> rows[] = {r.variance, r.sd,       r.probableError,   r.min,
                                              r.max,      r.range,    r.pearsonSkewness, r.m3,
                                              r.m4,       r.skewness, r.kurtosis};
        // Every measure before the failing one has a value, and it and all after it have none.
        for (int i = 0; i < static_cast<int>(std::size(rows)); ++i) {
            EXPECT_EQ(rows[i].has_value(), i < c.rowsShown) << i;
        }
    }
    // The tiny field's mean is still computed even though its variance falls outside the double
    // range.
    EXPECT_EQ(*run({"1e-300", "2e-300", "4e-300"}).result.mean, 2.3333333333333332e-300);
    const SummaryResult cubes = run({"1e150", "2e150", "4e150"}).result;
    EXPECT_EQ(*cubes.mean, 2.3333333333333332e+150);
    EXPECT_DOUBLE_EQ(*cubes.variance, 2.3333333333333335e+300);
    EXPECT_DOUBLE_EQ(*cubes.pearsonSkewness, 0.6546536707079771);
    const SummaryResult fourth = run({"-1e100", "0", "1e100"}).result;
    EXPECT_DOUBLE_EQ(*fourth.variance, 1e200);
    EXPECT_EQ(*fourth.m3, 0.0);
    // Reciprocals that cancel leave no harmonic mean (n / 0), as a value near 0 does.
    EXPECT_TRUE(run({"1.5e308", "-1.5e308"}).result.harmonicImpossible);
}

}  // namespace
}  // namespace vorn::stats

namespace vorn::stats {
namespace {

// Without the modal list the median and the extremes come from a selection, not a sort.
TEST(SummaryStatistics, SelectionAndSortAgree) {
    // A fixed seed keeps the cases repeatable; values −20.5 … 19.5 with many repeats stress the
    // middle and the extremes for every count from 1 to 60.
    std::mt19937 random(3);
    for (int n = 1; n <= 60; ++n) {
        QStringList cells;
        for (int i = 0; i < n; ++i) {
            cells << QString::number(static_cast<int>(random() % 40) - 20) + QStringLiteral(".5");
        }
        const SummaryResult sorted = summarize({QStringLiteral("F"), cells}, true).result;
        const SummaryResult selected = summarize({QStringLiteral("F"), cells}, false).result;
        EXPECT_EQ(sorted.median, selected.median) << n;
        EXPECT_EQ(sorted.min, selected.min) << n;
        EXPECT_EQ(sorted.max, selected.max) << n;
        EXPECT_EQ(sorted.pearsonSkewness, selected.pearsonSkewness) << n;
        EXPECT_TRUE(selected.sorted.empty());
    }
}

}  // namespace
}  // namespace vorn::stats
