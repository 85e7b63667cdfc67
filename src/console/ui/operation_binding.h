#pragma once

#include <QString>
#include <functional>

#include "console/cell_editing.h"
#include "console/ui/console_window.h"
#include "workspace/console_model.h"
#include "workspace/history.h"
#include "workspace/tabrix_session.h"
#include "workspace/workspace.h"

namespace vorn {

// Runs an action that may change the matrix as one step the user can undo (Ctrl+Z), named
// `what`. A cell being typed into becomes its own step first, so the two never mix.
inline std::function<void()> undoable(ConsoleWindow& window, const QString& what,
                                      std::function<void()> action) {
    return [&window, what, action = std::move(action)] {
        window.cellEditing().finishEntry();
        MatrixState before = MatrixState::of(window.session().ws, window.model());
        action();
        window.session().ws.history.record(what, std::move(before), window.session().ws,
                                           window.model());
    };
}

// An option's action that runs a console operation on the window's session and matrix.
inline std::function<void()> runOn(ConsoleWindow& window,
                                   void (*operation)(Session&, ConsoleModel&)) {
    return [&window, operation] { operation(window.session(), window.model()); };
}

// The same as an undoable step.
inline std::function<void()> runOn(ConsoleWindow& window, const QString& what,
                                   void (*operation)(Session&, ConsoleModel&)) {
    return undoable(window, what, runOn(window, operation));
}

}  // namespace vorn
