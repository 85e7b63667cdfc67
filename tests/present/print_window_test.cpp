/*
 * Tests the print window built over a session: the fixture fills a console's matrix and sets the
 * workspace's initial matrix size before the window is made, because the window takes its copy
 * when it is constructed. The tests find controls by object name and check their captions and
 * accessible texts. They also check the copied grid and its shading, what Print Now sends to the
 * recording printer, and the date-and-time button. The last tests cover the window log left by
 * each exit button and the layout at a laptop size.
 */
#include "present/ui/print_window.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <QTextEdit>

#include "qt/desktop_style.h"
#include "qt/grid_view.h"
#include "support/grid_text.h"
#include "support/session_fixture.h"
#include "workspace/console_model.h"

namespace vorn {
namespace {

using testing::SessionParts;

class PrintWindowTest : public ::testing::Test, protected SessionParts {
protected:
    // The style is applied once for the whole suite, before any window is made, so every window
    // below is laid out under it.
    static void SetUpTestSuite() { applyDesktopStyle(); }

    // The window copies the console's matrix when it is made, so the matrix comes first.
    static ConsoleModel& filled(ConsoleModel& model) {
        // Row 0 holds the field identifiers with an empty corner cell; column 0 holds the record
        // identifiers 10, 20 and 30 that the range boxes are matched against.
        testing::setRows(model.CCost, {{"", "Name", "Amount"},
                                       {"10", "Ann", "12.50"},
                                       {"20", "Bob", "7"},
                                       {"30", "Cy", "100"}});
        return model;
    }

    // Four rows and three fields match the matrix filled above: the identifier row plus three
    // records, and the identifier column plus two fields.
    static Workspace& withInitialMatrix(Workspace& ws) {
        ws.InitRows = 4;
        ws.InitFields = 3;
        return ws;
    }

    QStringList printedLines() { return services_.recordingPrinter().lines(); }

