/*
 * Builds fonts from a point size and style flags: setPoints changes the size and weight of a
 * widget's current font, while namedFont starts from a family name alone.
 */
#include "qt/fonts.h"

#include <QWidget>

namespace vorn {

void setPoints(QWidget* widget, double points, bool bold) {
    QFont font = widget->font();
    font.setPointSizeF(points);
    font.setBold(bold);
    widget->setFont(font);
}

QFont namedFont(const QString& family, double points, bool bold, bool italic, bool underline) {
    QFont font(family);
    font.setPointSizeF(points);
    font.setBold(bold);
    font.setItalic(italic);
    font.setUnderline(underline);
    return font;
}

}  // namespace vorn
