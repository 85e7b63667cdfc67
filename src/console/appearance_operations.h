#pragma once

namespace vorn {

struct ConsoleModel;
struct Session;

// The grid appearance list (lstGrid): display settings of the console grid. No cell text changes.
namespace GridAppearance {

// The items of the list, by index. The two items naming fixed columns switch the fixed heading
// row (row 0) and the two naming fixed rows the fixed heading column (column 0).
enum Item : int {
    FixedColumnsOn = 0,
    FixedRowsOn = 1,
    FixedColumnsOff = 2,
    FixedRowsOff = 3,
    Font = 4,
    GridColorFixed = 5,
    NoGridLines = 6,
    GridLinesFlat = 7,
    GridLinesInset = 8,
    GridLinesRaised = 9,
};

// Runs the action of the chosen item and focuses the grid. Answers whether the action went
// through, which is when the list goes away. A cancelled dialog or a setting the grid refuses
// ends the action at once, silently, with nothing more changed and the list still offered.
// The four fixed-heading items also paint the cell they leave current white.
bool chooseItem(Session& session, ConsoleModel& model, int item);

}  // namespace GridAppearance

}  // namespace vorn
