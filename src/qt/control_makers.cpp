/*
 * Builds Qt controls stamped with their design names, and styles them through style sheets and
 * palettes using OleColor values converted by toQColor.
 */
#include "qt/control_makers.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

#include "qt/design_name.h"
#include "qt/qt_colors.h"

namespace vorn {

namespace {

// Gives the colour as a "#rrggbb" name for use in style sheets.
QString css(OleColor color) {
    return toQColor(color).name();
}

}  // namespace

QRadioButton* makeOption(const QString& caption, const char* designName, const QString& toolTip) {
    auto* option = withDesignName(new QRadioButton(caption), designName);
    option->setToolTip(toolTip);
    return option;
}

QPushButton* makeButton(const QString& caption, const char* designName, const QString& toolTip) {
    auto* button = withDesignName(new QPushButton(caption), designName);
    button->setToolTip(toolTip);
    return button;
}

QCheckBox* makeCheck(const QString& caption, const char* designName) {
    return withDesignName(new QCheckBox(caption), designName);
}

QGroupBox* makeFrame(const QString& caption, const char* designName) {
    return withDesignName(new QGroupBox(caption), designName);
}

QListWidget* makeList(const char* designName, const QString& accessibleName,
                      const QStringList& items, const QString& toolTip) {
    auto* list = withDesignName(new QListWidget, designName);
    list->setAccessibleName(accessibleName);
    list->setToolTip(toolTip);
    list->addItems(items);
    return list;
}

// With click focus only, the Tab key skips the list, but a click still focuses it.
void makeDisplayOnly(QAbstractItemView* list) {
    list->setFocusPolicy(Qt::ClickFocus);
}

// The border and pressed background use darker(150), which divides the brightness by 1.5, and
// hover uses lighter(115), which raises it by 15%. A base brightness of 210 gives 140 and about
// 241. Focus shows a 2-pixel black border.
void paintButton(QPushButton* button, OleColor background, OleColor text) {
    const QColor base = toQColor(background);
    button->setStyleSheet(
        QStringLiteral("QPushButton { background: %1; color: %2; font-weight: bold;"
                       " border: 1px solid %3; border-radius: 4px; padding: 5px 14px; }"
                       "QPushButton:hover { background: %4; }"
                       "QPushButton:pressed { background: %3; }"
                       "QPushButton:focus { border: 2px solid %5; }")
            .arg(base.name(), css(text), base.darker(150).name(), base.lighter(115).name(),
                 QColor(Qt::black).name()));
}

void paintOption(QRadioButton* option, OleColor background) {
    option->setStyleSheet(
        QStringLiteral("QRadioButton { color: black; background: %1; border-radius: 3px;"
                       " padding: 3px 6px; }")
            .arg(css(background)));
}

// Both roles are set because edit boxes draw with Text and labels draw with WindowText.
void setTextColor(QWidget* widget, OleColor color) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Text, toQColor(color));
    palette.setColor(QPalette::WindowText, toQColor(color));
    widget->setPalette(palette);
}

// Scales the current size to 85%, so 10 points becomes 8.5.
void setSmallFont(QWidget* widget) {
    QFont font = widget->font();
    font.setPointSizeF(font.pointSizeF() * 0.85);
    widget->setFont(font);
}

void hideAll(std::initializer_list<QWidget*> widgets) {
    for (QWidget* widget : widgets) {
        widget->hide();
    }
}

}  // namespace vorn
