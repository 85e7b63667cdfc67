#pragma once

#include <QString>
#include <QWidget>

namespace vorn {

// Gives a control its design name: the object name code and tests look it up by, and the
// accessible description assistive technology reads.
template <typename W>
W* withDesignName(W* widget, const char* designName) {
    widget->setObjectName(QString::fromLatin1(designName));
    widget->setAccessibleDescription(QString::fromLatin1(designName));
    return widget;
}

}  // namespace vorn
