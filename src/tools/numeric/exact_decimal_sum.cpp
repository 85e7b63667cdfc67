/*
 * Keeps an exact decimal sum in one pair of slots per power of ten, and turns it into a double
 * only at the end. Terms enter through addMagnitude, which finds or grows the slot for their
 * exponent through indexOf and carries tens upward whenever a slot reaches 2^126; addMultiple and
 * merge feed it in pieces. quotient normalises each side into plain digits and subtracts the
 * smaller side from the larger. It then long-divides the difference by the divisor into a decimal
 * string and lets std::from_chars round that string once.
 */
#include "tools/numeric/exact_decimal_sum.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <string>

namespace vorn::stats {

namespace {

using Digits = std::vector<std::uint8_t>;

// Slots stay below this, so that adding a term below it cannot overflow 128 bits.
constexpr Uint128 kSpill = Uint128(1) << 126;
// 10^18 is below 2^60, so an 18-digit chunk times a 64-bit count stays below 2^124, under kSpill.
constexpr std::uint64_t kTen18 = 1'000'000'000'000'000'000ULL;
// A double is decided by at most 767 significant digits; what lies beyond is only needed as a
// "something more" digit, which the parser reads as such.
constexpr std::size_t kQuotientDigits = 800;

// Digits are stored least significant first, so this drops leading zeros; a number that is all
// zeros becomes empty.
void trim(Digits& digits) {
    while (!digits.empty() && digits.back() == 0) {
        digits.pop_back();
    }
}

// The vectors must be trimmed: a longer one is then the larger, and otherwise the first differing
// digit from the top decides.
bool lessThan(const Digits& a, const Digits& b) {
    if (a.size() != b.size()) {
        return a.size() < b.size();
    }
    for (std::size_t i = a.size(); i-- > 0;) {
        if (a[i] != b[i]) {
            return a[i] < b[i];
        }
    }
    return false;
}

// a - b for a >= b.
Digits minus(const Digits& a, const Digits& b) {
    Digits result(a.size());
    int borrow = 0;
    for (std::size_t i = 0; i < a.size(); ++i) {
        // The borrow of each column is taken into the next. For 100 - 1: 0 - 1 borrows and gives
        // 9, 0 - 0 - 1 borrows again and gives 9, and 1 - 1 gives 0, so the result is 99.
        int t = a[i] - (i < b.size() ? b[i] : 0) - borrow;
        borrow = t < 0 ? 1 : 0;
        result[i] = static_cast<std::uint8_t>(t + 10 * borrow);
    }
    trim(result);
    return result;
}

}  // namespace

std::size_t ExactDecimalSum::indexOf(int exponent) {
    // The first term fixes lowest_ at its own exponent.
    if (slots_.empty()) {
        lowest_ = exponent;
        slots_.resize(1);
        return 0;
    }
    if (exponent < lowest_) {
        // A lower exponent prepends empty slots, so index i keeps meaning 10^(lowest_ + i) for
        // every slot.
        slots_.insert(slots_.begin(), static_cast<std::size_t>(lowest_ - exponent), Slots{});
        lowest_ = exponent;
        return 0;
    }
    const auto index = static_cast<std::size_t>(exponent - lowest_);
    if (index >= slots_.size()) {
        slots_.resize(index + 1);
    }
    return index;
}

void ExactDecimalSum::addMagnitude(bool negative, Uint128 magnitude, int exponent) {
    if (magnitude == 0) {
        return;
    }
    std::size_t i = indexOf(exponent);
    Uint128* slot = negative ? &slots_[i].negative : &slots_[i].positive;
    *slot += magnitude;
    // m * 10^e = (m / 10) * 10^(e + 1) + (m % 10) * 10^e: the tens move up, nothing is lost.
    while (*slot >= kSpill) {
        const Uint128 tens = *slot / 10;
        *slot %= 10;
        i = indexOf(++exponent);
        // indexOf may resize and so reallocate slots_, so the slot pointer is taken afresh after
        // each call rather than kept.
        slot = negative ? &slots_[i].negative : &slots_[i].positive;
        *slot += tens;
    }
}

void ExactDecimalSum::addMultiple(const DecimalNumber& x, std::uint64_t times, bool negate) {
    // Split the significand so that each part times `times` stays below 2^126.
    const bool negative = x.negative != negate;
    Uint128 rest = x.significand;
    int exponent = x.exponent;
    while (rest != 0) {
        // The significand is added in chunks of 18 digits: the lowest chunk at x.exponent, the
        // next at x.exponent + 18, and so on.
        addMagnitude(negative, (rest % kTen18) * times, exponent);
        rest /= kTen18;
        exponent += 18;
    }
}

void ExactDecimalSum::merge(const ExactDecimalSum& other) {
    for (std::size_t i = 0; i < other.slots_.size(); ++i) {
        const int exponent = other.lowest_ + static_cast<int>(i);
        // Each slot of other is below kSpill and so meets the precondition of addMagnitude, which
        // carries on if the sum here reaches kSpill.
        addMagnitude(false, other.slots_[i].positive, exponent);
        addMagnitude(true, other.slots_[i].negative, exponent);
    }
}

std::vector<std::uint8_t> ExactDecimalSum::digits(bool negative) const {
    Digits out;
    out.reserve(slots_.size() + 40);
    Uint128 carry = 0;
    for (const Slots& pair : slots_) {
        // Slot contents can exceed 9, so each one is folded with the running carry into a single
        // digit, and the rest moves up.
        const Uint128 t = (negative ? pair.negative : pair.positive) + carry;
        out.push_back(static_cast<std::uint8_t>(t % 10));
        carry = t / 10;
    }
    while (carry != 0) {
        out.push_back(static_cast<std::uint8_t>(carry % 10));
        carry /= 10;
    }
    trim(out);
    return out;
}

double ExactDecimalSum::quotient(std::uint64_t divisor) const {
    if (divisor == 0) {
        return std::numeric_limits<double>::quiet_NaN();
    }
    const Digits positive = digits(false);
    const Digits negative = digits(true);
    // The sides are compared only after normalising to digits, because raw slot contents cannot be
    // compared directly.
    const bool belowZero = lessThan(positive, negative);
    const Digits magnitude = belowZero ? minus(negative, positive) : minus(positive, negative);
    if (magnitude.empty()) {
        return 0.0;
    }
    // Long division from the leading digit, on past the last one while a remainder is left.
    std::string text;
    text.reserve(kQuotientDigits + 16);
    Uint128 remainder = 0;
    // position is the power of ten of the digit being brought down, and last records the power of
    // the last quotient digit produced.
    int position = lowest_ + static_cast<int>(magnitude.size()) - 1;
    int last = position;
    std::size_t i = magnitude.size();
    while (i > 0 || remainder != 0) {
        // Once the digits run out, zeros are brought down, carrying into negative powers while a
        // remainder is left; a remainder that never clears is cut off at kQuotientDigits.
        const unsigned digit = i > 0 ? magnitude[--i] : 0U;
        const Uint128 current = remainder * 10 + digit;
        // remainder is below divisor, so current is below 10 * divisor and q is a single digit
        // from 0 to 9.
        const auto q = static_cast<int>(current / divisor);
        remainder = current % divisor;
        // Leading zeros of the quotient are not written, but position still advances past them.
        if (q != 0 || !text.empty()) {
            text.push_back(static_cast<char>('0' + q));
        }
        last = position--;
        if (text.size() == kQuotientDigits) {
            const bool more =
                remainder != 0 ||
                std::any_of(magnitude.begin(), magnitude.begin() + static_cast<std::ptrdiff_t>(i),
                            [](std::uint8_t d) { return d != 0; });
            if (more) {
                // A trailing 1 past the cut places the text strictly above the truncated digits,
                // as the exact quotient is, so the rounding sees a nonzero tail.
                text.push_back('1');
                last = position;
            }
            break;
        }
    }
    // The power of ten of the leading digit decides, on overflow or underflow, whether the result
    // becomes infinity or zero.
    const int leading = last + static_cast<int>(text.size()) - 1;
    text.push_back('e');
    text += std::to_string(last);
    double value = 0;
    const auto parsed = std::from_chars(text.data(), text.data() + text.size(), value);
    if (parsed.ec == std::errc::result_out_of_range) {
        value = leading > 0 ? std::numeric_limits<double>::infinity() : 0.0;
    }
    return belowZero ? -value : value;
}

double exactMeanOffset(const ExactDecimalSum& sum, const DecimalNumber& shift,
                       std::uint64_t count) {
    // The sum is copied, so the caller's sum is left unchanged. For values 1000000000.1 and
    // 1000000000.3 with that shift, 2000000000.4 - 2 * 1000000000.1 = 0.2, and halving it gives
    // 0.1.
    ExactDecimalSum offsets = sum;
    offsets.addMultiple(shift, count, true);
    return offsets.quotient(count);
}

}  // namespace vorn::stats
