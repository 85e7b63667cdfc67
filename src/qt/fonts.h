#pragma once

#include <QFont>
#include <QString>

class QWidget;

namespace vorn {

// Gives the widget its own font at `points`, bold or not, in its current family.
void setPoints(QWidget* widget, double points, bool bold = false);

// A font of a family the windows name ("Arial", "MS Sans Serif"): fontconfig maps the name to the
// installed look-alike (Liberation Sans for Arial), so sizes and metrics stay as designed.
QFont namedFont(const QString& family, double points, bool bold = false, bool italic = false,
                bool underline = false);

}  // namespace vorn
