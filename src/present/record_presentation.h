#pragma once

namespace vorn {

struct ConsoleModel;
struct Session;

// SHOW: presents the marked record field by field in the record presentation window. Without an
// active mark it says "Nothing is Marked" and presents nothing.
void presentMarkedRecord(Session& session, ConsoleModel& model);

// The commands of the record presentation window. They work on PresentRow and the console grid
// and reach the window only through session.windows; the window draws itself from that state.
//
// PresentRow can name a row that is not in the grid: a stale mark, records deleted while the
// window was open, another matrix loaded, or a matrix without records (paging then lands on
// row 1, which such a matrix does not have). No command reads or writes a cell there:
// - the window presents no record (field identifiers only) and the grid's current cell stays
//   where it was;
// - ShowNext from there goes to record 1 (or to no record, when there are none), ShowPrevious
//   to the last record;
// - clicking a line changes nothing and asks nothing.
namespace RecordPresentation {

// Paging. ShowNext and ShowPrevious hide the console; ShowNext wraps from the last record to the
// first, ShowPrevious stops at record 1 (or stays on row 0 when the mark was on the field
// identifiers). Show First and Show Last start from before the first and after the last row.
void showNext(Session& session, ConsoleModel& model);
void showPrevious(Session& session, ConsoleModel& model);
void showFirst(Session& session, ConsoleModel& model);
void showLast(Session& session, ConsoleModel& model);

// A click on the line of field `field` (1-based): asks for the new value of that field in the
// presented record. An empty answer or Cancel changes nothing, so a value cannot be emptied here.
void changeValue(Session& session, ConsoleModel& model, int field);

// The window's ways out. Back to Spreadsheet and EXIT return to the console (EXIT also closes
// every file); Home closes every file and goes back to the choice of input, leaving the console
// as it is, hidden if paging hid it.
void backToSpreadsheet(Session& session, ConsoleModel& model);
void exitToConsole(Session& session, ConsoleModel& model);
void home(Session& session);

}  // namespace RecordPresentation

}  // namespace vorn
