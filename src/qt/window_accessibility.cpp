#include "qt/window_accessibility.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QWidget>

namespace vorn {

namespace {

class WindowAccessible : public QAccessibleWidget {
public:
    explicit WindowAccessible(QWidget* window) : QAccessibleWidget(window, QAccessible::Window) {}

    // Asked each time, as a window may be made modal after it was first announced.
    QAccessible::Role role() const override {
        const QWidget* window = widget();
        return window->isModal() || window->windowType() == Qt::Dialog ? QAccessible::Dialog
                                                                       : QAccessible::Window;
    }
};

// A top-level window whose nearest Qt class is QWidget: the classes of our own come first in its
// ancestry, all in our namespace.
bool isPlainWindow(const QWidget* widget) {
    if (!widget->isWindow() ||
        (widget->windowType() != Qt::Window && widget->windowType() != Qt::Dialog)) {
        return false;
    }
    const QMetaObject* type = widget->metaObject();
    while (type != nullptr && QByteArray(type->className()).startsWith("vorn::")) {
        type = type->superClass();
    }
    return type == &QWidget::staticMetaObject;
}

QAccessibleInterface* windowAccessible(const QString& className, QObject* object) {
    auto* widget = qobject_cast<QWidget*>(object);
    // Factories are asked once per class of the object's ancestry; the most derived decides.
    if (widget == nullptr || className != QLatin1String(object->metaObject()->className()) ||
        !isPlainWindow(widget)) {
        return nullptr;
    }
    return new WindowAccessible(widget);
}

}  // namespace

void announceWindowsAsWindows() {
    static const bool installed = [] {
        QAccessible::installFactory(windowAccessible);
        return true;
    }();
    Q_UNUSED(installed);
}

}  // namespace vorn
