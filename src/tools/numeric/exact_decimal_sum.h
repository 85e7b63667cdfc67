#pragma once

#include <cstdint>
#include <vector>

#include "tools/numeric/decimal_number.h"

namespace vorn::stats {

// The sum of decimal numbers kept exactly, digit for digit, whatever their signs, sizes and
// order: 1e16 + 1 - 1e16 + 1 is 2, and 1e15 + 0.3 - 1e15 + 0.1 is 0.4, not what the doubles of
// those texts add up to. Only the final quotient is rounded, once, to the nearest double.
//
// Each power of ten has its own pair of 128-bit slots (one for positive, one for negative
// terms); a slot that grows large hands its tens on to the next power, so an addition costs a
// couple of word operations and nothing is ever lost.
class ExactDecimalSum {
public:
    void add(const DecimalNumber& x) {
        if (x.significand >> 126 == 0) {
            addMagnitude(x.negative, x.significand, x.exponent);
        } else {
            addMultiple(x, 1);
        }
    }
    // Adds x `times` times over (with its sign turned when `negate`).
    void addMultiple(const DecimalNumber& x, std::uint64_t times, bool negate = false);
    void merge(const ExactDecimalSum& other);

    // The exact sum divided by `divisor` (at least 1), rounded to the nearest double (ties to
    // even); +-infinity when that lies beyond the double range.
    double quotient(std::uint64_t divisor) const;
    double value() const { return quotient(1); }

private:
    struct Slots {
        Uint128 positive = 0;
        Uint128 negative = 0;
    };
    // magnitude below 2^126.
    void addMagnitude(bool negative, Uint128 magnitude, int exponent);
    std::size_t indexOf(int exponent);
    // The decimal digits of one side's total, digit i standing for 10^(lowest_ + i), without
    // leading zeros.
    std::vector<std::uint8_t> digits(bool negative) const;

    int lowest_ = 0;            // the power of ten of slots_[0]
    std::vector<Slots> slots_;  // slots_[i] holds the terms of 10^(lowest_ + i)
};

// (sum - count * shift) / count, rounded once: the exact mean of values read as offsets from
// `shift`, in those offsets.
double exactMeanOffset(const ExactDecimalSum& sum, const DecimalNumber& shift, std::uint64_t count);

}  // namespace vorn::stats
