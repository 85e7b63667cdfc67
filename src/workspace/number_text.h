#pragma once

#include <QString>
#include <QStringView>

#include <optional>

namespace vorn {

// Number texts never depend on the system locale: the decimal point is always a full stop and
// only ASCII digits are read or written. Non-finite values print as "NaN", "Inf" and "-Inf".

// Formats value under a number mask: '#' an optional digit, '0' a required digit, the first '.'
// the decimal point; every other character (digits 1-9 included, ',' '%' '-', a second '.') is
// printed literally at its place.
//
// The value is rounded half away from zero, on its exact decimal value, to as many decimals as
// there are placeholders after the point. Every integer digit is printed even when the mask has
// fewer placeholders; digits fill the integer placeholders from the right, surplus digits go
// where the leftmost placeholder stands (just before the point when there is none), unused '0'
// placeholders print 0 and unused '#' placeholders nothing, so 0.5 under "#.00" is ".50" and 0
// under "####" is "". Trailing '#' decimal placeholders drop trailing zeros ("0.##": 1.5 is
// "1.5", 1 is "1."). A negative value that does not round to zero gets a leading '-'.
QString formatMask(double value, QStringView mask);

// The shortest decimal text that reads back as the same double: fixed notation when the decimal
// exponent lies in -5..14 ("0.0001", "123456789012345"), otherwise "1E+20", "1.5E-07". Negative
// zero prints as "0".
QString plainNumberText(double value);

// Reads a text that must be a number as a whole: optional blanks, an optional sign, digits with
// an optional full stop, an optional exponent, optional blanks. Empty or blank text, any other
// character, "inf", "nan" and hexadecimal fail, and so does a value too large for a double; a
// value too small for one reads as zero.
std::optional<double> readNumber(QStringView text);

// Reads the longest leading part of text (after leading blanks) that forms a number as above,
// and 0 when there is none: "12abc" is 12, "1e3x" is 1000, "1e" is 1, "." is 0. A reading too
// large for a double saturates to the largest finite double of its sign, so comparisons with it
// still come out the right way; one too small reads as zero.
double readLeadingNumber(QStringView text);

}  // namespace vorn
