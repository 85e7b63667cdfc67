/*
 * Tests readDecimal, which reads decimal text and keeps its digits along with the nearest double.
 * It must accept and reject exactly the texts readNumber does and give the same double, including
 * the sign of zero. 20000 random texts check that the double is the nearest one. exactDifference
 * and exactMidpoint work on the digits and round only once, ShiftedReader reports values as
 * offsets from the first value it read, and AccurateSum keeps the low-order bits that plain
 * addition drops.
 */
#include <gtest/gtest.h>

#include <QString>
#include <random>

#include "tools/numeric/accurate_sum.h"
#include "tools/numeric/decimal_number.h"
#include "workspace/number_text.h"

namespace vorn::stats {
namespace {

TEST(DecimalNumber, AcceptsExactlyWhatReadNumberAccepts) {
    const char* texts[] = {
        "0",       "-0",
        "12",      " 12 ",
        "+3.5",    ".5",
        "5.",      "1e3",
        "1E-3",    "-2.5e+2",
        "1e",      "e3",
        ".",       "",
        " ",       "1,5",
        "12abc",   "inf",
        "nan",     "0x10",
        "1e400",   "1e-400",
        "- 1",     "1 2",
        "\t7\r\n", "00012.5000",
        "1.e5",    "123456789012345678901234567890123456789012345678901234567890"};
    for (const char* text : texts) {
        SCOPED_TRACE(text);
        const auto decimal = readDecimal(QString::fromLatin1(text));
        const auto number = readNumber(QString::fromLatin1(text));
        ASSERT_EQ(decimal.has_value(), number.has_value());
        if (number) {
            // EXPECT_EQ counts -0 and 0 as equal, so the sign bit is compared separately to catch
            // "-0".
            EXPECT_EQ(decimal->value, *number);
            EXPECT_EQ(std::signbit(decimal->value), std::signbit(*number));
        }
    }
}

TEST(DecimalNumber, ItsDoubleIsTheNearestOneForRandomTexts) {
    // A fixed seed makes the random texts, and so any failure, reproducible.
    std::mt19937_64 random(11);
    std::uniform_int_distribution<int> digits(1, 20);
    std::uniform_int_distribution<int> digit(0, 9);
    std::uniform_int_distribution<int> exponent(-40, 40);
    for (int i = 0; i < 20000; ++i) {
        QString text;
        const int n = digits(random);
        for (int d = 0; d < n; ++d) {
            text += QChar(u'0' + digit(random));
        }
        // The point can go anywhere, from before the first digit to after the last.
        text.insert(static_cast<int>(random() % (n + 1)), QLatin1Char('.'));
        if (text == QLatin1String(".")) {
            continue;
        }
        // The exponent ranges from -40 to 40, so results include both small and large magnitudes.
        text += QStringLiteral("e%1").arg(exponent(random));
        const auto decimal = readDecimal(text);
        ASSERT_TRUE(decimal) << text.toStdString();
        EXPECT_EQ(decimal->value, *readNumber(text)) << text.toStdString();
    }
}

TEST(DecimalNumber, DifferencesAndMidpointsAreExactBeforeTheOneRounding) {
    const auto number = [](const char* text) { return *readDecimal(QString::fromLatin1(text)); };
    // Near 1e9 the doubles carry errors of about 1e-7. Subtracting the decimal digits first gives
    // exactly 0.2, which is then rounded once.
    EXPECT_EQ(exactDifference(number("1000000000.3"), number("1000000000.1")), 0.2);
    EXPECT_EQ(exactDifference(number("1000000000000.4"), number("1000000000000.5")), -0.1);
    EXPECT_EQ(exactDifference(number("0.3"), number("0.1")), 0.2);  // 0.3 - 0.1 in doubles is not
    EXPECT_NE(0.3 - 0.1, 0.2);
    EXPECT_EQ(exactDifference(number("-2.5"), number("4")), -6.5);
    // The midpoint is taken from the digits, then rounded once to the double nearest 0.15.
    EXPECT_EQ(exactMidpoint(number("0.1"), number("0.2")), 0.15);
    EXPECT_EQ(exactMidpoint(number("1000000000.1"), number("1000000000.2")), 1000000000.15);
    EXPECT_EQ(exactMidpoint(number("-3"), number("3")), 0);
    // Exponents too far apart for 36 digits: the doubles are used.
    EXPECT_EQ(exactDifference(number("1e30"), number("1e-30")), 1e30);
}

TEST(DecimalNumber, ShiftedReaderKeepsTheDigitsOfLargeValues) {
    ShiftedReader reader;
    std::vector<double> offsets;
    for (const char* text : {"1000000000.1", "1000000000.2", "1000000000.3", "999999999.9"}) {
        offsets.push_back(*reader.read(QString::fromLatin1(text)));
    }
    // The first value read becomes the shift, and every later value is returned relative to it.
    EXPECT_EQ(reader.shift(), 1000000000.1);
    // 999999999.9 lies below the shift, so its offset is negative: -0.2.
    EXPECT_EQ(offsets, (std::vector<double>{0, 0.1, 0.2, -0.2}));
    // Text that cannot be read gives an empty optional rather than an offset.
    EXPECT_FALSE(reader.read(QStringLiteral("12,5x")));
}

TEST(AccurateSum, KeepsWhatPlainAdditionLoses) {
    AccurateSum sum;
    // Doubles near 1e16 are 2 apart, so plain addition rounds 1e16 + 1 back to 1e16 and ends at 1
    // instead of 2.
    for (const double x : {1e16, 1.0, -1e16, 1.0}) {
        sum += x;
    }
    EXPECT_EQ(sum.value(), 2);
}

}  // namespace
}  // namespace vorn::stats
