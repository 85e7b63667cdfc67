#pragma once

namespace vorn {

class ConsoleWindow;

// Each group of console commands connects its controls (options of the window's frames, buttons
// and grid events) to its handlers here, so the window itself stays a layout of controls.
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

}  // namespace vorn
