#pragma once

namespace vorn {

struct ConsoleModel;
struct Session;

// The console's clearing commands, CompactMatrix and AutoID Records.
namespace ClearingOperations {

// Clear the Cell: empties the current cell.
void clearCell(ConsoleModel& console);
// Clear Marked Row / Column: with an active mark, empties every cell of the marked row (column),
// identifier included; without one, warns and changes nothing. A mark beyond the grid (left from
// a larger matrix) has no cells to clear. Both end on cell (1, 1).
void clearMarkedRow(Session& session, ConsoleModel& console);
void clearMarkedColumn(Session& session, ConsoleModel& console);
// Clear the Matrix: every text and colour goes; the size, the mark, the bookmark, the clipboards
// and the initial matrix stay.
void clearMatrix(Session& session, ConsoleModel& console);
// CompactMatrix: removes null columns, then null rows, with the result of deleting them one at a
// time as Delete Marked Field / Record do (see matrix_compaction.h), but in a single pass. When
// it finds a null line, the mark is left unset on the position of the last one found.
void compactMatrix(Session& session, ConsoleModel& console);
// AutoID Records: after a Yes, record r gets the identifier 10 x r.
void autoIdRecords(Session& session, ConsoleModel& console);

}  // namespace ClearingOperations

}  // namespace vorn
