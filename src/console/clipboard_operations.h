#pragma once

namespace vorn {

struct ConsoleModel;
struct Session;

// The program's own clipboards: a whole record (RecordClip) or field (FieldClip) taken at the
// mark and put back at the mark, and a rectangle of cells (SelClip) taken from a selection
// dragged with the mouse and put back with its top-left corner at the mark. Pasting overwrites;
// it never inserts.
//
// Remembered positions outside the grid:
// - Copy, cut and paste of the marked record or field do nothing when the mark's row (record)
//   or column (field) is no longer in the grid, beyond emptying the clipboards they resize.
// - Copy, Cut and Unselect Selection reach only the part of the held rectangle that is still
//   in the grid.
// - A clipboard shorter than the matrix pastes what it holds; the cells beyond its end keep
//   their texts.
namespace ClipboardOperations {

// Marked record and field.
void copyRecord(Session& session, ConsoleModel& console);
void cutRecord(Session& session, ConsoleModel& console);
void pasteRecord(Session& session, ConsoleModel& console);
void copyField(Session& session, ConsoleModel& console);
void cutField(Session& session, ConsoleModel& console);
void pasteField(Session& session, ConsoleModel& console);

// Selection by dragging: the pressed cell is the anchor, the cell under the pointer at the
// release the far corner. A new selection is painted red, the mark among it green; none can be
// made while one is held.
void gridMouseDown(Session& session, ConsoleModel& console);
void gridMouseUp(Session& session, ConsoleModel& console);

// Selection clipboard.
void copySelection(Session& session, ConsoleModel& console);
void cutSelection(Session& session, ConsoleModel& console);
void unselect(Session& session, ConsoleModel& console);
void pasteSelection(Session& session, ConsoleModel& console);

}  // namespace ClipboardOperations

}  // namespace vorn
