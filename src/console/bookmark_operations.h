#pragma once

namespace vorn {

class FlexGrid;
struct ConsoleModel;
struct Session;

// Where the bookmark is shown: the bookmark window frmBook and its grid Book.
class BookmarkDisplay {
public:
    virtual ~BookmarkDisplay() = default;
    virtual FlexGrid& book() = 0;
    // Brings the bookmark window to the front with the focus.
    virtual void present() = 0;
};

// The console's two ways back to an earlier matrix: the bookmark the user takes at any moment,
// and the initial matrix the loaders copied.
//
// A bookmark taken before a loader emptied BookMatrix keeps its old size in BookRows and
// BookCols; the cells the emptied copy no longer holds are shown and restored as empty texts.
namespace BookmarkOperations {

// Bookmark: copies the whole matrix, identifiers included, into BookMatrix and into Book, and
// shows the bookmark window. The console stays hidden until Return.
void bookmark(Session& session, ConsoleModel& console, BookmarkDisplay& display);
// Show Bookmark: shows the bookmark in its own size; the console's matrix is not touched.
void showBookmark(Session& session, ConsoleModel& console, BookmarkDisplay& display);
// Restore Bookmark: gives the console the bookmarked size and texts. Colours, the mark, the
// selection and the clipboards stay; the bookmark can be restored again.
void restoreBookmark(Session& session, ConsoleModel& console);
// Return on the bookmark window: the console comes back; the bookmark window stays open.
void returnToConsole(Session& session);

// Restore Matrix Data: gives the console the initial matrix back (unless the matrix was started
// empty) and paints the data area in cyan stripes. When no loader ever copied an initial matrix
// there is nothing to give back and only the stripes are painted: copying empty texts over the
// user's matrix would destroy it for nothing.
void restoreMatrixData(Session& session, ConsoleModel& console);

}  // namespace BookmarkOperations

}  // namespace vorn
