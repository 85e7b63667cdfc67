#include "intake/access_values.h"

#include <QDate>
#include <QTime>
#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "workspace/date_text.h"
#include "workspace/number_text.h"

namespace vorn {

namespace {

// The serials of 01-01-0100 and 12-31-9999, the dates Access accepts.
constexpr double kFirstSerial = -657434.0;
constexpr double kLastSerial = 2958465.0;
constexpr long long kSecondsPerDay = 86400;

std::uint32_t word(QByteArrayView bytes, qsizetype at) {
    const auto byte = [&](qsizetype i) {
        return static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at + i]));
    };
    return byte(0) | byte(1) << 8 | byte(2) << 16 | byte(3) << 24;
}

// Decimal digits of a magnitude given as 32-bit words, the most significant first; no leading
// zeros ("0" for zero). Long division by 10^9 yields nine digits a step.
std::string digitsOf(std::vector<std::uint32_t> words) {
    std::string digits;
    const auto isZero = [&] {
        return std::all_of(words.begin(), words.end(), [](std::uint32_t w) { return w == 0; });
    };
    do {
        std::uint64_t remainder = 0;
        for (std::uint32_t& w : words) {
            const std::uint64_t current = remainder << 32 | w;
            w = static_cast<std::uint32_t>(current / 1000000000U);
            remainder = current % 1000000000U;
        }
        std::string chunk = std::to_string(remainder);
        if (!isZero()) {
            chunk.insert(0, 9 - chunk.size(), '0');
        }
        digits.insert(0, chunk);
    } while (!isZero());
    return digits;
}

// Places a decimal point `scale` digits from the right, padding with zeros, and drops trailing
// zero decimals down to `keep` of them.
QString withDecimals(bool negative, std::string digits, int scale, int keep) {
    if (scale > 0 && static_cast<int>(digits.size()) <= scale) {
        digits.insert(0, static_cast<std::size_t>(scale + 1) - digits.size(), '0');
    }
    std::string integer = digits.substr(0, digits.size() - static_cast<std::size_t>(scale));
    std::string fraction = digits.substr(integer.size());
    while (static_cast<int>(fraction.size()) > keep && fraction.back() == '0') {
        fraction.pop_back();
    }
    const bool zero = integer.find_first_not_of('0') == std::string::npos &&
                      fraction.find_first_not_of('0') == std::string::npos;
    std::string text = (negative && !zero) ? "-" : "";
    text += integer;
    if (!fraction.empty()) {
        text += '.';
        text += fraction;
    }
    return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

// Windows-1252 differs from Latin-1 only in 0x80..0x9F; the five unassigned bytes map to the C1
// controls of the same value, as Windows itself does.
constexpr std::array<char16_t, 32> kCp1252High = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

}  // namespace

QString accessDateText(double serial) {
    if (!std::isfinite(serial) || serial <= kFirstSerial - 1 || serial >= kLastSerial + 1) {
        return plainNumberText(serial);
    }
    // The whole part counts days (towards zero), the fraction's magnitude is the time of day.
    const double whole = std::trunc(serial);
    long long day = static_cast<long long>(whole);
    long long seconds = std::llround(std::fabs(serial - whole) * kSecondsPerDay);
    if (seconds >= kSecondsPerDay) {
        // Rounded up to the next midnight, which is the next calendar day either side of 1899.
        seconds -= kSecondsPerDay;
        ++day;
    }
    const QDate date = QDate(1899, 12, 30).addDays(day);
    QString text = dateText(date);
    if (seconds != 0) {
        text += QLatin1Char(' ');
        text += timeText(QTime(0, 0).addSecs(static_cast<int>(seconds)));
    }
    return text;
}

