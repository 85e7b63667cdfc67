#include "workspace/number_text.h"

#include <QByteArray>

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>

namespace vorn {

namespace {

bool isPlaceholder(QChar c) {
    return c == u'#' || c == u'0';
}

bool isDigit(QChar c) {
    return c >= u'0' && c <= u'9';
}

bool isBlank(QChar c) {
    return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r' || c == u'\v' || c == u'\f';
}

QString nonFiniteText(double value) {
    if (std::isnan(value)) {
        return QStringLiteral("NaN");
    }
    return value > 0 ? QStringLiteral("Inf") : QStringLiteral("-Inf");
}

void appendAscii(QString& out, std::string_view ascii) {
    out += QLatin1StringView(ascii.data(), static_cast<qsizetype>(ascii.size()));
}

// Number of decimals in the exact decimal expansion of a finite double: a binary fraction with
// its lowest set bit at 2^-k has exactly k decimals.
int exactDecimals(double magnitude) {
    if (magnitude == 0) {
        return 0;
    }
    int exponent = 0;
    const double fraction = std::frexp(magnitude, &exponent);
    const auto mantissa = static_cast<std::uint64_t>(std::ldexp(fraction, 53));
    const int lowestBit = exponent - 53 + std::countr_zero(mantissa);
    return std::max(0, -lowestBit);
}

struct DecimalDigits {
    std::string integer;  // no leading zeros: empty when the integer part is zero
    std::string fraction;

