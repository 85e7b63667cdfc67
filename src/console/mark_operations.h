#pragma once

namespace vorn {

struct ConsoleModel;
struct Session;

// The mark: a remembered cell standing for a record (its row) and a field (its column), and the
// insertion and deletion of whole records and fields at it.
//
// A mark can outlive the size of the matrix it was set on (after deletions, or when another
// matrix was loaded). No command touches a cell that is not there:
// - Show Mark does nothing; Remove Mark and a placement by click skip repainting a cell that is
//   gone, and still forget it.
// - An insertion adds the empty record or field at the end and stops when the mark names no
//   place in the grown matrix. Add Field Left Of Mark leaves its "0" field at the end.
// - A deletion removes the last record or field.
namespace MarkOperations {

// The "MARK Operations" options.
void setMark(Session& session, ConsoleModel& console);
void showMark(Session& session, ConsoleModel& console);
void removeMark(Session& session, ConsoleModel& console);
void addRecordAfter(Session& session, ConsoleModel& console);
void addRecordBefore(Session& session, ConsoleModel& console);
void addFieldRight(Session& session, ConsoleModel& console);
void addFieldLeft(Session& session, ConsoleModel& console);
void deleteRecord(Session& session, ConsoleModel& console);
void deleteField(Session& session, ConsoleModel& console);

// Grid events. A right press arms the placement of the mark by the next click; the click places
// it (red) on the clicked cell. After Set Mark the next click moves the mark; once a click has
// placed it, plain clicks leave it alone until Remove Mark or another right press.
void gridMouseDown(Session& session, int button);
void gridClick(Session& session, ConsoleModel& console);

}  // namespace MarkOperations

}  // namespace vorn