QString accessCurrencyText(std::int64_t tenThousandths) {
    const bool negative = tenThousandths < 0;
    // The magnitude of the most negative value still fits the unsigned type.
    const std::uint64_t magnitude = negative ? 0 - static_cast<std::uint64_t>(tenThousandths)
                                             : static_cast<std::uint64_t>(tenThousandths);
    return withDecimals(negative,
                        digitsOf({static_cast<std::uint32_t>(magnitude >> 32),
                                  static_cast<std::uint32_t>(magnitude)}),
                        4, 2);
}

QString accessDoubleText(double value) {
    return plainNumberText(value);
}

QString accessSingleText(float value) {
    if (!std::isfinite(value)) {
        return plainNumberText(value);
    }
    // The shortest digits that identify the single, read as a double, keep those digits. Both
    // conversions ignore the locale: strtod would stop at the point where German uses a comma.
    std::array<char, 64> buffer{};
    const auto written = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    double widened = value;
    std::from_chars(buffer.data(), written.ptr, widened);
    return plainNumberText(widened);
}

QString accessDecimalText(QByteArrayView seventeenBytes, int scale) {
    if (seventeenBytes.size() < 17) {
        return {};
    }
    const bool negative = (static_cast<unsigned char>(seventeenBytes[0]) & 0x80) != 0;
    std::vector<std::uint32_t> magnitude;
    for (int w = 0; w < 4; ++w) {
        magnitude.push_back(word(seventeenBytes, 1 + 4 * w));
    }
    // Access allows 28 decimals; a damaged scale beyond the digits of 2^128 means nothing.
    const int decimals = scale < 0 ? 0 : (scale > 38 ? 38 : scale);
    return withDecimals(negative, digitsOf(magnitude), decimals, 0);
}

QString accessGuidText(QByteArrayView bytes) {
    if (bytes.size() < 16) {
        return {};
    }
    // The first three groups are little-endian numbers, the last two plain bytes.
    static constexpr std::array<int, 16> order = {3, 2, 1,  0,  5,  4,  7,  6,
                                                  8, 9, 10, 11, 12, 13, 14, 15};
    QString text = QStringLiteral("{");
    for (int i = 0; i < 16; ++i) {
        if (i == 4 || i == 6 || i == 8 || i == 10) {
            text += QLatin1Char('-');
        }
        const auto byte = static_cast<unsigned char>(bytes[order[static_cast<std::size_t>(i)]]);
        text += QStringLiteral("%1").arg(byte, 2, 16, QLatin1Char('0')).toUpper();
    }
    text += QLatin1Char('}');
    return text;
}

QString accessJet4Text(QByteArrayView bytes) {
    std::vector<char16_t> units;
    units.reserve(static_cast<std::size_t>(bytes.size()));
    const auto at = [&](qsizetype i) { return static_cast<unsigned char>(bytes[i]); };
    qsizetype i = 0;
    if (bytes.size() >= 2 && at(0) == 0xFF && at(1) == 0xFE) {
        // Unicode compression: single bytes stand for U+0000..U+00FF; a zero byte switches
        // between single bytes and whole UTF-16 units.
        bool compressed = true;
        i = 2;
        while (i < bytes.size()) {
            if (at(i) == 0) {
                compressed = !compressed;
                ++i;
            } else if (compressed) {
                units.push_back(at(i));
                ++i;
            } else if (i + 1 < bytes.size()) {
                units.push_back(static_cast<char16_t>(at(i) | at(i + 1) << 8));
                i += 2;
            } else {
                break;
            }
        }
    } else {
        for (; i + 1 < bytes.size(); i += 2) {
            units.push_back(static_cast<char16_t>(at(i) | at(i + 1) << 8));
        }
    }
    return QString::fromUtf16(units.data(), static_cast<qsizetype>(units.size()));
}

QString accessJet3Text(QByteArrayView bytes) {
    QString text;
    text.reserve(bytes.size());
    for (const char c : bytes) {
        const auto byte = static_cast<unsigned char>(c);
        text += QChar(byte >= 0x80 && byte < 0xA0 ? kCp1252High[byte - 0x80] : char16_t{byte});
    }
    return text;
}

}  // namespace vorn
