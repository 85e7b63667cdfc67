#pragma once

namespace vorn {

class ConsoleWindow;

// Each group of console commands connects its controls to its handlers here, so the window itself
// stays a layout of controls. Every group binds the same way:
// - commands: onCommand (buttons, menu entries), onTick (check boxes that act), onTextChanged
//   (text boxes) from qt/commands.h, and the frame's OptionFrame for option buttons; each runs
//   however the control is used (mouse, keyboard, menu, assistive technology);
// - lists of commands: onItemChosen (a click on an item, or Enter on the current one);
// - panel state: a plain state struct of the logic, changed by the handlers and put on the
//   controls by one show function that sets them quietly (setCheckedQuietly, setTextQuietly),
//   so showing state never runs a command. A panel another group needs is reached through the
//   console window that owns it, never looked up among its children.
void bindMarkCommands(ConsoleWindow& window);        // mark, insertion and deletion, grid clicks
void bindClipboardCommands(ConsoleWindow& window);   // cut, copy, paste, mouse selection
void bindClearingCommands(ConsoleWindow& window);    // clearing, compaction, record numbering
void bindBookmarkCommands(ConsoleWindow& window);    // bookmarks and restore
void bindSortCommands(ConsoleWindow& window);        // sort and merge
void bindFindCommands(ConsoleWindow& window);        // find and find next
void bindEncryptCommands(ConsoleWindow& window);     // the Encrypt panel
void bindAppearanceCommands(ConsoleWindow& window);  // grid appearance list
void bindPresentCommands(ConsoleWindow& window);     // SHOW: the record presentation window
void bindToolbarAndMenuCommands(ConsoleWindow& window);  // tblNew, menus, shell-out, portal
void bindPrintCommands(ConsoleWindow& window);           // Print this form, snapshot, print window
// Ctrl+F Find, Ctrl+S SaveFile, F1 help topics, Ctrl+Z undo, Ctrl+Y and Ctrl+Shift+Z redo
void bindConsoleKeys(ConsoleWindow& window);

}  // namespace vorn