    bool isZero() const {
        return integer.empty() && fraction.find_first_not_of('0') == std::string::npos;
    }
};

// Adds one unit in the last place of digits; returns whether it carried out of the front.
bool incrementDigits(std::string& digits) {
    for (auto it = digits.rbegin(); it != digits.rend(); ++it) {
        if (*it != '9') {
            ++*it;
            return false;
        }
        *it = '0';
    }
    return true;
}

// The digits of a finite magnitude rounded half away from zero to `decimals` places. Rounding
// works on the exact expansion, so a tie is a real tie (0.125 -> 0.13) and a double just below
// one (2.675 is 2.67499999...) rounds down, whatever the shortest text of the double looks like.
DecimalDigits roundedDigits(double magnitude, qsizetype decimals) {
    // Worst cases: 309 integer digits, or 1074 decimals of a subnormal.
    std::array<char, 1500> buffer{};
    const auto written = std::to_chars(buffer.data(), buffer.data() + buffer.size(), magnitude,
                                       std::chars_format::fixed, exactDecimals(magnitude));
    const std::string_view text(buffer.data(), written.ptr - buffer.data());
    const auto point = std::min(text.find('.'), text.size());
    const std::string_view exactFraction = text.substr(std::min(point + 1, text.size()));

    DecimalDigits digits{std::string(text.substr(0, point)), {}};
    if (digits.integer == "0") {
        digits.integer.clear();
    }
    const auto kept = static_cast<std::size_t>(decimals);
    if (exactFraction.size() > kept) {
        digits.fraction = exactFraction.substr(0, kept);
        if (exactFraction[kept] >= '5' && incrementDigits(digits.fraction) &&
            incrementDigits(digits.integer)) {
            digits.integer.insert(digits.integer.begin(), '1');
        }
    } else {
        digits.fraction = exactFraction;
        digits.fraction.resize(kept, '0');
    }
    return digits;
}

// Integer digits fill the placeholders from the right; what does not fit goes where the
// leftmost placeholder stands, after any literal text in front of it.
void appendIntegerPart(QString& out, QStringView mask, std::string_view digits) {
    const auto placeholders =
        static_cast<std::size_t>(std::count_if(mask.begin(), mask.end(), isPlaceholder));
    const std::size_t surplus = digits.size() > placeholders ? digits.size() - placeholders : 0;
    std::size_t fromRight = placeholders;
    for (const QChar c : mask) {
        if (!isPlaceholder(c)) {
            out += c;
            continue;
        }
        if (fromRight == placeholders) {
            appendAscii(out, digits.substr(0, surplus));
        }
        --fromRight;
        if (fromRight < digits.size()) {
            out += QLatin1Char(digits[digits.size() - 1 - fromRight]);
        } else if (c == u'0') {
            out += u'0';
        }
    }
    if (placeholders == 0) {
        appendAscii(out, digits);
    }
}

// One digit per placeholder, except that trailing '#' placeholders leave out trailing zeros.
void appendFractionPart(QString& out, QStringView mask, std::string_view digits) {
    std::size_t shown = digits.size();
    for (auto it = mask.rbegin(); it != mask.rend() && shown > 0; ++it) {
        if (!isPlaceholder(*it)) {
            continue;
        }
        if (*it == u'0' || digits[shown - 1] != '0') {
            break;
        }
        --shown;
    }
    std::size_t next = 0;
    for (const QChar c : mask) {
        if (!isPlaceholder(c)) {
            out += c;
            continue;
        }
        if (next < shown) {
            out += QLatin1Char(digits[next]);
        }
        ++next;
    }
}

// Length of the longest leading part of text of the form
//   [sign] (digits [. [digits]] | . digits) [(e|E) [sign] digits]
// and 0 when text does not start that way.
qsizetype numberLength(QStringView text) {
    const auto isSign = [](QChar c) { return c == u'+' || c == u'-'; };
    const auto skipDigits = [&](qsizetype at) {
        while (at < text.size() && isDigit(text[at])) {
            ++at;
        }
        return at;
    };
    qsizetype end = text.size() > 0 && isSign(text[0]) ? 1 : 0;
    const qsizetype integerEnd = skipDigits(end);
    bool hasDigits = integerEnd > end;
    end = integerEnd;
    if (end < text.size() && text[end] == u'.') {
        const qsizetype fractionEnd = skipDigits(end + 1);
        if (hasDigits || fractionEnd > end + 1) {
            hasDigits = true;
            end = fractionEnd;
        }
    }
    if (!hasDigits) {
        return 0;
    }
    if (end < text.size() && (text[end] == u'e' || text[end] == u'E')) {
        qsizetype exponentStart = end + 1;
        if (exponentStart < text.size() && isSign(text[exponentStart])) {
            ++exponentStart;
        }
        const qsizetype exponentEnd = skipDigits(exponentStart);
        if (exponentEnd > exponentStart) {
            end = exponentEnd;
        }
    }
    return end;
}

// Whether an unsigned number text that does not fit a double is too large rather than too small.
// Only the decimal exponent of its leading significant digit matters: out-of-range texts lie
// beyond 1e308 or below 1e-324.
bool exceedsDouble(std::string_view number) {
    const auto e = std::min(number.find_first_of("eE"), number.size());
    const std::string_view mantissa = number.substr(0, e);
    long long exponent = 0;
    if (e < number.size()) {
        std::string_view exponentText = number.substr(e + 1);
        const bool negative = exponentText.front() == '-';
        if (negative || exponentText.front() == '+') {
            exponentText.remove_prefix(1);
        }
        const auto parsed = std::from_chars(exponentText.data(),
                                            exponentText.data() + exponentText.size(), exponent);
        if (parsed.ec != std::errc()) {
            return !negative;  // an exponent beyond long long outweighs any mantissa
        }
        if (negative) {
            exponent = -exponent;
        }
    }
    const auto point = static_cast<long long>(std::min(mantissa.find('.'), mantissa.size()));
    const auto first = mantissa.find_first_of("123456789");
    if (first == std::string_view::npos) {
        return false;
    }
    const auto lead = static_cast<long long>(first);
    return exponent + (lead < point ? point - lead - 1 : point - lead) > 0;
}

// Converts a text numberLength() accepted in full. Too large gives infinity, too small zero.
double convertNumber(QStringView number) {
    const QByteArray ascii = number.toLatin1();
    std::string_view body(ascii.constData(), static_cast<std::size_t>(ascii.size()));
    const bool negative = body.front() == '-';
    if (negative || body.front() == '+') {
        body.remove_prefix(1);
    }
    double value = 0;
    const auto parsed = std::from_chars(body.data(), body.data() + body.size(), value);
    if (parsed.ec == std::errc::result_out_of_range) {
        value = exceedsDouble(body) ? std::numeric_limits<double>::infinity() : 0.0;
    }
    return negative ? -value : value;
}

QStringView withoutLeadingBlanks(QStringView text) {
    qsizetype start = 0;
    while (start < text.size() && isBlank(text[start])) {
        ++start;
    }
    return text.sliced(start);
}

}  // namespace

QString formatMask(double value, QStringView mask) {
    if (!std::isfinite(value)) {
        return nonFiniteText(value);
    }
    const qsizetype point = mask.indexOf(u'.');
    const QStringView integerMask = point < 0 ? mask : mask.first(point);
    const QStringView fractionMask = point < 0 ? QStringView() : mask.sliced(point + 1);
    const qsizetype decimals =
        std::count_if(fractionMask.begin(), fractionMask.end(), isPlaceholder);
    const DecimalDigits digits = roundedDigits(std::fabs(value), decimals);

    QString out;
    out.reserve(mask.size() + static_cast<qsizetype>(digits.integer.size()) + 1);
    if (std::signbit(value) && !digits.isZero()) {
        out += u'-';
    }
    appendIntegerPart(out, integerMask, digits.integer);
    if (point >= 0) {
        out += u'.';
        appendFractionPart(out, fractionMask, digits.fraction);
    }
    return out;
}

QString plainNumberText(double value) {
    if (!std::isfinite(value)) {
        return nonFiniteText(value);
    }
    if (value == 0) {
        return QStringLiteral("0");
    }
    // Shortest round-trip digits as "d.ddde+XX"; the layout is ours.
    std::array<char, 32> buffer{};
    const auto written = std::to_chars(buffer.data(), buffer.data() + buffer.size(),
                                       std::fabs(value), std::chars_format::scientific);
    const std::string_view text(buffer.data(), written.ptr - buffer.data());
    const auto e = text.find('e');
    std::string digits(1, text[0]);
    if (e > 1) {
        digits += text.substr(2, e - 2);
    }
    std::string_view exponentText = text.substr(e + 1);
    const bool negativeExponent = exponentText.front() == '-';
    exponentText.remove_prefix(1);
    int exponent = 0;
    std::from_chars(exponentText.data(), exponentText.data() + exponentText.size(), exponent);
    if (negativeExponent) {
        exponent = -exponent;
    }

    QString out;
    if (value < 0) {
        out += u'-';
    }
    if (exponent < -5 || exponent > 14) {
        out += QLatin1Char(digits[0]);
        if (digits.size() > 1) {
            out += u'.';
            appendAscii(out, std::string_view(digits).substr(1));
        }
        out += negativeExponent ? QStringLiteral("E-") : QStringLiteral("E+");
        out += QString::number(std::abs(exponent)).rightJustified(2, u'0');
    } else if (exponent < 0) {
        out += QStringLiteral("0.");
        out += QString(-exponent - 1, u'0');
        appendAscii(out, digits);
    } else {
        const auto integerDigits = static_cast<std::size_t>(exponent) + 1;
        appendAscii(out, std::string_view(digits).substr(0, integerDigits));
        if (digits.size() > integerDigits) {
            out += u'.';
            appendAscii(out, std::string_view(digits).substr(integerDigits));
        } else {
            out += QString(static_cast<qsizetype>(integerDigits - digits.size()), u'0');
        }
    }
    return out;
}

std::optional<double> readNumber(QStringView text) {
    QStringView trimmed = withoutLeadingBlanks(text);
    while (!trimmed.isEmpty() && isBlank(trimmed.back())) {
        trimmed.chop(1);
    }
    const qsizetype length = numberLength(trimmed);
    if (length == 0 || length != trimmed.size()) {
        return std::nullopt;
    }
    const double value = convertNumber(trimmed);
    if (std::isinf(value)) {
        return std::nullopt;
    }
    return value;
}

double readLeadingNumber(QStringView text) {
    const QStringView rest = withoutLeadingBlanks(text);
    const qsizetype length = numberLength(rest);
    if (length == 0) {
        return 0;
    }
    const double value = convertNumber(rest.first(length));
    if (std::isinf(value)) {
        return std::copysign(std::numeric_limits<double>::max(), value);
    }
    return value;
}

}  // namespace vorn
