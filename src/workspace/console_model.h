#pragma once

#include "workspace/flex_grid.h"

namespace vorn {

// What the data console holds besides its widgets: the matrix grid CCost, the one home of the
// matrix. A console is created fresh for every matrix; closing it discards the grid.
struct ConsoleModel {
    FlexGrid CCost{10, 10};
    bool enabled = true;
};

}  // namespace vorn
