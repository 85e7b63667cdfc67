#pragma once

#include <functional>

#include "console/ui/console_window.h"

namespace vorn {

// An option's action that runs a console operation on the window's session and matrix.
inline std::function<void()> runOn(ConsoleWindow& window,
                                   void (*operation)(Session&, ConsoleModel&)) {
    return [&window, operation] { operation(window.session(), window.model()); };
}

}  // namespace vorn
