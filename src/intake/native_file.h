#pragma once

namespace vorn {

struct Session;

// "Tabrix Database" on the input source window: open dialog, read, fill the console. True on
// success; Cancel in the dialog returns false without a message.
bool loadNativeFile(Session& session);
// " KPX Database" on the save window: save dialog, write. True on success.
bool saveNativeFile(Session& session);

}  // namespace vorn
