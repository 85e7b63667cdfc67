/*
 * Binds the console's bookmark commands. Bookmark and Show Bookmark share one BookmarkWindow,
 * which is kept by a QObject child of the console. The two restore commands run through runOn
 * under their titles.
 */
#include <QPushButton>
#include <memory>

#include "console/bookmark_operations.h"
#include "console/ui/bookmark_window.h"
#include "console/ui/command_bindings.h"
#include "console/ui/console_window.h"
#include "console/ui/operation_binding.h"
#include "qt/commands.h"

namespace vorn {

namespace {

// The bookmark window belongs to the console: made when first needed, gone with the console.
class BookmarkWindowHolder : public QObject {
public:
    // With the console as parent, Qt deletes the holder along with the console, and the unique_ptr
    // then destroys the window.
    BookmarkWindowHolder(Session& session, QObject* console)
        : QObject(console), session_(session) {}

    BookmarkWindow& window() {
        // The window is made on first use; later calls return the same one, so both commands act
        // on the same window.
        if (!window_) {
            window_ = std::make_unique<BookmarkWindow>(session_);
        }
        return *window_;
    }

private:
    Session& session_;
    std::unique_ptr<BookmarkWindow> window_;
};

}  // namespace

void bindBookmarkCommands(ConsoleWindow& w) {
    Session& session = w.session();
    ConsoleModel& console = w.model();
    // This raw new needs no delete: the parent owns it, so the pointer the lambdas capture stays
    // valid for the console's lifetime.
    auto* holder = new BookmarkWindowHolder(session, &w);
    onCommand(w.cmdBookMark, [&session, &console, holder] {
        BookmarkOperations::bookmark(session, console, holder->window());
    });
    onCommand(w.cmdShowmark, [&session, &console, holder] {
        BookmarkOperations::showBookmark(session, console, holder->window());
    });
    onCommand(w.cmnRestoreBookMark,
              runOn(w, QStringLiteral("Restore Bookmark"), BookmarkOperations::restoreBookmark));
    onCommand(w.RESTORE, runOn(w, QStringLiteral("Restore Matrix Data"),
                               BookmarkOperations::restoreMatrixData));
}

}  // namespace vorn