    ConsoleModel console_;
    // Members are built in declaration order after the SessionParts base, so this sets the
    // workspace's sizes before window_ is constructed from the session; placed below window_, the
    // window would copy under the old sizes.
    const Workspace& initial_ = withInitialMatrix(ws_);
    PrintWindow window_{session_, filled(console_)};
};

// The caption as the user sees it: a doubled ampersand shows as one.
QString captionOf(const QWidget* widget) {
    // Buttons come first so that a caption holding && compares equal to the single & the expected
    // table holds.
    if (const auto* button = qobject_cast<const QAbstractButton*>(widget)) {
        return QString(button->text()).replace(QLatin1String("&&"), QLatin1String("&"));
    }
    if (const auto* frame = qobject_cast<const QGroupBox*>(widget)) {
        return frame->title();
    }
    if (const auto* label = qobject_cast<const QLabel*>(widget)) {
        return label->text();
    }
    if (const auto* edit = qobject_cast<const QLineEdit*>(widget)) {
        return edit->text();
    }
    if (const auto* edit = qobject_cast<const QTextEdit*>(widget)) {
        return edit->toPlainText();
    }
    // Any other widget, such as the grid, yields an empty string, which is what the table expects
    // for grdPrint.
    return {};
}

TEST_F(PrintWindowTest, HasEveryControlWithItsCaption) {
    EXPECT_EQ(window_.windowTitle(), QStringLiteral("Tabrix Print"));
    const std::pair<const char*, QString> controls[] = {
        {"txtTitle", "TITLE\n"},
        {"Frame1", "Print Range"},
        {"lblFrom", "FROM Record ID"},
        {"Text1", ""},
        {"lblTo", "TO     Record ID"},
        {"Text2", ""},
        {"cmdPrintNow", "Print Now"},
        {"Command1", "Continue EDIT"},
        {"cmdHome", "Home"},
        {"Command2", "EXIT"},
        {"cmdDateTime", "Current Date & Time"},
        {"grdPrint", ""},
    };
    // Each control must exist under its object name, show the listed caption and carry that same
    // name as its accessible description.
    for (const auto& [name, caption] : controls) {
        const auto* control = window_.findChild<QWidget*>(QString::fromLatin1(name));
        ASSERT_NE(control, nullptr) << name;
        EXPECT_EQ(captionOf(control), caption) << name;
        EXPECT_EQ(control->accessibleDescription(), QString::fromLatin1(name));
    }
    // The range boxes take their labels' texts, blanks included, as accessible names.
    EXPECT_EQ(window_.Text1->accessibleName(), QStringLiteral("FROM Record ID"));
    EXPECT_EQ(window_.Text2->accessibleName(), QStringLiteral("TO     Record ID"));
}

TEST_F(PrintWindowTest, ShowsItsCopyOfTheMatrixWithTheSpareRowAndColumn) {
    const FlexGrid& copy = window_.grdPrint->grid();
    // Four console rows plus the spare row give 5; three fields plus the spare column give 4, and
    // row 2 gets an empty last cell.
    EXPECT_EQ(copy.rows(), 5);
    EXPECT_EQ(copy.cols(), 4);
    EXPECT_EQ(testing::rowTexts(copy, 2), QStringList({"20", "Bob", "7", ""}));
    // The field identifier row is the grid's heading; the spare row is shown.
    EXPECT_EQ(window_.grdPrint->model()->rowCount(), 4);
    // Record row 1 is shaded cyan and record row 2 is not: shading alternates between records.
    EXPECT_EQ(copy.backColorAt(1, 1), kCyan);
    EXPECT_NE(copy.backColorAt(2, 1), kCyan);

    // The copy was taken when the window was made: later edits do not reach it.
    console_.CCost.setTextAt(2, 1, QStringLiteral("Bert"));
    EXPECT_EQ(copy.textAt(2, 1), QStringLiteral("Bob"));
}

TEST_F(PrintWindowTest, PrintNowListsTheTypedRangeUnderTheTypedTitle) {
    window_.txtTitle->setPlainText(QStringLiteral("Customers"));
    // 20 and 30 are record identifiers in column 0, so the range covers rows 2 and 3.
    QTest::keyClicks(window_.Text1, QStringLiteral("20"));
    QTest::keyClicks(window_.Text2, QStringLiteral("30"));
    QTest::mouseClick(window_.cmdPrintNow, Qt::LeftButton);

    const QStringList lines = printedLines();
    ASSERT_GE(lines.size(), 4);
    // lines[0] is the leading empty line; the typed title is followed by blanks and the moment.
    EXPECT_TRUE(lines[1].startsWith(QStringLiteral("Customers     ")));
    // Rows 2 and 3 make one pair, so a single header is printed and its Name line holds Bob on the
    // left and Cy on the right.
    EXPECT_EQ(lines.filter(QStringLiteral("Record #")).size(), 1);
    EXPECT_TRUE(
        lines.contains(QStringLiteral("  Name                       Bob                "
                                      "           Name                       Cy")));
    // The boxes show the last texts the listing passed through them.
    EXPECT_EQ(window_.Text1->text(), QString());
    EXPECT_EQ(window_.Text2->text(), QString());
}

TEST_F(PrintWindowTest, DateTimeButtonShowsTheMoment) {
    QTest::mouseClick(window_.cmdDateTime, Qt::LeftButton);
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^\\d\\d-\\d\\d-\\d{4}   \\d\\d:\\d\\d:\\d\\d$"))
                    .match(window_.cmdDateTime->text())
                    .hasMatch())
        << window_.cmdDateTime->text().toStdString();
    // Showing the moment sends nothing to the printer.
    EXPECT_TRUE(services_.recordingPrinter().events.empty());
}

TEST_F(PrintWindowTest, ButtonsLeaveTheWindow) {
    const std::pair<QPushButton*, QStringList> cases[] = {
        {window_.Command1, {"unloadPrintWindow", "loadConsole", "showConsole"}},
        {window_.cmdHome, {"unloadPrintWindow", "showInputSource"}},
        {window_.Command2, {"unloadPrintWindow", "quit"}},
    };
    for (const auto& [button, log] : cases) {
        // The log is cleared before each click so each case sees only its own button's calls.
        windows_.log.clear();
        QTest::mouseClick(button, Qt::LeftButton);
        EXPECT_EQ(windows_.log, log) << button->objectName().toStdString();
    }
}

TEST_F(PrintWindowTest, NothingIsClippedOnALaptopScreen) {
    window_.show();
    // The window is shown and exposed at this size so the layout has run before any size is read.
    window_.resize(1280, 800);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window_));
    QApplication::processEvents();
    for (QWidget* control : std::initializer_list<QWidget*>{
             window_.cmdPrintNow, window_.cmdDateTime, window_.Command1, window_.cmdHome,
             window_.Command2, window_.lblFrom, window_.lblTo, window_.Text1, window_.Text2}) {
        // A control at least as wide as its size hint and as tall as its minimum size hint shows
        // its caption uncut.
        EXPECT_GE(control->width(), control->sizeHint().width())
            << control->objectName().toStdString();
        EXPECT_GE(control->height(), control->minimumSizeHint().height())
            << control->objectName().toStdString();
        EXPECT_TRUE(control->isVisible());
    }
    // The grid takes the room that is left.
    EXPECT_GT(window_.grdPrint->width(), 700);
    EXPECT_GT(window_.grdPrint->height(), 450);
}

}  // namespace
}  // namespace vorn
