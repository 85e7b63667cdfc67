/*
 * Installs an event filter, owned by the window, that swallows each Close event and runs the given
 * action instead.
 */
#include "qt/close_box.h"

#include <QAbstractButton>
#include <QEvent>
#include <QWidget>

namespace vorn {

namespace {

class CloseBoxFilter : public QObject {
public:
    // With the window as parent, the filter is deleted along with the window.
    CloseBoxFilter(QWidget* window, std::function<void()> action)
        : QObject(window), action_(std::move(action)) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::Close) {
            return QObject::eventFilter(watched, event);
        }
        // Ignoring the event keeps the window open, and returning true stops any further handling.
        event->ignore();
        action_();
        return true;
    }

private:
    std::function<void()> action_;
};

}  // namespace

void onCloseBox(QWidget* window, std::function<void()> action) {
    window->installEventFilter(new CloseBoxFilter(window, std::move(action)));
}

void onCloseBox(QWidget* window, QAbstractButton* button) {
    onCloseBox(window, [button] { button->click(); });
}

}  // namespace vorn
