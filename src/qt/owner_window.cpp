#include "qt/owner_window.h"

#include <QApplication>
#include <QWidget>

namespace vorn {

QWidget* ownerWindow() {
    if (QWidget* active = QApplication::activeWindow()) {
        return active;
    }
    // Top-level widgets come in creation order; the newest visible window is the likeliest one
    // the user is looking at.
    const QWidgetList windows = QApplication::topLevelWidgets();
    for (auto it = windows.crbegin(); it != windows.crend(); ++it) {
        QWidget* window = *it;
        if (window->isVisible() && !window->isMinimized() &&
            !window->windowFlags().testFlag(Qt::Popup) &&
            !window->windowFlags().testFlag(Qt::ToolTip)) {
            return window;
        }
    }
    return nullptr;
}

}  // namespace vorn
