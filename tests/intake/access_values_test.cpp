/*
 * Checks the functions that turn raw Access values into text: day serials, currency held in
 * ten-thousandths, doubles and singles, 17-byte decimals with a scale, GUIDs, and Jet 4 and Jet 3
 * text bytes. Each test pairs inputs with the exact string expected.
 */
#include "intake/access_values.h"
#include "support/printers.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <cmath>
#include <limits>
#include <ostream>

// Readable failure messages for texts.
namespace vorn {
namespace {

TEST(AccessValuesTest, DatesReadTheDaySerial) {
    struct Case {
        double serial;
        const char* text;
    };
    // Serial 0 is 12-30-1899, and the fraction is the time of day, left out at midnight. For -1.25
    // the whole part -1 gives 12-29-1899 and the 0.25 gives 06:00:00.
    const Case cases[] = {
        {0, "12-30-1899"},
        {1, "12-31-1899"},
        {2, "01-01-1900"},
        {-1626, "07-18-1895"},  // the edge fixture's dates before 1900
        {-1598, "08-15-1895"},
        {-1619, "07-25-1895"},
        {44999.395833333336, "03-14-2023 09:30:00"},
        {45005.698263888888, "03-20-2023 16:45:30"},
        {45107.999988425923, "06-30-2023 23:59:59"},
        // Before 12-30-1899 the fraction still counts forwards from midnight.
        {-1.25, "12-29-1899 06:00:00"},
        {-0.5, "12-30-1899 12:00:00"},
        {0.5, "12-30-1899 12:00:00"},
        // A time that rounds to the next midnight is that day.
        {1.9999999999, "01-01-1900"},
        {-1.9999999999, "12-30-1899"},
        {73050, "12-31-2099"},
        {73051, "01-01-2100"},
        {-657434, "01-01-0100"},
        {2958465, "12-31-9999"},
        {-36522, "01-01-1800"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.serial);
        EXPECT_EQ(accessDateText(c.serial), c.text);
    }
}

TEST(AccessValuesTest, ADamagedDateShowsItsNumber) {
    // Values outside any date come back as their number, with an upper-case exponent and NaN or
    // Inf spelled out.
    EXPECT_EQ(accessDateText(1e300), "1E+300");
    EXPECT_EQ(accessDateText(-1e7), "-10000000");
    EXPECT_EQ(accessDateText(std::numeric_limits<double>::quiet_NaN()), "NaN");
    EXPECT_EQ(accessDateText(std::numeric_limits<double>::infinity()), "Inf");
}

TEST(AccessValuesTest, CurrencyKeepsItsFourDecimalsExactly) {
    struct Case {
        std::int64_t stored;
        const char* text;
    };
    // The stored value is in ten-thousandths, shown with at least two decimals and trailing zeros
    // past those trimmed. 125000 is 12.5000 and gives "12.50"; 12340 is 1.2340 and gives "1.234".
    // The int64 extremes come out whole, without rounding.
    const Case cases[] = {
        {12345678, "1234.5678"},
        {125000, "12.50"},
        {-157500, "-15.75"},
        {210000, "21.00"},
        {0, "0.00"},
        {5, "0.0005"},
        {-5, "-0.0005"},
        {3200, "0.32"},
        {12340, "1.234"},
        {std::numeric_limits<std::int64_t>::max(), "922337203685477.5807"},
        {std::numeric_limits<std::int64_t>::min(), "-922337203685477.5808"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(accessCurrencyText(c.stored), c.text);
    }
}

TEST(AccessValuesTest, FloatingValuesAreTheShortestTextThatReadsBack) {
    EXPECT_EQ(accessDoubleText(0.1), "0.1");
    EXPECT_EQ(accessDoubleText(-2.5), "-2.5");
    EXPECT_EQ(accessDoubleText(1e-300), "1E-300");
    EXPECT_EQ(accessDoubleText(1.0 / 3), "0.3333333333333333");
    EXPECT_EQ(accessDoubleText(123456789), "123456789");
    // A single is shown by the digits that identify the single, not its double's expansion.
    EXPECT_EQ(accessSingleText(0.1F), "0.1");
    // 16777217 cannot be held by a float and becomes 16777216 at compile time, so that is the
    // single's shortest text.
    EXPECT_EQ(accessSingleText(16777217.0F), "16777216");
    EXPECT_EQ(accessSingleText(-3.25F), "-3.25");
    EXPECT_EQ(accessSingleText(1e-30F), "1E-30");
}

QByteArray decimalBytes(bool negative, std::uint32_t high, std::uint32_t middle,
                        std::uint32_t low) {
    // Builds 17 bytes: a sign byte of 0x80 or 0, then four little-endian 32-bit words: zero, high,
    // middle, low.
    QByteArray bytes(1, negative ? '\x80' : '\0');
    for (std::uint32_t word : {0U, high, middle, low}) {
        for (int i = 0; i < 4; ++i) {
            bytes += static_cast<char>(word >> (8 * i) & 0xFF);
        }
    }
    return bytes;
}

TEST(AccessValuesTest, DecimalsAreExact) {
    // 123450 at scale 4 is 12.3450, and trailing zeros are trimmed. 1500 at scale 2 drops the
    // point, and a negative zero shows as "0".
    EXPECT_EQ(accessDecimalText(decimalBytes(false, 0, 0, 123450), 4), "12.345");
    EXPECT_EQ(accessDecimalText(decimalBytes(true, 0, 0, 5), 2), "-0.05");
    EXPECT_EQ(accessDecimalText(decimalBytes(false, 0, 0, 1500), 2), "15");
    EXPECT_EQ(accessDecimalText(decimalBytes(false, 0, 0, 0), 3), "0");
    EXPECT_EQ(accessDecimalText(decimalBytes(true, 0, 0, 0), 0), "0");
    // 2^96 - 1 with no decimals: all 29 digits.
    EXPECT_EQ(accessDecimalText(decimalBytes(false, 0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF), 0),
              "79228162514264337593543950335");
    EXPECT_EQ(accessDecimalText(decimalBytes(false, 0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF), 28),
              "7.9228162514264337593543950335");
    // Five bytes are too few for a decimal, so the text is empty.
    EXPECT_EQ(accessDecimalText(QByteArray(5, '\0'), 0), "");
}

TEST(AccessValuesTest, GuidsInBraces) {
    const QByteArray bytes = QByteArray::fromHex("40fc296b47ca6710b31d00dc010aa4f1");
    // The first three groups are byte-reversed from storage (40fc296b becomes 6B29FC40); the last
    // two keep stored order.
    EXPECT_EQ(accessGuidText(bytes), "{6B29FC40-CA47-1067-B31D-00DC010AA4F1}");
}

TEST(AccessValuesTest, Jet4TextPlainAndCompressed) {
    // UTF-16 little-endian, a character outside the basic plane included.
    const QString wide = QStringLiteral("K\u00f6nigsweg \u6771 \U0001F600");
    QByteArray utf16;
    // Each QChar is one UTF-16 unit, so the emoji goes in as its surrogate pair.
    for (const QChar c : wide) {
        utf16 += static_cast<char>(c.unicode() & 0xFF);
        utf16 += static_cast<char>(c.unicode() >> 8);
    }
    EXPECT_EQ(accessJet4Text(utf16), wide);
    // Compressed: single bytes for U+0001..U+00FF, a zero byte switching to whole units and back.
    EXPECT_EQ(accessJet4Text(QByteArray("\xff\xfe"
                                        "Caf\xe9",
                                        6)),
              QStringLiteral("Caf\u00e9"));
    // After the ff fe marker, "ab" are single bytes. A zero byte switches to the two-byte unit 71
    // 67 (U+6771), and the next zero switches back for "cd".
    EXPECT_EQ(accessJet4Text(QByteArray("\xff\xfe"
                                        "ab\0\x71\x67\0cd",
                                        10)),
              QStringLiteral("ab\u6771cd"));
    EXPECT_EQ(accessJet4Text(QByteArray("\xff\xfe", 2)), "");
    // An odd byte at the end of a damaged value is dropped.
    EXPECT_EQ(accessJet4Text(QByteArray("a\0b", 3)), "a");
}

TEST(AccessValuesTest, Jet3TextIsWindows1252) {
    // Windows-1252 maps 0x80 to the euro sign and 0x93 and 0x94 to curly double quotes.
    EXPECT_EQ(accessJet3Text(QByteArray("Caf\xe9 \x80 \x93q\x94", 10)),
              QStringLiteral("Caf\u00e9 \u20ac \u201cq\u201d"));
}

}  // namespace
}  // namespace vorn
