#pragma once

#include <QString>
#include <functional>

namespace vorn {

class FlexGrid;
struct FileDialogRequest;
struct Session;

// Writes the console grid to the chosen path; true when the file was committed. On false the
// file that was at the path must be as it was.
using ExportWriter = std::function<bool(const QString& path, const FlexGrid& grid)>;

// What every export of the save window does around its writer: the save dialog; the console
// hidden and the busy pointer while the file is written; then back to the console, on the last
// cell of the grid, with the save window unloaded. Cancel in the dialog or a failed write shows
// " Unrecoverable file error" (critical icon, title "Fatal File Error"), closes all files and
// leaves the save window open for another try. True on success.
bool exportConsole(Session& session, const FileDialogRequest& request, const ExportWriter& write);

}  // namespace vorn
