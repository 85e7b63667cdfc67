#include "workspace/matrix_replacement.h"

#include "workspace/tabrix_session.h"
#include "workspace/workspace.h"

namespace vorn {

MatrixReplacement::MatrixReplacement(Session& session, QString what)
    : session_(session), what_(std::move(what)) {
    before_ = session_.windows.isConsoleLoaded()
                  ? MatrixState::of(session_.ws, session_.windows.loadConsole())
                  : session_.ws.history.closed();
}

void MatrixReplacement::done() {
    // What a closed console held is replaced now, or was replaced before by what is loaded.
    session_.ws.history.forgetClosed();
    if (before_) {
        session_.ws.history.record(what_, std::move(*before_), session_.ws,
                                   session_.windows.loadConsole());
        before_.reset();
    }
}

}  // namespace vorn
