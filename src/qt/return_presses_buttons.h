#pragma once

namespace vorn {

// Makes Return and Enter press the push button that has the focus, as Space does, in every
// window. Qt does this in dialogs only, where the focused button is the default one; in our other
// windows a keyboard user's Return did nothing.
void pressButtonsWithReturn();

}  // namespace vorn
