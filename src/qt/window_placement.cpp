/*
 * Centres a window on its screen when it is first shown. An event filter, owned by the window,
 * waits for the first Show event, fits and centres the window, then removes itself and is deleted.
 */
#include "qt/window_placement.h"

#include <QEvent>
#include <QScreen>
#include <QWidget>
#include <algorithm>

namespace vorn {

namespace {

void centreOnScreen(QWidget* window) {
    const QScreen* screen = window->screen();
    if (screen == nullptr || window->isMaximized() || window->isFullScreen()) {
        return;
    }
    const QRect available = screen->availableGeometry();
    window->resize(window->size().boundedTo(available.size()));
    QRect frame = window->frameGeometry();
    frame.moveCenter(available.center());
    // The frame includes the title bar, so it can still be larger than the available area.
    // Clamping keeps its top-left corner on screen.
    window->move(std::max(frame.left(), available.left()), std::max(frame.top(), available.top()));
}

class FirstShowCentring : public QObject {
public:
    explicit FirstShowCentring(QWidget* window) : QObject(window) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show) {
            centreOnScreen(static_cast<QWidget*>(watched));
            watched->removeEventFilter(this);
            // The filter is deleted later, not at once, because it is still running inside its own
            // eventFilter call.
            deleteLater();
        }
        return false;
    }
};

}  // namespace

void centreOnFirstShow(QWidget* window) {
    window->installEventFilter(new FirstShowCentring(window));
}

}  // namespace vorn
