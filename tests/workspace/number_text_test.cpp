/*
 * Tests the number text routines. formatMask renders a double through a mask of # and 0 digit
 * places, with other characters copied. plainNumberText gives the shortest text that reads back to
 * the same double. readNumber requires the whole text to be a number and otherwise fails, while
 * readLeadingNumber takes the number at the start of the text and gives 0 when there is none.
 * expectMasks and expectReadings run tables of cases under SCOPED_TRACE so a failure names its
 * mask or text, and a random round trip ties plainNumberText to both readers.
 */
#include <gtest/gtest.h>

#include "workspace/number_text.h"

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <optional>
#include <random>
#include <string>
#include <vector>

namespace vorn {
namespace {

// Largest finite double. The leading reader gives it, or its negative, when the text overflows.
constexpr double kMax = std::numeric_limits<double>::max();
constexpr double kInf = std::numeric_limits<double>::infinity();

std::string text(const QString& s) {
    return s.toStdString();
}

// One mask row: the value formatted through the mask must give exactly the expected text.
struct MaskCase {
    const char* mask;
    double value;
    const char* expected;
};

void expectMasks(const std::vector<MaskCase>& cases) {
    for (const MaskCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "mask \"" << c.mask << "\", value " << c.value);
        EXPECT_EQ(text(formatMask(c.value, QString::fromLatin1(c.mask))), c.expected);
    }
}

TEST(FormatMask, PrintsEveryIntegerDigitWithoutLeadingZeroUnderHashes) {
    // Hashes print no leading zero, so 0.5 gives .500. A value with more integer digits than the
    // mask has places still prints all of them, so 12345 under ##.0 is 12345.0. A 0 place forces a
    // digit, so 5 under 000.0 is 005.0. A zero value under hashes alone prints nothing.
    expectMasks({
        {"########.000", 0.5, ".500"},
        {"#######.000", 0.5, ".500"},
        {"########.000", -0.25, "-.250"},
        {"########.000", 0, ".000"},
        {"########.000", 12345.6789, "12345.679"},
        {"##.0", 12345, "12345.0"},
        {"##.00", 12345, "12345.00"},
        {"##.00", 0.034, ".03"},
        {"#.0000", 0.8, ".8000"},
        {"#.0000", -0.25, "-.2500"},
        {"#.0000", 1, "1.0000"},
        {"####", 0, ""},
        {"####", 7, "7"},
        {"0.00", 0, "0.00"},
        {"000.0", 5, "005.0"},
        {"#0.0", 0.25, "0.3"},
        {".00", 12.5, "12.50"},
        {".00", 0.5, ".50"},
        {"#.0", 1e20, "100000000000000000000.0"},
        {"#.000", 5e-324, ".000"},
    });
}

// Ties are decided on the exact value of the double, away from zero: a true tie (0.125, 2.5)
// rounds up where round-half-even would not, a double just below a tie (2.675) rounds down.
TEST(FormatMask, RoundsHalfAwayFromZeroOnTheExactValue) {
    // Carries run through every place. 9.9996 at three decimals becomes 10.000 and 999.5 with no
    // decimals becomes 1000, each gaining an integer digit beyond the mask. 0.4 under #### rounds
    // to 0 and prints nothing.
    expectMasks({
        {"0.00", 2.675, "2.67"},
        {"0.00", 1.005, "1.00"},
        {"#.00", 0.125, ".13"},
        {"#.00", -0.125, "-.13"},
        {"####", 2.5, "3"},
        {"####", -2.5, "-3"},
        {"####", 12.5, "13"},
        {"####", 0.4, ""},
        {"#.0000", 0.99996, "1.0000"},
        {"#.000", 9.9996, "10.000"},
        {"####", 999.5, "1000"},
        // 0.1 is 0.1000000000000000055511151231257827...: the 31st decimal (7) rounds up.
        {"0.000000000000000000000000000000", 0.1, "0.100000000000000005551115123126"},
    });
}

TEST(FormatMask, ValueThatRoundsToZeroHasNoMinusSign) {
    // The sign is chosen after rounding. -0.0004 rounds to zero at three places and prints .000
    // with no minus, and -0.0 prints like 0.
    expectMasks({
        {"#.000", -0.0004, ".000"},
        {"0.0", -0.0, "0.0"},
        {"####", -0.4, ""},
        {"#.000", -5e-324, ".000"},
    });
}

TEST(FormatMask, TrailingHashDecimalsDropTrailingZeros) {
    // A # after the point drops a trailing zero while the point stays: 1 under 0.## is 1., and
    // 1.999 rounds to 2. A 0 place keeps its digit, so 0.#0 still prints 1.50.
    expectMasks({
        {"0.##", 1.5, "1.5"},
        {"0.##", 1, "1."},
        {"0.##", 1.25, "1.25"},
        {"0.##", 1.999, "2."},
        {"#.##", 0, "."},
        {"0.#0", 1.5, "1.50"},
        {"0.0#", 1, "1.0"},
    });
}

TEST(FormatMask, OtherCharactersPrintLiterallyWhereTheyStand) {
    // Only 0 and # are places, so other digits are literal. ####.001 on 12.5 gives two decimals
    // then 1, that is 12.501. The minus goes before a leading $ (-5 gives -$5.00), a second point
    // is literal (#0.0.0 on 1.25 gives 1.2.5), and a mask without places puts the digits after its
    // text.
    expectMasks({
        {"####.001", 12.5, "12.501"},
        {"#.0000001", 0.25, ".2500001"},
        {"#.0000001", 0.05, ".0500001"},
        {"$##0.00", 5, "$5.00"},
        {"$##0.00", 12345, "$12345.00"},
        {"$##0.00", -5, "-$5.00"},
        {"##0.0%", 12.34, "12.3%"},
        {"#0.0.0", 1.25, "1.2.5"},
        {"abc", 12, "abc12"},
    });
}

TEST(FormatMask, NonFiniteValuesHaveFixedNames) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // These names replace the mask entirely.
    expectMasks({{"#.00", nan, "NaN"}, {"#.00", kInf, "Inf"}, {"#.00", -kInf, "-Inf"}});
}

