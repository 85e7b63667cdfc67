#pragma once

#include <QStringView>
#include <QtGlobal>
#include <optional>

namespace vorn {

// A box that must hold a 16-bit whole number: the text reads as a number as a whole, and that
// number rounded to the nearest whole number (halves to even) lies in -32768 .. 32767. "0.3"
// passes as 0, "2.5" as 2; empty text, a letter and 40000 do not.
std::optional<qint16> toInteger16(QStringView text);

// A box that must hold a whole number of any size a double carries exactly (|n| <= 2^53).
std::optional<qint64> toWholeNumber(QStringView text);

}  // namespace vorn
