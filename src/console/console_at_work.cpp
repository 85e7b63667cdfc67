/*
 * While the object lives, the console or only its grid is hidden, the pointer is busy and grid
 * changes are batched; the destructor undoes each of these.
 */
#include "console/console_at_work.h"

#include "workspace/services.h"
#include "workspace/tabrix_session.h"

namespace vorn {

ConsoleAtWork::ConsoleAtWork(Session& session, FlexGrid& grid, Hide hide)
    : session_(session), grid_(grid), hide_(hide), busy_(session.services) {
    if (hide_ == Hide::GridOnly) {
        grid_.setVisible(false);
    } else {
        session_.windows.setConsoleVisible(false);
    }
    batch_.emplace(grid_);
}

ConsoleAtWork::~ConsoleAtWork() {
    // The batch ends before anything comes back into sight.
    batch_.reset();
    if (hide_ == Hide::GridOnly) {
        grid_.setVisible(true);
    } else {
        session_.windows.setConsoleVisible(true);
    }
    busy_.release();
    if (focusGrid_) {
        grid_.setFocus();
    }
}

}  // namespace vorn
