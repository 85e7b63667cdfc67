#pragma once

#include <QStringView>
#include <optional>

namespace vorn::stats {

__extension__ typedef unsigned __int128 Uint128;

// A number text read without rounding: value = (negative ? -1 : 1) * significand * 10^exponent.
// At most 36 significant digits are kept (later digits are cut off, which no double could show
// anyway); `value` is the double nearest the text, the same double readNumber() gives.
struct DecimalNumber {
    bool negative = false;
    Uint128 significand = 0;
    int exponent = 0;
    double value = 0;
};

// Reads a text that must be a number as a whole, under exactly the rules of readNumber()
// (workspace/number_text.h): optional blanks, sign, digits with an optional full stop, an optional
// exponent, optional blanks. Empty text, any other character and a value beyond the double range
// fail.
std::optional<DecimalNumber> readDecimal(QStringView text);

// a - b, worked out exactly in decimal and rounded once to the nearest double. When the two
// exponents lie so far apart that the exact difference needs more than 36 digits, the doubles
// are subtracted instead (the difference is then dominated by the larger number anyway).
double exactDifference(const DecimalNumber& a, const DecimalNumber& b);

// (a + b) / 2, exactly in decimal, rounded once.
double exactMidpoint(const DecimalNumber& a, const DecimalNumber& b);

// Reads the values of one or several columns as offsets from a shift value: the first number
// read becomes the shift, and every value read (the first included) is turned into value - shift,
// exactly in decimal and rounded once. Data such as 1000000000.1, 1000000000.2, ... keep all their
// digits this way: their offsets are .1, .2, ... to full double precision, and sums of squares
// built from them lose nothing to the common leading digits.
class ShiftedReader {
public:
    // The offset of the text from the shift, or nothing when the text is not a number. The text's
    // own double is left in `value` when that is given.
    std::optional<double> read(QStringView text, double* value = nullptr);
    // The offset of a number already read (the first one becomes the shift).
    double offset(const DecimalNumber& number);

    bool hasShift() const { return hasShift_; }
    // The shift as the nearest double (0 before anything was read).
    double shift() const { return shift_.value; }
    const DecimalNumber& shiftNumber() const { return shift_; }

private:
    DecimalNumber shift_;
    bool hasShift_ = false;
};

}  // namespace vorn::stats