TEST(PlainNumberText, ShortestDigitsInFixedOrScientificNotation) {
    const struct {
        double value;
        const char* expected;
    } cases[] = {
        {0, "0"},
        {-0.0, "0"},
        {0.5, "0.5"},
        {2.5, "2.5"},
        {3, "3"},
        {-2, "-2"},
        {100, "100"},
        {1234.5, "1234.5"},
        {0.1 + 0.2, "0.30000000000000004"},
        {0.0001, "0.0001"},
        {0.00001, "0.00001"},
        {-0.000012345, "-0.000012345"},
        {0.000001, "1E-06"},
        {1.5e-7, "1.5E-07"},
        {123456789012345, "123456789012345"},
        {999999999999999, "999999999999999"},
        {1e15, "1E+15"},
        {1e20, "1E+20"},
        {-1.5e-300, "-1.5E-300"},
        {kMax, "1.7976931348623157E+308"},
        {5e-324, "5E-324"},
        {std::numeric_limits<double>::quiet_NaN(), "NaN"},
        {kInf, "Inf"},
        {-kInf, "-Inf"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "value " << c.value);
        EXPECT_EQ(text(plainNumberText(c.value)), c.expected);
    }
}

// Plain number text is what the grids store and read back, so it must not lose a bit.
TEST(PlainNumberText, ReadsBackAsTheSameDouble) {
    // A fixed seed keeps the 20000 bit patterns the same on every run.
    std::mt19937_64 bits(20240611);
    for (int i = 0; i < 20000; ++i) {
        const std::uint64_t pattern = bits();
        double value = 0;
        // Raw bit patterns cover subnormals, extreme exponents and both signs. Non-finite patterns
        // are skipped, since the round trip is required only for finite values.
        std::memcpy(&value, &pattern, sizeof value);
        if (!std::isfinite(value)) {
            continue;
        }
        const QString shown = plainNumberText(value);
        SCOPED_TRACE(text(shown));
        const std::optional<double> read = readNumber(shown);
        ASSERT_TRUE(read.has_value());
        // Doubles are compared exactly here, so the text must carry every bit of the value.
        EXPECT_EQ(*read, value);
        EXPECT_EQ(readLeadingNumber(shown), value);
    }
}

// whole is nullopt when readNumber must reject the text. leading is what readLeadingNumber gives
// for the same text.
struct ReadCase {
    QString text;
    std::optional<double> whole;  // readNumber
    double leading;               // readLeadingNumber
};

