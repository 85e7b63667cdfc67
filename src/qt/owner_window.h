#pragma once

class QWidget;

namespace vorn {

// The window a dialog belongs to: the active one, else the one the user last saw on top. A
// dialog without an owner is a window of its own, and closing it when nothing else is active
// must not look to Qt like the program's last window going away.
QWidget* ownerWindow();

}  // namespace vorn
