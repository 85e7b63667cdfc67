// t, F and r probabilities. Reference values: Student's t and F critical values as printed in
// standard tables (Fisher and Yates; Pearson and Hartley), the install tree's Pearson table
// (written by SciPy, four decimals), and closed forms where they exist: with df = 1 the t
// distribution is Cauchy (P(|T| > t) = 1 - 2 atan(t) / pi), with df = 2 P(|T| > t) =
// 1 - t / sqrt(2 + t^2); F(2, d) has the upper tail (1 + 2 f / d)^(-d/2).
#include <gtest/gtest.h>

#include <QFile>
#include <QStringList>
#include <cmath>
#include <numbers>

#include "tools/numeric/distributions.h"
#include "workspace/number_text.h"

namespace vorn::stats {
namespace {

TEST(Distributions, StudentTClosedForms) {
    for (const double t : {0.0, 0.3, 1.0, 2.5, 12.7, 300.0}) {
        EXPECT_NEAR(studentTwoTailed(t, 1), 1 - 2 * std::atan(t) / std::numbers::pi, 1e-15);
        const double root = std::sqrt(2 + t * t);
        const double two = 2 / (root * (root + t));  // 1 - t / root, without cancellation
        EXPECT_NEAR(studentTwoTailed(t, 2) / two, 1, 1e-12);
        EXPECT_EQ(studentTwoTailed(-t, 2), studentTwoTailed(t, 2));
    }
    EXPECT_EQ(studentTwoTailed(0, 10), 1);
}

TEST(Distributions, StudentCriticalValuesOfTheTables) {
    // Two-tailed .05 and .01 critical values, three decimals.
    const struct {
        double df;
        double t05;
        double t01;
    } table[] = {{1, 12.706, 63.657}, {2, 4.303, 9.925},  {5, 2.571, 4.032},  {10, 2.228, 3.169},
                 {20, 2.086, 2.845},  {30, 2.042, 2.750}, {120, 1.980, 2.617}};
    for (const auto& row : table) {
        EXPECT_NEAR(studentCritical(0.05, row.df), row.t05, 5e-4 + 1e-12);
        EXPECT_NEAR(studentCritical(0.01, row.df), row.t01, 5e-4 + 1e-12);
        EXPECT_NEAR(studentTwoTailed(studentCritical(0.05, row.df), row.df), 0.05, 1e-14);
    }
}

TEST(Distributions, FisherUpperTail) {
    for (const double d : {1.0, 4.0, 17.0, 250.0}) {
        for (const double f : {0.1, 1.0, 3.0, 40.0}) {
            EXPECT_NEAR(fisherUpperTail(f, 2, d) / std::pow(1 + 2 * f / d, -d / 2), 1, 1e-12);
        }
    }
    // F(.05; 3, 10) = 3.71, F(.01; 4, 20) = 4.43 (Pearson and Hartley, two decimals).
    EXPECT_GT(fisherUpperTail(3.705, 3, 10), 0.05);
    EXPECT_LT(fisherUpperTail(3.715, 3, 10), 0.05);
    EXPECT_GT(fisherUpperTail(4.425, 4, 20), 0.01);
    EXPECT_LT(fisherUpperTail(4.435, 4, 20), 0.01);
    EXPECT_EQ(fisherUpperTail(0, 3, 10), 1);
    // F = t^2 with one numerator degree of freedom.
    EXPECT_NEAR(fisherUpperTail(2.5 * 2.5, 1, 9) / studentTwoTailed(2.5, 9), 1, 1e-13);
}

TEST(Distributions, CorrelationMatchesTheInstalledPearsonTable) {
    QFile file(QStringLiteral(VORN_SOURCE_DIR "/data/drive/VORN/Test/Text/Pearson9599KPX.txt"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    std::vector<QString> items;
    for (const QString& line : QString::fromLatin1(file.readAll()).split(QLatin1Char('\n'))) {
        for (const QString& item : line.split(QLatin1Char(','))) {
            if (!item.trimmed().isEmpty()) {
                items.push_back(item.trimmed());
            }
        }
    }
    const int rows = items[0].toInt();
    const int cols = items[1].toInt();
    ASSERT_EQ(cols, 2);
    for (int i = 0; i < rows; ++i) {
        const double df = *readNumber(items[static_cast<std::size_t>(2 + i)]);
        const auto value = [&](int j) {
            return *readNumber(items[static_cast<std::size_t>(2 + rows + cols + i * cols + j)]);
        };
        EXPECT_NEAR(correlationCritical(0.05, df), value(0), 5e-5 + 1e-12) << "df " << df;
        EXPECT_NEAR(correlationCritical(0.01, df), value(1), 5e-5 + 1e-12) << "df " << df;
        // At the critical r the two-tailed probability is the level itself.
        EXPECT_NEAR(correlationTwoTailed(correlationCritical(0.05, df), df), 0.05, 1e-12);
    }
    // r and t: p of r equals p of t = r sqrt(df / (1 - r^2)).
    const double r = 0.6;
    const double df = 7;
    EXPECT_NEAR(correlationTwoTailed(r, df) / studentTwoTailed(r * std::sqrt(df / (1 - r * r)), df),
                1, 1e-13);
    EXPECT_EQ(correlationTwoTailed(1, 5), 0);
    EXPECT_TRUE(std::isnan(correlationTwoTailed(0.5, 0)));
    EXPECT_TRUE(std::isnan(correlationCritical(0.05, 0)));
}

}  // namespace
}  // namespace vorn::stats
