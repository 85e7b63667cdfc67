#pragma once

#include <QString>

namespace vorn {

struct Session;

// What the start screen's controls and the About box's buttons do.
namespace StartActions {
void createNewDatabase(Session& session);
void loadExistingDatabase(Session& session);
void exitProgram(Session& session);
// The close box of a window whose only way out is EXIT (start screen, input source, console).
// A matrix the console holds would be lost without a word, so the user is asked first when
// there is one; otherwise the program ends as EXIT ends it.
void closeBoxExit(Session& session);
void whatIsTabrix(Session& session);
void disclaimer(Session& session);
void help(Session& session);
void about(Session& session);
// The About box's OK.
void aboutOk(Session& session);
// The About box's System Info.
void systemInformation(Session& session);
}  // namespace StartActions

// "Version " and the program's version, as the About box shows it.
QString versionText();

}  // namespace vorn
