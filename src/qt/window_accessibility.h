#pragma once

namespace vorn {

// Has assistive technology announce every window built straight on QWidget as a window, or a
// dialog when it is modal or made as one, as Qt does for main windows and dialogs by itself.
// Without it such a window is announced as a client area (a "filler") with no role of a window.
void announceWindowsAsWindows();

}  // namespace vorn
