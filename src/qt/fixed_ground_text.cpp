#include "qt/fixed_ground_text.h"

#include <QApplication>
#include <QRegularExpression>
#include <QStyle>
#include <QStyleFactory>
#include <QWidget>
#include <memory>

namespace vorn {

namespace {

constexpr char kTextFixed[] = "vornTextFixed";
constexpr char kControlsChecked[] = "vornGroundsChecked";

// The palette our fixed colours were chosen against: dark text on light grounds.
const QPalette& lightPalette() {
    static const QPalette light = [] {
        std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
        return fusion ? fusion->standardPalette() : QPalette(Qt::white);
    }();
    return light;
}

// A window whose style sheet gives it a background colour. A style sheet stops the window's
// palette from reaching the controls inside it, so each of those takes the text colours itself.
bool stylesOwnGround(const QWidget* window) {
    return window->styleSheet().contains(QLatin1String("background"));
}

// A control whose own style sheet fixes its text colour: a button's face or a box's ground
// behind that text must be fixed with it, or a red caption sits on a dark face.
bool fixesOwnTextColour(const QWidget* widget) {
    static const QRegularExpression textColour(QStringLiteral("(^|[\\s;{])color\\s*:"));
    return widget->styleSheet().contains(textColour);
}

// Whether the widget's text is drawn on a ground the program fixed: it fills its background
// with a colour set on it, it sits in a window whose style sheet gives the ground, or it fixes
// its text colour.
bool onFixedGround(const QWidget* widget) {
    return stylesOwnGround(widget->window()) ||
           (widget->autoFillBackground() && widget->testAttribute(Qt::WA_SetPalette)) ||
           fixesOwnTextColour(widget);
}

// The light palette's colours for the widget, keeping its own ground and any text colour set on
// it. Controls without a palette of their own take it from the widget.
void giveDarkText(QWidget* widget) {
    const QPalette own = widget->palette();
    QPalette fixed = lightPalette();
    if (widget->testAttribute(Qt::WA_SetPalette)) {
        for (const QPalette::ColorRole role :
             {QPalette::Window, QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
            if (own.isBrushSet(QPalette::Active, role)) {
                fixed.setBrush(role, own.brush(role));
            }
        }
    }
    widget->setPalette(fixed);
    widget->setProperty(kTextFixed, true);
}

bool alreadyFixed(const QWidget* widget) {
    return widget->property(kTextFixed).toBool();
}

// A control whose style was applied before it was placed in its window: its style is taken off,
// the palette given, and the style (a style sheet's colours included) laid over it again.
void giveDarkTextAfterStyling(QWidget* widget) {
    QStyle* style = widget->style();
    style->unpolish(widget);
    giveDarkText(widget);
    style->polish(widget);
}

class FixedGroundText : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* widget = qobject_cast<QWidget*>(watched);
        if (widget == nullptr) {
            return false;
        }
        // Before its style is applied: the style then works on the new palette.
        if (event->type() == QEvent::Polish && !alreadyFixed(widget) && onFixedGround(widget)) {
            giveDarkText(widget);
        }
        // Controls are often styled while being built, before they are in their window; by the
        // window's first showing every one of them is, and a style applied again since may have
        // put back the palette it found.
        if (event->type() == QEvent::Show && widget->isWindow() &&
            !widget->property(kControlsChecked).toBool()) {
            widget->setProperty(kControlsChecked, true);
            if (!alreadyFixed(widget) && onFixedGround(widget)) {
                giveDarkTextAfterStyling(widget);
            }
            const QList<QWidget*> controls = widget->findChildren<QWidget*>();
            for (QWidget* control : controls) {
                if (onFixedGround(control)) {
                    giveDarkTextAfterStyling(control);
                }
            }
        }
        return false;
    }
};

}  // namespace

void keepTextReadableOnFixedGrounds() {
    static const bool installed = [] {
        qApp->installEventFilter(new FixedGroundText(qApp));
        return true;
    }();
    Q_UNUSED(installed);
}

}  // namespace vorn
