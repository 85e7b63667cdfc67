#include "console/appearance_operations.h"

#include <optional>

#include "workspace/console_model.h"
#include "workspace/services.h"
#include "workspace/tabrix_session.h"
#include "workspace/workspace.h"

namespace vorn::GridAppearance {

namespace {

// Each fixed-heading item first moves the current cell (to row 1, column 0, row 0 or column 0),
// then switches the heading. The cell left current is painted white, whatever colour it had,
// a mark's green included.
void fixedHeading(FlexGrid& grid, Item item) {
    switch (item) {
        case FixedColumnsOn:
            grid.setRow(1);
            grid.setFixedRows(1);
            break;
        case FixedRowsOn:
            grid.setCol(0);
            grid.setFixedCols(1);
            break;
        case FixedColumnsOff:
            grid.setRow(0);
            grid.setFixedRows(0);
            break;
        default:
            grid.setCol(0);
            grid.setFixedCols(0);
            break;
    }
    grid.setCellBackColor(CellColor::Normal);
}

// The grid's text takes the font and the colour chosen in one dialog.
bool chooseFont(Services& services, FlexGrid& grid) {
    const std::optional<FontChoice> choice = services.fontDialog({grid.font(), grid.foreColor()});
    if (!choice) {
        return false;
    }
    grid.setFont(choice->font);
    grid.setForeColor(choice->color);
    return true;
}

bool chooseFixedLineColor(Services& services, FlexGrid& grid) {
    const std::optional<OleColor> color = services.colorDialog(grid.gridColorFixed());
    if (!color) {
        return false;
    }
    grid.setGridColorFixed(*color);
    return true;
}

bool apply(Session& session, FlexGrid& grid, Item item) {
    switch (item) {
        case FixedColumnsOn:
        case FixedRowsOn:
        case FixedColumnsOff:
        case FixedRowsOff:
            fixedHeading(grid, item);
            return true;
        case Font:
            return chooseFont(session.services, grid);
        case GridColorFixed:
            return chooseFixedLineColor(session.services, grid);
        case NoGridLines:
        case GridLinesFlat:
        case GridLinesInset:
        case GridLinesRaised:
            grid.setGridLines(item - NoGridLines);
            return true;
    }
    return false;
}

}  // namespace

bool chooseItem(Session& session, ConsoleModel& model, int item) {
    if (item < FixedColumnsOn || item > GridLinesRaised) {
        return false;
    }
    FlexGrid& grid = model.CCost;
    try {
        if (!apply(session, grid, static_cast<Item>(item))) {
            return false;
        }
    } catch (const GridError&) {
        return false;
    }
    grid.setFocus();
    return true;
}

}  // namespace vorn::GridAppearance
