/*
 * Converts between the grid's OleColor and FontSpec and Qt's QColor and QFont, field by field,
 * with no font matching.
 */
#pragma once

#include <QColor>
#include <QFont>

#include "workspace/grid_types.h"

namespace vorn {

// Window colours beyond the cell colours of the grid (kWhite, kRed, kGreen, ...).
inline constexpr OleColor kLightGreen = 0x00C0FFC0;

// Only red, green and blue carry over; the QColor is opaque.
inline QColor toQColor(OleColor c) {
    return QColor(oleRed(c), oleGreen(c), oleBlue(c));
}
// The alpha of c is dropped.
inline OleColor fromQColor(const QColor& c) {
    return oleRgb(c.red(), c.green(), c.blue());
}

inline QFont toQFont(const FontSpec& wanted) {
    QFont font(wanted.name);
    font.setPointSizeF(wanted.size);
    font.setBold(wanted.bold);
    font.setItalic(wanted.italic);
    font.setStrikeOut(wanted.strikethrough);
    font.setUnderline(wanted.underline);
    return font;
}

inline FontSpec fromQFont(const QFont& font) {
    // The brace order follows toQFont's fields: family, point size, bold, italic, strikeout,
    // underline.
    return {font.family(), font.pointSizeF(), font.bold(),
            font.italic(), font.strikeOut(),  font.underline()};
}

}  // namespace vorn
