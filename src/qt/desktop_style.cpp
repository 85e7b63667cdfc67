/*
 * Installs a proxy over Qt's Fusion style that turns off icons on dialog buttons and passes every
 * other style hint on unchanged.
 */
#include "qt/desktop_style.h"

#include <QApplication>
#include <QProxyStyle>
#include <QStyleFactory>

namespace vorn {

namespace {

class DesktopStyle : public QProxyStyle {
public:
    DesktopStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}

    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override {
        if (hint == SH_DialogButtonBox_ButtonsHaveIcons) {
            return 0;
        }
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
};

}  // namespace

void applyDesktopStyle() {
    // QApplication takes ownership of the style passed to setStyle.
    QApplication::setStyle(new DesktopStyle);
}

}  // namespace vorn
