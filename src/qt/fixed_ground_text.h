#pragma once

namespace vorn {

// Under a dark colour scheme the desktop gives text a light colour, which vanishes into the
// light background colours our windows fix. From now on a window or control that paints a
// background colour of its own takes dark text with it, for itself and the controls on it; a
// text colour set on it stays. Windows following the desktop's colours keep following them.
void keepTextReadableOnFixedGrounds();

}  // namespace vorn
