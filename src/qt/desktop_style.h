#pragma once

namespace vorn {

// One look for both programs on every desktop: Qt's Fusion style, without the stock icons some
// platform themes put on dialog buttons.
void applyDesktopStyle();

}  // namespace vorn
