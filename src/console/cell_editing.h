#pragma once

#include <QObject>
#include <QString>
#include <optional>

#include "workspace/input_codes.h"
namespace vorn {

class FlexGrid;
class History;
struct Workspace;

// Typing into the console's grid. The grid never edits a cell itself: it reports keys, and these
// rules decide what they do to the current cell's text and to FreshCell, the flag that makes the
// first character typed into a just-entered cell replace its text. Delete empties the cell.
//
// A key that types nothing (see typesNothing) leaves the cell and FreshCell alone. Emptying a
// fresh cell on every key-down would wipe a value the moment the user pressed Shift to type a
// capital or an arrow to look at the next cell.
class CellEditing : public QObject {
    Q_OBJECT
public:
    // Follows the grid's key and cell events from now on; both must outlive this object. With a
    // history, each cell typed into becomes one step of it when the cell is left.
    CellEditing(Workspace& ws, FlexGrid& grid, History* history = nullptr,
                QObject* parent = nullptr);

    // Hands the cell being typed into to the history now (before an undo, say).
    void finishEntry();

    void keyDown(int keyCode, int shift);
    // A text edited in place replaces the cell's, as one entry.
    void edited(const QString& text);
    void keyPress(int charCode);
    void enterCell();
    void leaveCell();

private:
    void backspace();
    void startTyping();
    void noteEntry();

    struct Entry {
        int row = 0;
        int col = 0;
        QString before;
    };

    Workspace& ws_;
    FlexGrid& grid_;
    History* history_;
    std::optional<Entry> entry_;  // the cell being typed into and its text before
};

// Whether a key-down cannot be the start of a typed character. The keys that type are the
// printable ones, held with nothing or Shift: Space, digits, letters, the keypad's digits and
// operators, and the punctuation keys (Windows codes 32, 48-57, 65-90, 96-111, 186-192, 219-223,
// 226). Every other key types nothing: Tab, Esc, the modifiers and locks, Pause, Print Screen,
// Insert, Delete, the arrows, Page Up/Down, Home, End, the function keys, an unknown key (code 0)
// and any key held with Ctrl or Alt, which makes a shortcut, not text. Enter and Backspace have
// rules of their own and are not asked about. A key judged typing-less that does type (a letter
// of another alphabet arrives with code 0) loses nothing: its KeyPress empties a fresh cell
// before appending.
bool typesNothing(int keyCode, int shift);

}  // namespace vorn
