#pragma once

namespace vorn {

struct NativeMatrix;
struct Session;

// "Tabrix Database" on the input source window: open dialog, read, fill the console. True on
// success; Cancel in the dialog returns false without a message.
bool loadNativeFile(Session& session);
// Puts a matrix into the console and shows it, as a load does, except that the matrix counts as
// not kept in any file (a recovered one). False when the grid refuses its size.
bool openInConsole(Session& session, const NativeMatrix& matrix);
// " KPX Database" on the save window: save dialog, write. True on success.
bool saveNativeFile(Session& session);

}  // namespace vorn
