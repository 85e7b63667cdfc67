#pragma once

#include <functional>

class QAbstractButton;
class QWidget;

namespace vorn {

// The title bar's close box runs `action` instead of closing the window: a window goes only the
// way its own buttons take it, so closing the last one shown never ends the program or drops the
// matrix behind the user's back. The action unloads or hides the window when it should go.
void onCloseBox(QWidget* window, std::function<void()> action);
// The close box does what `button` does (the window's Return or Back button).
void onCloseBox(QWidget* window, QAbstractButton* button);

}  // namespace vorn
