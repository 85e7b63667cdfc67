/*
 * Reads box text as a number through readNumber, then toInteger16 rounds it into 16-bit range and
 * toWholeNumber accepts only fraction-free values no larger than 2^53 in size.
 */
#include "tools/whole_number.h"

#include <cmath>

#include "workspace/number_text.h"

namespace vorn {

std::optional<qint16> toInteger16(QStringView text) {
    const std::optional<double> value = readNumber(text);
    if (!value) {
        return std::nullopt;
    }
    // nearbyint rounds halves to even in the default rounding mode.
    const double rounded = std::nearbyint(*value);
    // Range is checked after rounding: 32767.4 gives 32767, while 32767.6 rounds to 32768 and is
    // refused.
    if (rounded < -32768.0 || rounded > 32767.0) {
        return std::nullopt;
    }
    return static_cast<qint16>(rounded);
}

std::optional<qint64> toWholeNumber(QStringView text) {
    constexpr double kExact = 9007199254740992.0;  // 2^53
    const std::optional<double> value = readNumber(text);
    if (!value || std::floor(*value) != *value || std::fabs(*value) > kExact) {
        return std::nullopt;
    }
    return static_cast<qint64>(*value);
}

}  // namespace vorn
