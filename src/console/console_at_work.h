#pragma once

#include <optional>

#include "workspace/flex_grid.h"
#include "workspace/services.h"

namespace vorn {

struct Session;

// The frame of the whole-record and whole-field commands: while one is alive the pointer is the
// hourglass, the console (or only its grid) is out of sight and the grid's changes are batched,
// so a shift of a hundred thousand records repaints once. Whatever way the command ends, the
// console comes back with the normal pointer.
class ConsoleAtWork {
public:
    enum class Hide { Console, GridOnly };

    ConsoleAtWork(Session& session, FlexGrid& grid, Hide hide = Hide::Console);
    ~ConsoleAtWork();
    ConsoleAtWork(const ConsoleAtWork&) = delete;
    ConsoleAtWork& operator=(const ConsoleAtWork&) = delete;

    // A hidden widget cannot take the focus, so the grid gets it once the console is back.
    void focusGridAfterwards() { focusGrid_ = true; }

private:
    Session& session_;
    FlexGrid& grid_;
    Hide hide_;
    BusyPointer busy_;
    bool focusGrid_ = false;
    std::optional<FlexGrid::BulkUpdate> batch_;
};

}  // namespace vorn
