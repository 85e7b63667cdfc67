#pragma once

#include <functional>

class QAbstractItemView;

namespace vorn {

// Runs `action` when Return or Enter is pressed in `view`: the keyboard's way to click its
// highlighted item. A mouse click stays with the view's own clicked signal, whatever the
// desktop's single- or double-click setting.
void onEnterKey(QAbstractItemView* view, std::function<void()> action);

}  // namespace vorn
