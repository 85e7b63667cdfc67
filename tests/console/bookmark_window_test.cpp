/*
 * Tests the bookmark window both on its own and as the console window opens it. The fixture
 * inherits SessionParts, which provides session_, ws_, services_ and windows_. windows_.log
 * records console hide and show calls, and services_ scripts message box answers. Helpers fill a
 * grid with sample records, find the visible frmBook among top-level windows, and save screenshots
 * on request. The tests check captions, fonts and painted colours on a grabbed image, and that a
 * 300-record bookmark is not clipped at 1280x800. They also check the Bookmark, Return, close and
 * restore round trip, and that each clearing option applies its operation and ends unchecked.
 */
#include "console/ui/bookmark_window.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "console/ui/console_window.h"
#include "qt/desktop_style.h"
#include "qt/grid_view.h"
#include "qt/qt_colors.h"
#include "support/grid_text.h"
#include "support/session_fixture.h"
#include "workspace/console_model.h"
#include "workspace/workspace.h"

namespace vorn {
namespace {

using testing::rowsOf;
using testing::SessionParts;
using Rows = std::vector<QStringList>;

// Set VORN_CONSOLE_SHOTS to a folder to keep pictures of what was checked.
void keepPicture(QWidget& window, const QString& name) {
    // An empty value means the variable is unset, so nothing is saved. Otherwise mkpath creates
    // any missing folders. A name such as "bookmark-window" becomes folder/bookmark-window.png.
    const QString folder = qEnvironmentVariable("VORN_CONSOLE_SHOTS");
    if (!folder.isEmpty()) {
        QDir().mkpath(folder);
        window.grab().save(folder + QLatin1Char('/') + name + QStringLiteral(".png"));
    }
}

// The window the console opens from its buttons is found by object name among the top-level
// widgets. The result is null when no such window is visible, or when qobject_cast finds it is not
// a BookmarkWindow.
BookmarkWindow* shownBookmarkWindow() {
    for (QWidget* top : QApplication::topLevelWidgets()) {
        if (top->objectName() == "frmBook" && top->isVisible()) {
            return qobject_cast<BookmarkWindow*>(top);
        }
    }
    return nullptr;
}

// Row 0 holds field captions and column 0 holds record identifiers, so the grid is one larger each
// way. For example, 4 records and 3 fields give 5x4. Record 2 gets identifier "20", and cell (2,
// 3) gets 2*1.25+3 = "5.50".
void fillSample(FlexGrid& grid, int records, int fields) {
    grid.resize(records + 1, fields + 1);
    for (int c = 1; c <= fields; ++c) {
        grid.setTextAt(0, c, QStringLiteral("Field %1").arg(c));
    }
    for (int r = 1; r <= records; ++r) {
        grid.setTextAt(r, 0, QString::number(10 * r));
        for (int c = 1; c <= fields; ++c) {
            grid.setTextAt(r, c, QString::number(r * 1.25 + c, 'f', 2));
        }
    }
}

class BookmarkWindowTest : public ::testing::Test, protected SessionParts {
protected:
    // The style is applied once for the whole suite, before any test, so sizes and grabbed colours
    // come from the same style in every test.
    static void SetUpTestSuite() { applyDesktopStyle(); }
};

TEST_F(BookmarkWindowTest, HasItsControlsWithTheirCaptionsAndColours) {
    BookmarkWindow window(session_);
    EXPECT_EQ(window.objectName(), "frmBook");
    EXPECT_EQ(window.windowTitle(), "Bookmark");
    EXPECT_EQ(window.lblBookmark->text(), "Bookmarked Matrix");
    EXPECT_EQ(window.lblBookmark->accessibleDescription(), "lblBookmark");
    EXPECT_TRUE(window.lblBookmark->font().bold());
    EXPECT_TRUE(window.lblBookmark->font().italic());
    EXPECT_GT(window.lblBookmark->font().pointSizeF(), window.font().pointSizeF());
    EXPECT_EQ(window.cmdReturn->text(), "Return");
    EXPECT_EQ(window.cmdReturn->accessibleDescription(), "cmdReturn");
    EXPECT_EQ(window.Book->accessibleDescription(), "Book");
    // The view and book() are compared by address, so the view must show the very grid object the
    // window keeps.
    EXPECT_EQ(&window.Book->grid(), &window.book());

    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    const QImage image = window.grab().toImage();
    const QColor lightGreen = toQColor(0x00C0FFC0);
    // Each pixel is sampled 4 pixels inside the control's top-left corner, mapped into window
    // coordinates, so the sample lands on the control's background and not on the window behind
    // it.
    const auto pixelOf = [&](QWidget* control) {
        return image.pixelColor(control->mapTo(&window, QPoint(4, 4)));
    };
    EXPECT_EQ(pixelOf(window.lblBookmark), lightGreen);
    EXPECT_EQ(pixelOf(window.cmdReturn), lightGreen);
}

TEST_F(BookmarkWindowTest, ShowsALargeBookmarkUnclippedOnALaptopScreen) {
    BookmarkWindow window(session_);
    fillSample(window.book(), 300, 12);
    window.present();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    // boundedTo only shrinks a side larger than 1280 or 800 and never grows one.
    window.resize(window.size().boundedTo(QSize(1280, 800)));
    // Lets the layout apply the resize before the geometry checks below read it.
    QApplication::processEvents();

    for (QWidget* control :
         std::initializer_list<QWidget*>{window.lblBookmark, window.Book, window.cmdReturn}) {
        SCOPED_TRACE(control->objectName().toStdString());
        // The control's rectangle, moved into window coordinates, must lie wholly inside the
        // window, so no part is cut off.
        EXPECT_TRUE(
            window.rect().contains(QRect(control->mapTo(&window, QPoint()), control->size())));
        EXPECT_GE(control->width(), control->minimumSizeHint().width());
        EXPECT_GE(control->height(), control->minimumSizeHint().height());
    }
    EXPECT_GE(window.lblBookmark->width(),
              window.lblBookmark->fontMetrics().horizontalAdvance("Bookmarked Matrix"));
    // The grid must take more than half the window's height, for example more than 400 pixels at a
    // height of 800.
    EXPECT_GT(window.Book->height(), window.height() / 2);
    keepPicture(window, QStringLiteral("bookmark-window"));
}

// The console's buttons reach the handlers: Bookmark hides the console and shows frmBook with
// the matrix; Return brings the console back and leaves frmBook open; closing frmBook by its
// title bar does the same as Return.
TEST_F(BookmarkWindowTest, ConsoleButtonsOpenAndReturnFromTheBookmarkWindow) {
    ConsoleModel model;
    // 4 records and 3 fields make CCost a 5x4 grid.
    fillSample(model.CCost, 4, 3);
    ConsoleWindow console(session_, model);

    console.cmdBookMark->click();
    BookmarkWindow* book = shownBookmarkWindow();
    ASSERT_NE(book, nullptr);
    EXPECT_EQ(rowsOf(book->book()), rowsOf(model.CCost));
    // Opening the bookmark hides the console and logs nothing else.
    EXPECT_EQ(windows_.log, QStringList{"consoleHidden"});

    windows_.log.clear();
    book->cmdReturn->click();
    EXPECT_EQ(windows_.log, QStringList{"showConsole"});
    // Return shows the console but leaves frmBook on screen.
    EXPECT_TRUE(book->isVisible());

    windows_.log.clear();
    book->close();
    // Closing by the title bar logs the same showConsole as Return, and this time frmBook does
    // hide.
    EXPECT_EQ(windows_.log, QStringList{"showConsole"});
    EXPECT_FALSE(book->isVisible());

    // Show Bookmark uses the same window again; Restore Bookmark undoes an edit.
    model.CCost.setTextAt(1, 1, "mistake");
    console.cmdShowmark->click();
    EXPECT_EQ(shownBookmarkWindow(), book);
    console.cmnRestoreBookMark->click();
    // Restore copies the bookmarked matrix back, so the edited cell loses "mistake" and every cell
    // matches the bookmark again.
    EXPECT_NE(model.CCost.textAt(1, 1), "mistake");
    EXPECT_EQ(rowsOf(model.CCost), rowsOf(book->book()));

    // Restore Matrix Data: no loader copied this matrix, so only the stripes change.
    console.RESTORE->click();
    // Cell (1, 1) takes the cyan stripe while the caption in row 0 keeps its text.
    EXPECT_EQ(model.CCost.backColorAt(1, 1), kCyan);
    EXPECT_EQ(model.CCost.textAt(0, 1), "Field 1");

    // The stripes reach the screen.
    console.show();
    console.resize(1280, 800);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&console));
    QApplication::processEvents();
    const QImage image = console.grab().toImage();
    // The sample point is taken in the cell at grid row 3, column 2, 3 pixels from its right edge
    // at mid-height, so it misses any text drawn from the left.
    const QRect cell = console.CCost->visualRect(console.CCost->gridModel()->gridToIndex(3, 2));
    const QPoint inCell = console.CCost->viewport()->mapTo(
        &console, cell.topLeft() + QPoint(cell.width() - 3, cell.height() / 2));
    EXPECT_EQ(image.pixelColor(inCell), toQColor(kCyan));
    keepPicture(console, QStringLiteral("console-restored-stripes"));
}

