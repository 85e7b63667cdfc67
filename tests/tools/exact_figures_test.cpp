// Figures whose exact value is a known fraction: sums in which large values cancel, and the
// means built on them. Every expected double was worked out as a fraction with Python's
// fractions module, whose float() rounds a fraction to the nearest double.
#include <gtest/gtest.h>

#include <QStringList>
#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include "tools/anova/one_way_anova.h"
#include "tools/numeric/data_problem.h"
#include "tools/numeric/exact_decimal_sum.h"
#include "tools/summary/summary_statistics.h"
#include "tools/ttest/two_sample_t.h"

namespace vorn::stats {
namespace {

double exactQuotient(const QStringList& texts, std::uint64_t divisor) {
    ExactDecimalSum sum;
    for (const QString& text : texts) {
        sum.add(*readDecimal(text));
    }
    return sum.quotient(divisor);
}

TEST(ExactDecimalSum, QuotientIsTheExactFractionRoundedOnce) {
    struct Case {
        QStringList values;
        std::uint64_t divisor;
        double expected;
    };
    const Case cases[] = {
        {{"1e16", "1", "-1e16", "1"}, 4, 0.5},
        {{"123456789012345678.9", "-123456789012345678.8", "0.0000001"}, 3, 0.03333336666666667},
        {{"1e300", "-1e300", "1e-300"}, 3, 3.3333333333333334e-301},
        {{"1.7e308", "1.7e308", "-1.7e308"}, 3, 5.666666666666667e+307},
        // 2^53 + 1 and 2^53 + 3 lie half-way between two doubles: the even one is taken ...
        {{"9007199254740993"}, 1, 9007199254740992.0},
        {{"9007199254740995"}, 1, 9007199254740996.0},
        // ... unless anything at all lies beyond the half.
        {{"9007199254740993", "1e-30"}, 1, 9007199254740994.0},
        {{"-9007199254740993", "-1e-30"}, 1, -9007199254740994.0},
        {{"0.1", "-0.1"}, 1, 0.0},
        {{}, 1, 0.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.values.join(' ').toStdString());
        EXPECT_EQ(exactQuotient(c.values, c.divisor), c.expected);
    }
    EXPECT_EQ(exactQuotient({"1.7e308", "1.7e308"}, 1), std::numeric_limits<double>::infinity());
    EXPECT_EQ(exactQuotient({"-1.7e308", "-1.7e308"}, 1), -std::numeric_limits<double>::infinity());
}

// Terms of 36 digits fill a slot within a hundred additions; what moves on to the next power
// of ten must come back whole.
TEST(ExactDecimalSum, LargeSignificandsSpillWithoutLoss) {
    const DecimalNumber nines =
        *readDecimal(QStringLiteral("999999999999999999999999999999999999"));
    ExactDecimalSum sum;
    for (int i = 0; i < 1000; ++i) {
        sum.add(nines);
    }
    sum.addMultiple(nines, 999, true);
    sum.add(*readDecimal(QStringLiteral("1")));
    EXPECT_EQ(sum.value(), 1e36);

    ExactDecimalSum other;
    other.addMultiple(*readDecimal(QStringLiteral("-0.5")), 4);
    other.merge(sum);
    EXPECT_EQ(other.value(), 1e36 - 2);  // 1e36 - 2 rounds to 1e36 as well
    EXPECT_EQ(exactMeanOffset(other, *readDecimal(QStringLiteral("1e36")), 1), -2.0);
}

// 2080 values of several sizes with pairs of large ones that cancel. The mean of their doubles
// (even summed exactly) is 3446.523091346154; that of the decimal texts is the figure below.
TEST(ExactDecimalSum, MeanOfTheDecimalTextsNotOfTheirDoubles) {
    QStringList texts;
    for (int i = 1; i <= 2000; ++i) {
        texts << QStringLiteral("%1e%2").arg(i * 7919 % 20011 - 10000).arg(i % 7 - 3);
        if (i % 50 == 0) {
            texts << QStringLiteral("%1e%2").arg(i).arg(i % 20)
                  << QStringLiteral("-%1e%2").arg(i).arg(i % 20);
        }
    }
    ASSERT_EQ(texts.size(), 2080);
    const double exact = 0x1.aed0bd2a1011ap+11;  // 3446.5230913461537
    EXPECT_EQ(exactQuotient(texts, 2080), exact);
    EXPECT_EQ(*summarize({QStringLiteral("F"), texts}).result.mean, exact);
}

// The same four values in every order give the exact mean, in each tool that shows a mean.
TEST(ExactMeans, CancellingValuesInEveryOrder) {
    struct Case {
        std::array<const char*, 4> values;
        double mean;
    };
    for (const Case& c :
         {Case{{"1e16", "1", "-1e16", "1"}, 0.5}, Case{{"1e15", "0.3", "-1e15", "0.1"}, 0.1}}) {
        std::array<int, 4> order{0, 1, 2, 3};
        do {
            QStringList field;
            for (const int i : order) {
                field << QString::fromLatin1(c.values[static_cast<std::size_t>(i)]);
            }
            SCOPED_TRACE(field.join(' ').toStdString());
            EXPECT_EQ(*summarize({QStringLiteral("F"), field}).result.mean, c.mean);

            const TTestOutcome t = tTests({{"F", "G"}, {field, QStringList{"1", "2", "4"}}});
            ASSERT_FALSE(t.problem);
            EXPECT_EQ(t.result.fields[0].mean, c.mean);

            const AnovaOutcome anova = oneWayAnova(
                {{"F", "G", "H"}, {field, QStringList{"1", "2"}, QStringList{"3", "5"}}, false});
            ASSERT_FALSE(anova.problem);
            EXPECT_EQ(anova.result.mean[0], c.mean);
        } while (std::next_permutation(order.begin(), order.end()));
    }
}

TEST(ExactMeans, AnovaOfGroupsWithoutVariationNamesNoField) {
    const AnovaOutcome equal =
        oneWayAnova({{"A", "B", "C"}, {QStringList{"5", "5"}, {"5", "5"}, {"5", "5"}}, false});
    ASSERT_TRUE(equal.problem);
    EXPECT_EQ(equal.problem->kind, DataProblem::Kind::NoVariation);
    const QString text = describeProblem(*equal.problem, {"A", "B", "C"});
    EXPECT_EQ(text,
              "the values within each group are all equal: there is no variation within groups, "
              "so F is undefined");
    EXPECT_FALSE(text.contains(QStringLiteral("field")));
}

}  // namespace
}  // namespace vorn::stats
