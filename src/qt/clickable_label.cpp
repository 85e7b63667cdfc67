/*
 * Makes a label act as a button. It emits clicked on a left release inside it, or on Return, Enter
 * or Space. The first label constructed installs an accessibility factory, so screen readers get a
 * ClickableLabelAccessible for every ClickableLabel, with a button role and a press action that
 * emits the same signal.
 */
#include "qt/clickable_label.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QKeyEvent>
#include <QMouseEvent>

namespace vorn {

namespace {

// What a screen reader sees of a clickable label: a button named by the label's text (which
// may be a value that changes), with the press action a button has.
class ClickableLabelAccessible : public QAccessibleWidget {
public:
    explicit ClickableLabelAccessible(ClickableLabel* label)
        : QAccessibleWidget(label, QAccessible::Button) {
        addControllingSignal(QStringLiteral("clicked()"));
    }

    QString text(QAccessible::Text t) const override {
        // The current label text serves as the name only when no accessible name has been set.
        if (t == QAccessible::Name && widget()->accessibleName().isEmpty()) {
            return label()->text();
        }
        return QAccessibleWidget::text(t);
    }

    QStringList actionNames() const override {
        // Press is listed first, ahead of the base widget's actions.
        return QStringList{pressAction()} + QAccessibleWidget::actionNames();
    }

    void doAction(const QString& actionName) override {
        if (actionName == pressAction()) {
            emit label()->clicked();
            return;
        }
        QAccessibleWidget::doAction(actionName);
    }

private:
    ClickableLabel* label() const { return static_cast<ClickableLabel*>(widget()); }
};

QAccessibleInterface* clickableLabelAccessible(const QString& className, QObject* object) {
    // Qt asks the factory about every object, so any other class gets null and falls through to
    // other factories.
    if (className == QLatin1String(ClickableLabel::staticMetaObject.className())) {
        if (auto* label = qobject_cast<ClickableLabel*>(object)) {
            return new ClickableLabelAccessible(label);
        }
    }
    return nullptr;
}

}  // namespace

ClickableLabel::ClickableLabel(const QString& text, QWidget* parent) : QLabel(text, parent) {
    // The static initializer runs once, so the factory is installed only once however many labels
    // are made.
    static const bool accessibleAsButton = [] {
        QAccessible::installFactory(clickableLabelAccessible);
        return true;
    }();
    Q_UNUSED(accessibleAsButton);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::StrongFocus);
}

void ClickableLabel::mouseReleaseEvent(QMouseEvent* event) {
    // The release must land inside the label, so dragging off before letting go does not click.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
        emit clicked();
    }
    QLabel::mouseReleaseEvent(event);
}

void ClickableLabel::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter ||
        event->key() == Qt::Key_Space) {
        emit clicked();
        // The key is consumed here and is not passed on to QLabel.
        return;
    }
    QLabel::keyPressEvent(event);
}

}  // namespace vorn
