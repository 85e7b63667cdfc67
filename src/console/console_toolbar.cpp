/*
 * Builds the console's tblNew toolbar with one icon-only action for each entry of kToolbarButtons.
 * Each action's tile icon is drawn from the kIconLooks entry at the same index, and the action is
 * named and tagged with the button's key and described by its description.
 */
#include "console/console_toolbar.h"

#include <QAction>
#include <QPainter>
#include <QPixmap>
#include <QToolBar>
#include <QToolButton>

#include "qt/design_name.h"

namespace vorn {

namespace {

constexpr int kIconSize = 28;

// A tile with a short sign for each tool, drawn here so the toolbar needs no image files.
struct IconLook {
    const char* sign;
    QRgb color;
};
// Entry i draws the icon of kToolbarButtons[i]; the array's size is tied to that list, so the two
// cannot differ in length.
constexpr std::array<IconLook, kToolbarButtons.size()> kIconLooks{{
    {"i", 0x2f6fb0},
    {"Rnd", 0x7a4fb0},
    {"Pr", 0x2f8f6f},
    {"Key", 0xb07a1f},
    {"M", 0x1f7fb0},
    {"t", 0xb04f4f},
    {"F", 0x8f5f2f},
    {"r", 0x3f8f3f},
    {"$", 0x1f8f8f},
    {"\u03a3", 0x5f5f9f},
}};

QIcon toolIcon(const IconLook& look) {
    // The pixmap is twice the icon size with a device pixel ratio of 2, so the icon stays sharp on
    // high-density screens.
    QPixmap pixmap(kIconSize * 2, kIconSize * 2);
    pixmap.setDevicePixelRatio(2);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF tile(1, 1, kIconSize - 2, kIconSize - 2);
    painter.setPen(QColor(look.color).darker(140));
    painter.setBrush(QColor(look.color));
    painter.drawRoundedRect(tile, 5, 5);
    QFont font(QStringLiteral("Arial"));
    font.setBold(true);
    const QString sign = QString::fromUtf8(look.sign);
    // Signs longer than two characters get the smaller font: Rnd and Key are drawn at 10 pixels,
    // Pr at 15.
    font.setPixelSize(sign.size() > 2 ? 10 : 15);
    painter.setFont(font);
    painter.setPen(Qt::white);
    painter.drawText(tile, Qt::AlignCenter, sign);
    return QIcon(pixmap);
}

}  // namespace

QToolBar* makeConsoleToolbar() {
    auto* toolbar = withDesignName(new QToolBar, "tblNew");
    toolbar->setMovable(false);
    toolbar->setFloatable(false);
    toolbar->setIconSize(QSize(kIconSize, kIconSize));
    toolbar->setToolButtonStyle(Qt::ToolButtonIconOnly);
    for (std::size_t i = 0; i < kToolbarButtons.size(); ++i) {
        const ToolbarButton& button = kToolbarButtons[i];
        const QString description = QString::fromLatin1(button.description);
        QAction* action = toolbar->addAction(toolIcon(kIconLooks[i]), description);
        action->setObjectName(QString::fromLatin1(button.key));
        // The key is both the object name and the action's data, so either one identifies the
        // tool.
        action->setData(QString::fromLatin1(button.key));
        // Set outright: the texts Qt derives from an action's text are trimmed, and one
        // description starts with a blank.
        action->setToolTip(description);
        action->setIconText(description);
        if (QWidget* widget = toolbar->widgetForAction(action)) {
            withDesignName(widget, button.key);
            widget->setAccessibleName(description);
        }
    }
    return toolbar;
}

}  // namespace vorn
