/*
 * Parses decimal text exactly as a sign, a significand of at most 36 significant digits and a
 * power-of-ten exponent, together with the nearest double. Sums and differences of two parsed
 * numbers are first aligned to the smaller exponent and formed exactly in 128-bit integers, then
 * rounded once to a double. When alignment would not fit, they fall back to plain double
 * arithmetic. ShiftedReader takes the first number it sees as its shift and gives every later
 * number as an exact difference from it.
 */
#include "tools/numeric/decimal_number.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>

#include "workspace/number_text.h"

namespace vorn::stats {

namespace {

// Digits past the 36th significant one are dropped, not rounded. Integer digits still raise the
// exponent; fraction digits are ignored.
constexpr int kKeptDigits = 36;
// Exact sums and differences are formed only while both aligned operands stay below 10^37, so
// that their sum, and five times it, stay below 2^128.
constexpr int kAlignedDigits = 37;
// Far outside the double range, so a clamped exponent still gives infinity or zero in
// nearestDouble. It also keeps exponent arithmetic within int.
constexpr int kExponentClamp = 100000;

// Entry k is 10^k for k = 0..38. 10^38 is the largest power of ten below 2^128.
constexpr std::array<Uint128, 39> makePowers() {
    std::array<Uint128, 39> powers{};
    Uint128 p = 1;
    for (auto& entry : powers) {
        entry = p;
        p *= 10;
    }
    return powers;
}
constexpr std::array<Uint128, 39> kPow10 = makePowers();

// Every power up to 1e22 is an exact double, which is what keeps the single multiply or divide in
// nearestDouble correctly rounded.
constexpr std::array<double, 23> kExactPow10 = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                                1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                                1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
constexpr Uint128 kTwoTo53 = Uint128(1) << 53;

bool isBlank(QChar c) {
    return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r' || c == u'\v' || c == u'\f';
}

int digitCount(Uint128 v) {
    int n = 0;
    // Counts decimal digits as the number of powers not above v: 999 gives 3 and 0 gives 0.
    while (n < static_cast<int>(kPow10.size()) && kPow10[static_cast<std::size_t>(n)] <= v) {
        ++n;
    }
    return n;
}

// The double nearest sign * magnitude * 10^exponent.
double nearestDouble(bool negative, Uint128 magnitude, int exponent) {
    double value = 0;
    if (magnitude == 0) {
        value = 0;
    } else if (magnitude < kTwoTo53 && exponent >= -22 && exponent <= 22) {
        // Both operands are exact doubles, so the one operation rounds correctly.
        const auto m = static_cast<double>(static_cast<std::uint64_t>(magnitude));
        value = exponent >= 0 ? m * kExactPow10[static_cast<std::size_t>(exponent)]
                              : m / kExactPow10[static_cast<std::size_t>(-exponent)];
    } else {
        // Past the fast path, the value is spelled out as digits and an exponent, such as
        // "12345e-30", and std::from_chars does the correctly rounded conversion.
        std::array<char, 64> buffer{};
        char* end = buffer.data() + buffer.size();
        char* p = end;
        Uint128 v = magnitude;
        while (v != 0) {
            *--p = static_cast<char>('0' + static_cast<int>(v % 10));
            v /= 10;
        }
        const int digits = static_cast<int>(end - p);
        std::array<char, 96> text{};
        std::size_t length = 0;
        for (char* q = p; q != end; ++q) {
            text[length++] = *q;
        }
        text[length++] = 'e';
        const auto written =
            std::to_chars(text.data() + length, text.data() + text.size(), exponent);
        length = static_cast<std::size_t>(written.ptr - text.data());
        const auto parsed = std::from_chars(text.data(), text.data() + length, value);
        // from_chars leaves value untouched on this error, so the overflow or underflow side is
        // chosen here. Three digits with exponent 400 give 403 > 308, which is infinity; with
        // exponent -400 the result is 0.
        if (parsed.ec == std::errc::result_out_of_range) {
            value = digits + exponent > 308 ? std::numeric_limits<double>::infinity() : 0.0;
        }
    }
    return negative ? -value : value;
}

// sign * magnitude of a, aligned to exponent `to` (to <= a.exponent); false when it would not fit.
bool aligned(const DecimalNumber& a, int to, Uint128& magnitude) {
    const int shift = a.exponent - to;
    if (a.significand == 0) {
        magnitude = 0;
        return true;
    }
    // Only scaling up is allowed. Significand 123 at exponent 5 aligned to 0 has shift 5 and 3 + 5
    // = 8 digits, giving magnitude 12300000.
    if (shift < 0 || digitCount(a.significand) + shift > kAlignedDigits) {
        return false;
    }
    magnitude = a.significand * kPow10[static_cast<std::size_t>(shift)];
    return true;
}

// Exact a + (negateB ? -b : b) as sign, magnitude and exponent; false when it does not fit.
bool exactSum(const DecimalNumber& a, const DecimalNumber& b, bool negateB, bool& negative,
              Uint128& magnitude, int& exponent) {
    // The smaller exponent of the nonzero operands is used, so a zero never drags the alignment
    // down.
    const int e = std::min(a.significand == 0 ? b.exponent : a.exponent,
                           b.significand == 0 ? a.exponent : b.exponent);
    Uint128 ma = 0;
    Uint128 mb = 0;
    if (!aligned(a, e, ma) || !aligned(b, e, mb)) {
        return false;
    }
    const bool na = a.negative;
    // For a difference, b's sign is flipped, and the same addition below serves both cases.
    const bool nb = b.negative != negateB;
    if (na == nb) {
        magnitude = ma + mb;
        negative = na;
    } else if (ma >= mb) {
        magnitude = ma - mb;
        negative = na;
    } else {
        magnitude = mb - ma;
        negative = nb;
    }
    exponent = e;
    return true;
}

}  // namespace

std::optional<DecimalNumber> readDecimal(QStringView text) {
    qsizetype i = 0;
    const qsizetype size = text.size();
    while (i < size && isBlank(text[i])) {
        ++i;
    }
    DecimalNumber number;
    if (i < size && (text[i] == u'+' || text[i] == u'-')) {
        number.negative = text[i] == u'-';
        ++i;
    }
    int kept = 0;
    long long exponent = 0;
    bool anyDigit = false;
    const auto takeDigit = [&](int digit, bool fraction) {
        anyDigit = true;
        // Leading zeros are not kept, but in the fraction they still lower the exponent: "0.005"
        // becomes significand 5, exponent -3.
        if (kept == 0 && digit == 0) {
            if (fraction) {
                --exponent;
            }
            return;
        }
        if (kept < kKeptDigits) {
            number.significand = number.significand * 10 + static_cast<unsigned>(digit);
            ++kept;
            if (fraction) {
                --exponent;
            }
        } else if (!fraction) {
            ++exponent;  // an integer digit beyond those kept still counts for the magnitude
        }
    };
    while (i < size && text[i] >= u'0' && text[i] <= u'9') {
        takeDigit(text[i].unicode() - u'0', false);
        ++i;
    }
    if (i < size && text[i] == u'.') {
        ++i;
        while (i < size && text[i] >= u'0' && text[i] <= u'9') {
            takeDigit(text[i].unicode() - u'0', true);
            ++i;
        }
    }
    // Text with no digit at all is refused, such as "", "-" or ".". Both "5." and ".5" are
    // accepted.
    if (!anyDigit) {
        return std::nullopt;
    }
    if (i < size && (text[i] == u'e' || text[i] == u'E')) {
        ++i;
        bool negativeExponent = false;
        if (i < size && (text[i] == u'+' || text[i] == u'-')) {
            negativeExponent = text[i] == u'-';
            ++i;
        }
        const qsizetype start = i;
        long long written = 0;
        while (i < size && text[i] >= u'0' && text[i] <= u'9') {
            // The written exponent is capped while it is read, so a very long run of exponent
            // digits cannot overflow long long.
            written = std::min<long long>(written * 10 + (text[i].unicode() - u'0'),
                                          10LL * kExponentClamp);
            ++i;
        }
        if (i == start) {
            return std::nullopt;  // "1e" is not a whole number
        }
        exponent += negativeExponent ? -written : written;
    }
    while (i < size && isBlank(text[i])) {
        ++i;
    }
    // Anything left after the number and trailing blanks, as in "12x", makes the text not a
    // number.
    if (i != size) {
        return std::nullopt;
    }
    // A zero's exponent is reset, so "0e99999" aligns like any zero.
    if (number.significand == 0) {
        exponent = 0;
    }
    exponent = std::clamp<long long>(exponent, -kExponentClamp, kExponentClamp);
    number.exponent = static_cast<int>(exponent);
    number.value = nearestDouble(number.negative, number.significand, number.exponent);
    // Overflow is refused: "1e400" is not a number. An underflow to 0 is accepted as a value.
    if (std::isinf(number.value)) {
        return std::nullopt;
    }
    return number;
}

double exactDifference(const DecimalNumber& a, const DecimalNumber& b) {
    bool negative = false;
    Uint128 magnitude = 0;
    int exponent = 0;
    if (!exactSum(a, b, true, negative, magnitude, exponent)) {
        // The operands do not fit once aligned, so the difference is taken of the rounded doubles.
        return a.value - b.value;
    }
    return nearestDouble(negative, magnitude, exponent);
}

double exactMidpoint(const DecimalNumber& a, const DecimalNumber& b) {
    bool negative = false;
    Uint128 magnitude = 0;
    int exponent = 0;
    if (!exactSum(a, b, false, negative, magnitude, exponent)) {
        // Each value is halved before adding, so two values near the double maximum do not
        // overflow.
        return a.value / 2 + b.value / 2;
    }
    // Half of m * 10^e is 5m * 10^(e-1).
    return nearestDouble(negative, magnitude * 5, exponent - 1);
}

std::optional<double> ShiftedReader::read(QStringView text, double* value) {
    const std::optional<DecimalNumber> number = readDecimal(text);
    if (!number) {
        return std::nullopt;
    }
    if (value) {
        *value = number->value;
    }
    return offset(*number);
}

double ShiftedReader::offset(const DecimalNumber& number) {
    // The first number read becomes the shift and has offset 0. For a shift of 100.1, a later
    // 100.3 gives 2 at exponent -1, rounded once to the double 0.2.
    if (!hasShift_) {
        shift_ = number;
        hasShift_ = true;
        return 0.0;
    }
    return exactDifference(number, shift_);
}

}  // namespace vorn::stats