TEST_F(BookmarkWindowTest, ClearingCommandsRunFromTheConsoleAndReturnToUnselected) {
    ConsoleModel model;
    ConsoleWindow console(session_, model);
    FlexGrid& grid = model.CCost;
    // Reload gives a 3x3 grid: caption "A" at (0, 1), identifier "1" at (1, 0) and "x" at (1, 1).
    // Every other cell is empty.
    const auto reload = [&grid] {
        testing::setRows(grid, {{"", "A", ""}, {"1", "x", ""}, {"", "", ""}});
    };
    struct Case {
        const char* name;
        QAbstractButton* control;
        Rows expected;
    };
    const Case cases[] = {
        {"clear row", console.optClearRow, {{"", "A", ""}, {"", "", ""}, {"", "", ""}}},
        {"clear column", console.optClearColumn, {{"", "", ""}, {"1", "", ""}, {"", "", ""}}},
        {"clear cell", console.optClearCell, {{"", "A", ""}, {"1", "", ""}, {"", "", ""}}},
        {"clear matrix", console.optClr, Rows(3, QStringList(3, ""))},
        {"compact", console.optCompact, {{"", "A"}, {"1", "x"}}},
        {"auto id", console.cmdID, {{"", "A", ""}, {"10", "x", ""}, {"20", "", ""}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        reload();
        // The current cell and the mark both sit at (1, 1), so the row, column and cell options
        // act on the line holding "x". Compact drops the empty column 2 and row 2.
        grid.setCurrentCell(1, 1);
        ws_.MarkSet = true;
        ws_.MarkRow = ws_.MarkCol = 1;
        // Auto ID asks for confirmation, and the scripted answer is Yes. That numbers records 1
        // and 2 as "10" and "20", replacing the old "1".
        if (c.control == console.cmdID) {
            services_.answerMsgBox(kYes);
        }
        c.control->click();
        EXPECT_EQ(rowsOf(grid), c.expected);
        // Each option returns to unchecked after it runs, as the test name requires.
        EXPECT_FALSE(c.control->isChecked());
    }
}

}  // namespace
}  // namespace vorn
