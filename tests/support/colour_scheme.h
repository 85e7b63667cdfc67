#pragma once

// Reading a window's captions the way the eye does, to check that no text vanishes into the
// colour behind it, in any colour scheme.
#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QHash>
#include <QImage>
#include <QLabel>
#include <QPalette>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QWidget>
#include <algorithm>
#include <cmath>

namespace vorn::testing {

// A dark scheme as qt6ct's "darker" gives it: light text on dark grounds.
inline QPalette darkScheme() {
    QPalette dark;
    const QColor ground(53, 53, 53);
    dark.setColor(QPalette::Window, ground);
    dark.setColor(QPalette::WindowText, Qt::white);
    dark.setColor(QPalette::Base, QColor(42, 42, 42));
    dark.setColor(QPalette::AlternateBase, QColor(66, 66, 66));
    dark.setColor(QPalette::Text, Qt::white);
    dark.setColor(QPalette::Button, ground);
    dark.setColor(QPalette::ButtonText, Qt::white);
    dark.setColor(QPalette::Light, QColor(80, 80, 80));
    dark.setColor(QPalette::Midlight, QColor(66, 66, 66));
    dark.setColor(QPalette::Mid, QColor(40, 40, 40));
    dark.setColor(QPalette::Dark, QColor(30, 30, 30));
    dark.setColor(QPalette::Shadow, Qt::black);
    dark.setColor(QPalette::Highlight, QColor(42, 130, 218));
    dark.setColor(QPalette::HighlightedText, Qt::black);
    dark.setColor(QPalette::ToolTipBase, ground);
    dark.setColor(QPalette::ToolTipText, Qt::white);
    return dark;
}

inline double luminance(QRgb pixel) {
    const auto channel = [](int value) {
        const double c = value / 255.0;
        return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(qRed(pixel)) + 0.7152 * channel(qGreen(pixel)) +
           0.0722 * channel(qBlue(pixel));
}

inline double contrast(QRgb a, QRgb b) {
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// Where a control's caption is drawn, in the window: a button with an indicator beside its text
// only counts the text's part.
inline QRect captionArea(QWidget* window, QWidget* control) {
    QRect area = control->rect();
    if (auto* button = qobject_cast<QAbstractButton*>(control)) {
        QStyleOptionButton option;
        option.initFrom(button);
        option.text = button->text();
        if (qobject_cast<QRadioButton*>(button) != nullptr) {
            area = button->style()->subElementRect(QStyle::SE_RadioButtonContents, &option, button);
        } else if (qobject_cast<QCheckBox*>(button) != nullptr) {
            area = button->style()->subElementRect(QStyle::SE_CheckBoxContents, &option, button);
        }
    }
    return QRect(control->mapTo(window, area.topLeft()), area.size());
}

// Whether some pixels of the area stand out from its ground by at least 3:1, as letters must to
// be read. The ground is the colour most of the area is painted in, shades of a gradient taken
// together.
inline bool captionStandsOut(const QImage& picture, const QRect& area) {
    const QRect inside = area.intersected(picture.rect());
    QHash<QRgb, int> shades;
    QHash<QRgb, QRgb> someShade;
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        for (int x = inside.left(); x <= inside.right(); ++x) {
            const QRgb pixel = picture.pixel(x, y);
            const QRgb shade = pixel & 0xF0F0F0u;
            ++shades[shade];
            someShade.insert(shade, pixel);
        }
    }
    QRgb ground = 0;
    int most = -1;
    for (auto it = shades.cbegin(); it != shades.cend(); ++it) {
        if (it.value() > most) {
            ground = someShade.value(it.key());
            most = it.value();
        }
    }
    int standingOut = 0;
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        for (int x = inside.left(); x <= inside.right(); ++x) {
            standingOut += contrast(picture.pixel(x, y), ground) >= 3.0 ? 1 : 0;
        }
    }
    return standingOut >= 6;
}

inline QString captionOf(QWidget* control) {
    if (auto* label = qobject_cast<QLabel*>(control)) {
        return label->pixmap().isNull() ? label->text() : QString();
    }
    if (auto* button = qobject_cast<QAbstractButton*>(control)) {
        return button->text();
    }
    return {};
}

// Every caption the user can read on the window: the names of those lost in their ground.
inline QStringList unreadableCaptions(QWidget* window) {
    const QImage picture = window->grab().toImage();
    QStringList lost;
    for (QWidget* control : window->findChildren<QWidget*>()) {
        const QString caption = captionOf(control).trimmed();
        if (caption.isEmpty() || !control->isVisibleTo(window) || !control->isEnabled() ||
            control->width() < 4 || control->height() < 4) {
            continue;
        }
        if (!captionStandsOut(picture, captionArea(window, control))) {
            lost << (control->objectName().isEmpty() ? caption : control->objectName());
        }
    }
    return lost;
}

// Sets a dark colour scheme for the application while it lives, the earlier one after.
class DarkSchemeScope {
public:
    DarkSchemeScope() : saved_(QApplication::palette()) { QApplication::setPalette(darkScheme()); }
    ~DarkSchemeScope() { QApplication::setPalette(saved_); }
    DarkSchemeScope(const DarkSchemeScope&) = delete;
    DarkSchemeScope& operator=(const DarkSchemeScope&) = delete;

private:
    QPalette saved_;
};

}  // namespace vorn::testing
