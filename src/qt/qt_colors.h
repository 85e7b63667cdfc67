#pragma once

#include <QColor>
#include <QFont>

#include "workspace/grid_types.h"

namespace vorn {

inline QColor toQColor(OleColor c) {
    return QColor(oleRed(c), oleGreen(c), oleBlue(c));
}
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
    return {font.family(), font.pointSizeF(), font.bold(),
            font.italic(), font.strikeOut(),  font.underline()};
}

}  // namespace vorn
