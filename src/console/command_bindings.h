#pragma once

namespace vorn {

class ConsoleWindow;

// Each group of console commands connects its controls (options of the window's frames, buttons
// and grid events) to its handlers here, so the window itself stays a layout of controls.
void bindMarkCommands(ConsoleWindow& window);       // mark, insertion and deletion, grid clicks
void bindClipboardCommands(ConsoleWindow& window);  // cut, copy, paste, mouse selection
void bindClearingCommands(ConsoleWindow& window);   // clearing, compaction, record numbering
void bindBookmarkCommands(ConsoleWindow& window);   // bookmarks and restore

}  // namespace vorn
