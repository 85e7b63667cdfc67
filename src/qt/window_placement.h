#pragma once

class QWidget;

namespace vorn {

// The first time the window is shown (not maximised), it is made to fit the screen and centred
// on it; later showings keep wherever the user moved it.
void centreOnFirstShow(QWidget* window);

}  // namespace vorn