void expectReadings(const std::vector<ReadCase>& cases) {
    for (const ReadCase& c : cases) {
        SCOPED_TRACE("text \"" + text(c.text.left(40)) + "\"");
        EXPECT_EQ(readNumber(c.text), c.whole);
        EXPECT_EQ(readLeadingNumber(c.text), c.leading);
    }
}

TEST(NumberReading, WholeTextAgainstLeadingNumber) {
    const std::nullopt_t fails = std::nullopt;
    // Surrounding blanks, tabs and CRLF are allowed in the whole reading. Trailing text, a second
    // sign, a blank after the sign, a comma, hex, inf, nan, non-ASCII digits or a non-breaking
    // space all make it fail. The leading reading keeps the number read so far and drops an
    // unfinished exponent, so 1e+ gives 1; with no leading digit it gives 0.
    expectReadings({
        {"42", 42, 42},
        {"  42  ", 42, 42},
        {"\t-3.5\r\n", -3.5, -3.5},
        {"+3", 3, 3},
        {"1e3", 1000, 1000},
        {"1E-2", 0.01, 0.01},
        {"1e+5", 100000, 100000},
        {".5", 0.5, 0.5},
        {"5.", 5, 5},
        {"-.5", -0.5, -0.5},
        {"007", 7, 7},
        {"", fails, 0},
        {"   ", fails, 0},
        {"12abc", fails, 12},
        {"abc", fails, 0},
        {"1e3x", fails, 1000},
        {"1e", fails, 1},
        {"1e+", fails, 1},
        {".", fails, 0},
        {"-", fails, 0},
        {"- 3", fails, 0},
        {"--1", fails, 0},
        {"1,5", fails, 1},
        {"1.2.3", fails, 1.2},
        {"12 34", fails, 12},
        {"  7.25 kg", fails, 7.25},
        {"0x10", fails, 0},
        {"inf", fails, 0},
        {"nan", fails, 0},
        {"1e-2x", fails, 0.01},
        // Only ASCII digits count: Arabic-Indic and full-width digits are not numbers.
        {QString::fromUtf8("\u0661\u0662"), fails, 0},
        {QString::fromUtf8("\uFF11\uFF12"), fails, 0},
        {QString::fromUtf8("3\u00A0"), fails, 3},
    });
}

// Beyond the range of a double: too large fails the whole-text reading and saturates the leading
// number; too small reads as zero either way.
TEST(NumberReading, OutOfRangeValues) {
    const std::nullopt_t fails = std::nullopt;
    const QString nines = QString(400, u'9');
    const QString tinyFraction = QStringLiteral("0.") + QString(400, u'0') + u'1';
    // The 400 nines overflow, so the whole reading fails and the leading one gives kMax. The tiny
    // fraction has its 1 at decimal 401, and e500 lifts it to exactly 1e99, so digits far past a
    // double's precision still count. The nines with e-400 fall below 1 by only 1e-400, so they
    // round to exactly 1.
    expectReadings({
        {"1e999", fails, kMax},
        {"-1e999x", fails, -kMax},
        {"1e99999999999999999999999", fails, kMax},
        {nines, fails, kMax},
        {"-" + nines + "e-50", fails, -kMax},
        {"1e-999", 0, 0},
        {"-1e-99999999999999999999999", -0.0, -0.0},
        {tinyFraction, 0, 0},
        {tinyFraction + "e500", 1e99, 1e99},
        {"0e99999", 0, 0},
        {nines + "e-400", 1e0, 1e0},
    });
}

TEST(NumberReading, VeryLongDigitStrings) {
    // 10^6 ones scaled down to about 1.11e9: the reading must use every digit that matters and
    // stay fast.
    const QString ones = QString(1000000, u'1') + QStringLiteral("e-999990");
    const std::optional<double> read = readNumber(ones);
    ASSERT_TRUE(read.has_value());
    // A million ones scaled by 10^-999990 leave ten ones before the point. The expected constant
    // is that value rounded to a double.
    EXPECT_EQ(*read, 1111111111.1111111);
    // The trailing x makes the leading reader stop at the same place and still give the full
    // value.
    EXPECT_EQ(readLeadingNumber(ones + QStringLiteral("x")), 1111111111.1111111);
}

}  // namespace
}  // namespace vorn
