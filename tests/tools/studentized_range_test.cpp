// The studentized range distribution against four independent sources:
//  1. k = 2, where Q = sqrt(2) |T| exactly (T Student's t, Boost.Math): any df, to 1e-12;
//  2. published tables: Harter (1960), Ann. Math. Statist. 31, 1122-1147, three decimals as
//     reprinted in Kutner, Nachtsheim, Neter and Li, Applied Linear Statistical Models, Table B.9;
//     Pearson and Hartley, Biometrika Tables for Statisticians I, Table 29 (two decimals);
//  3. the critical-value tables of the install tree, written by SciPy's studentized_range
//     (tools/critical_tables.py), three decimals;
//  4. the defining double integral taken here by Boost's adaptive Gauss-Kronrod and exp-sinh
//     quadrature (a different rule, adaptive where ours is fixed), and R 4.2.2's ptukey.
#include <gtest/gtest.h>

#include <QFile>
#include <QStringList>
#include <boost/math/distributions/normal.hpp>
#include <boost/math/distributions/students_t.hpp>
#include <boost/math/quadrature/exp_sinh.hpp>
#include <boost/math/quadrature/gauss_kronrod.hpp>
#include <cmath>
#include <limits>

#include "tools/numeric/studentized_range.h"
#include "workspace/number_text.h"

namespace vorn::stats {
namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();

TEST(StudentizedRange, TwoMeansIsStudentsTTimesRootTwo) {
    for (const double df : {1.0, 2.0, 3.0, 7.0, 10.0, 25.0, 60.0, 500.0, 1e5}) {
        const boost::math::students_t t(df);
        for (const double q : {0.1, 1.0, 2.77, 4.0, 9.0, 30.0}) {
            SCOPED_TRACE(testing::Message() << "df " << df << " q " << q);
            const double exact = 2 * cdf(complement(t, q / std::sqrt(2.0)));
            EXPECT_NEAR(studentizedRangeUpperTail(q, 2, df) / exact, 1, 1e-12);
        }
        const double exactQ = std::sqrt(2.0) * quantile(complement(t, 0.025));
        EXPECT_NEAR(studentizedRangeQuantile(0.95, 2, df) / exactQ, 1, 1e-12);
    }
    const boost::math::normal z;
    EXPECT_NEAR(studentizedRangeUpperTail(3.0, 2, kInf), 2 * cdf(complement(z, 3 / std::sqrt(2.0))),
                1e-14);
}

struct Published {
    int k;
    double df;
    double q95;
    double q99;
    double halfUnit;  // half a unit of the last printed digit
};

TEST(StudentizedRange, QuantilesMatchPublishedTables) {
    const Published table[] = {
        // Harter (1960), three decimals.
        {2, kInf, 2.772, 3.643, 5e-4},
        {3, kInf, 3.314, 4.120, 5e-4},
        {4, kInf, 3.633, 4.403, 5e-4},
        {5, kInf, 3.858, 4.603, 5e-4},
        {10, kInf, 4.474, 5.157, 5e-4},
        {3, 10, 3.877, 5.270, 5e-4},
        {4, 10, 4.327, 5.769, 5e-4},
        {5, 10, 4.654, 6.136, 5e-4},
        // Pearson and Hartley, two decimals.
        {3, 5, 4.60, 6.98, 5e-3},
        {5, 5, 5.67, 8.42, 5e-3},
        {10, 5, 6.99, 10.24, 5e-3},
        {3, 20, 3.58, 4.64, 5e-3},
        {5, 20, 4.23, 5.29, 5e-3},
        {10, 20, 5.01, 6.09, 5e-3},
        {20, 20, 5.71, 6.82, 5e-3},
        {3, 60, 3.40, 4.28, 5e-3},
        {10, 60, 4.65, 5.45, 5e-3},
        {3, 120, 3.36, 4.20, 5e-3},
        {10, 120, 4.56, 5.30, 5e-3},
        {20, kInf, 5.01, 5.65, 5e-3},
    };
    for (const Published& row : table) {
        SCOPED_TRACE(testing::Message() << "k " << row.k << " df " << row.df);
        EXPECT_NEAR(studentizedRangeQuantile(0.95, row.k, row.df), row.q95, row.halfUnit + 1e-9);
        EXPECT_NEAR(studentizedRangeQuantile(0.99, row.k, row.df), row.q99, row.halfUnit + 1e-9);
    }
}

// The critical-value table layout: R, C, R row labels, C column labels, R x C values.
std::vector<QString> tableItems(const QString& name) {
    QFile file(QStringLiteral(VORN_SOURCE_DIR "/data/drive/VORN/Test/Text/") + name);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    std::vector<QString> items;
    for (const QString& line : QString::fromLatin1(file.readAll()).split(QLatin1Char('\n'))) {
        for (const QString& item : line.split(QLatin1Char(','))) {
            if (!item.trimmed().isEmpty()) {
                items.push_back(item.trimmed());
            }
        }
    }
    return items;
}

TEST(StudentizedRange, QuantilesMatchTheInstalledTukeyTables) {
    for (const auto& [name, p] : {std::pair{QStringLiteral("TukeyKPX95.txt"), 0.95},
                                  std::pair{QStringLiteral("TukeyKPX99.txt"), 0.99}}) {
        const std::vector<QString> items = tableItems(name);
        const int rows = items[0].toInt();
        const int cols = items[1].toInt();
        ASSERT_EQ(items.size(), static_cast<std::size_t>(2 + rows + cols + rows * cols));
        // Four rows of each file, every column: df 5, 12, 20 and the last row (26).
        for (const int i : {0, 7, 15, rows - 1}) {
            const double df = readLeadingNumber(items[static_cast<std::size_t>(2 + i)]);
            for (int j = 0; j < cols; ++j) {
                const int k = static_cast<int>(
                    readLeadingNumber(items[static_cast<std::size_t>(2 + rows + j)]));
                const double printed =
                    *readNumber(items[static_cast<std::size_t>(2 + rows + cols + i * cols + j)]);
                SCOPED_TRACE(testing::Message()
                             << name.toStdString() << " k " << k << " df " << df);
                EXPECT_NEAR(studentizedRangeQuantile(p, k, df), printed, 5e-4 + 1e-9);
            }
        }
    }
}

// P(Q > q) by the defining integrals, with Boost's adaptive quadrature.
double independentUpperTail(double q, int k, double df) {
    const auto rangeBelow = [k](double w) {
        const auto inner = [k, w](double z) {
            const double phi = std::exp(-z * z / 2) / std::sqrt(2 * M_PI);
            const double a = 0.5 * std::erfc(-z / std::sqrt(2.0));
            const double b = 0.5 * std::erfc(-(z - w) / std::sqrt(2.0));
            return k * phi * std::pow(a - b, k - 1);
        };
        return boost::math::quadrature::gauss_kronrod<double, 31>::integrate(inner, -12.0, 12.0 + w,
                                                                             8, 1e-12);
    };
    const double h = df / 2;
    const double logNorm = std::log(2.0) + h * std::log(h) - std::lgamma(h);
    const auto outer = [&](double s) {
        if (s == 0) {
            return 0.0;
        }
        const double density = std::exp(logNorm + (df - 1) * std::log(s) - h * s * s);
        return density * rangeBelow(q * s);
    };
    boost::math::quadrature::exp_sinh<double> integrator;
    return 1 - integrator.integrate(outer, 0.0, kInf, 1e-11);
}

TEST(StudentizedRange, TailAgreesWithAnIndependentQuadratureAndWithR) {
    struct Case {
        double q;
        int k;
        double df;
        double r;  // R 4.2.2: ptukey(q, k, df, lower.tail = FALSE)
    };
    const Case cases[] = {
        {3.5, 3, 10, 0.0771033108386604}, {4, 5, 20, 0.0695871439286063},
        {2.5, 2, 5, 0.137342126434132},   {5, 10, 30, 0.0374229828507008},
        {6, 4, 8, 0.0120685383904933},    {3, 6, 120, 0.283479996100051},
        {8, 3, 12, 0.000289110203388732}, {4.5, 20, 60, 0.182201420567939},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "q " << c.q << " k " << c.k << " df " << c.df);
        const double ours = studentizedRangeUpperTail(c.q, c.k, c.df);
        EXPECT_NEAR(ours / independentUpperTail(c.q, c.k, c.df), 1, 1e-8);
        EXPECT_NEAR(ours / c.r, 1, 1e-6);
        // The quantile inverts the tail.
        EXPECT_NEAR(studentizedRangeQuantile(1 - ours, c.k, c.df) / c.q, 1, 1e-10);
    }
}

