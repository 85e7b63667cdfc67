/*
 * Attaches an event filter to an item view that turns a Return or Enter key press into a call of
 * the given action and swallows that press, so the view's own handling never sees it.
 */
#include "qt/enter_key.h"

#include <QAbstractItemView>
#include <QKeyEvent>

namespace vorn {

namespace {

class EnterKeyFilter : public QObject {
public:
    // Parented to the view, the filter and its action are deleted along with the view.
    EnterKeyFilter(QObject* parent, std::function<void()> action)
        : QObject(parent), action_(std::move(action)) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            if (key == Qt::Key_Return || key == Qt::Key_Enter) {
                action_();
                return true;
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> action_;
};

}  // namespace

void onEnterKey(QAbstractItemView* view, std::function<void()> action) {
    view->installEventFilter(new EnterKeyFilter(view, std::move(action)));
}

}  // namespace vorn
