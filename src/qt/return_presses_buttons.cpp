/*
 * Installs one application-wide event filter that makes a plain Return or Enter click the push
 * button receiving it. The filter acts only on buttons that are neither default nor auto-default,
 * which press themselves.
 */
#include "qt/return_presses_buttons.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPushButton>

namespace vorn {

namespace {

bool isPlainReturn(const QKeyEvent* key) {
    // Enter is the keypad key and carries KeypadModifier, so that flag is masked off. Shift, Ctrl,
    // Alt or an auto-repeat still disqualify the key.
    const bool returnKey = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
    const Qt::KeyboardModifiers others = key->modifiers() & ~Qt::KeypadModifier;
    return returnKey && others == Qt::NoModifier && !key->isAutoRepeat();
}

class ReturnPressesButtons : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress) {
            return false;
        }
        auto* button = qobject_cast<QPushButton*>(watched);
        // A button that is a dialog's default, or becomes it when focused, presses itself.
        if (button == nullptr || button->autoDefault() || button->isDefault() ||
            !isPlainReturn(static_cast<QKeyEvent*>(event))) {
            return false;
        }
        if (button->isEnabled()) {
            button->click();
        }
        // The key is consumed whether or not the button is enabled.
        return true;
    }
};

}  // namespace

void pressButtonsWithReturn() {
    // The static initialiser runs once, so repeated calls never install a second filter.
    static const bool installed = [] {
        qApp->installEventFilter(new ReturnPressesButtons(qApp));
        return true;
    }();
    Q_UNUSED(installed);
}

}  // namespace vorn