TEST(StudentizedRange, FarTailKeepsItsRelativeAccuracy) {
    // k = 2 again, where the exact tail is known however small it is.
    for (const double df : {5.0, 30.0, 1000.0}) {
        const boost::math::students_t t(df);
        for (const double q : {15.0, 25.0}) {
            const double exact = 2 * cdf(complement(t, q / std::sqrt(2.0)));
            ASSERT_GT(exact, 0);
            EXPECT_NEAR(studentizedRangeUpperTail(q, 2, df) / exact, 1, 1e-10)
                << "df " << df << " q " << q << " exact " << exact;
        }
    }
    EXPECT_LT(studentizedRangeUpperTail(40, 10, 1000), 1e-100);
    EXPECT_GT(studentizedRangeUpperTail(40, 10, 1000), 0);
}

TEST(StudentizedRange, RefusesWhatIsUndefined) {
    EXPECT_TRUE(std::isnan(studentizedRangeUpperTail(3, 1, 10)));
    EXPECT_TRUE(std::isnan(studentizedRangeUpperTail(3, 3, 0)));
    EXPECT_TRUE(std::isnan(studentizedRangeQuantile(1.0, 3, 10)));
    EXPECT_EQ(studentizedRangeUpperTail(0, 3, 10), 1);
    EXPECT_EQ(studentizedRangeCdf(-1, 3, 10), 0);
}

}  // namespace
}  // namespace vorn::stats
