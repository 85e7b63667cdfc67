#include "console/console_navigation.h"

#include "workspace/flex_grid.h"

namespace vorn::ConsoleNavigation {

namespace {

// The position after `current` among `count` positions, wrapping to 1; `current` itself when
// there is no position 1 to wrap to.
int wrapped(int current, int count) {
    if (current + 1 < count) {
        return current + 1;
    }
    return count > 1 ? 1 : current;
}

}  // namespace

void nextColumn(FlexGrid& grid) {
    grid.setCol(wrapped(grid.col(), grid.cols()));
    grid.setFocus();
}

void nextRow(FlexGrid& grid) {
    grid.setRow(wrapped(grid.row(), grid.rows()));
    grid.setFocus();
}

void firstRow(FlexGrid& grid) {
    grid.setRow(0);
    grid.setFocus();
}

void lastRow(FlexGrid& grid) {
    grid.setRow(grid.rows() - 1);
    grid.setFocus();
}

void firstField(FlexGrid& grid) {
    if (grid.cols() > 1) {
        grid.setCol(1);
    }
    grid.setFocus();
}

void lastColumn(FlexGrid& grid) {
    grid.setCol(grid.cols() - 1);
    grid.setFocus();
}

}  // namespace vorn::ConsoleNavigation
