#pragma once

namespace vorn {

struct Session;

// What the console's own commands do, apart from its widgets.
namespace ConsoleActions {

// Home: the console and its grid go without a question (what was not saved is lost), every file
// is closed, and the user is back at the choice of input with the keyboard wizard reset. The
// program-wide variables keep their values.
void home(Session& session);
// Exit: every file is closed and the program ends, without a question.
void exit(Session& session);
// SaveFile: asks for confirmation, then opens the save window; No changes nothing.
void saveFile(Session& session);

// A right press on the console's background arms the mark placement by the next click.
void backgroundMouseDown(Session& session, int button);
// A double click on the grid disarms it.
void gridDoubleClick(Session& session);

}  // namespace ConsoleActions

}  // namespace vorn
