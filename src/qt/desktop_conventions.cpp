#include "qt/desktop_conventions.h"

#include "qt/fixed_ground_text.h"
#include "qt/return_presses_buttons.h"
#include "qt/window_accessibility.h"

namespace vorn {

// Installs the three application-wide behaviours in turn, one call each.
void followDesktopConventions() {
    announceWindowsAsWindows();
    pressButtonsWithReturn();
    keepTextReadableOnFixedGrounds();
}

}  // namespace vorn
