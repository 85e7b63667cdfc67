/*
 * Tests the Present window, which shows one grid record as a column of lines, each an identifier
 * label and a value label. The tests cover its captions and accessible names, its layout at a
 * fixed laptop size with wrapping and scrolling, and editing a field by mouse, key or
 * accessibility action. They also cover paging between records, following grid edits and column
 * removal, the empty-matrix case, and plain-text display. The fixture fills 3 records of 30
 * fields, marks record 1 field 5, and shows the window as the SHOW command does. Two last tests
 * cover the console's menu entry and button, and the window's deletion with its model.
 */
#include "present/ui/present_window.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <functional>

#include "console/ui/console_window.h"
#include "present/record_presentation.h"
#include "qt/clickable_label.h"
#include "qt/desktop_style.h"
#include "support/assistive_technology.h"
#include "support/session_fixture.h"
#include "workspace/console_model.h"

namespace vorn {
namespace {

using testing::SessionParts;

// At 1280x800, 30 lines do not fit, which is what forces the field area to scroll.
constexpr int kFields = 30;

// Set VORN_PRESENT_SHOTS to a folder to keep pictures of what was checked.
void keepPicture(QWidget& window, const QString& name) {
    // Does nothing unless the variable is set. mkpath creates the folder if needed.
    const QString folder = qEnvironmentVariable("VORN_PRESENT_SHOTS");
    if (!folder.isEmpty()) {
        QDir().mkpath(folder);
        window.grab().save(folder + QLatin1Char('/') + name + QStringLiteral(".png"));
    }
}

// Row 0 holds identifiers and column 0 stays empty. Each value names its own place:
// fillMatrix(grid, 3, 30) gives a 4x31 grid with "R1 F5" at (1,5).
void fillMatrix(FlexGrid& grid, int records, int fields) {
    grid.resize(records + 1, fields + 1);
    for (int c = 1; c <= fields; ++c) {
        grid.setTextAt(0, c, QStringLiteral("Field identifier %1").arg(c));
        for (int r = 1; r <= records; ++r) {
            grid.setTextAt(r, c, QStringLiteral("R%1 F%2").arg(r).arg(c));
        }
    }
}

class PresentWindowTest : public ::testing::Test, protected SessionParts {
protected:
    // Applied once for the suite, so sizes and minimum size hints follow the desktop style in
    // every test.
    static void SetUpTestSuite() { applyDesktopStyle(); }

    // The mark at record 1, field 5 makes the top value "R1 F5".
    PresentWindowTest() {
        fillMatrix(model_.CCost, 3, kFields);
        ws_.MarkSet = true;
        ws_.MarkRow = 1;
        ws_.MarkCol = 5;
    }

    // SHOW as the program runs it: the command, then the window asked to show itself.
    void show() {
        // presentMarkedRecord prepares the marked record before showPresentation is called.
        presentMarkedRecord(session_, model_);
        window_.showPresentation();
        // The test screen is smaller than a laptop's: the size is set by hand.
        window_.showNormal();
        window_.resize(1280, 800);
        // Geometry is only final once the window is exposed and pending events have run.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window_));
        QApplication::processEvents();
    }

    QStringList shownValues() const {
        QStringList values;
        for (int i = 1; i < window_.lineCount(); ++i) {
            if (window_.Label2(i)->isVisibleTo(&window_)) {
                values << window_.Label2(i)->text();
            }
        }
        return values;
    }

    // Declared before window_, which holds a reference to it, so the model is built first and
    // destroyed last.
    ConsoleModel model_;
    PresentWindow window_{session_, model_};
};

TEST_F(PresentWindowTest, ShowsEveryFieldOfTheMarkedRecord) {
    show();
    EXPECT_EQ(window_.windowTitle(), "Present");
    EXPECT_EQ(window_.objectName(), "frmPresent");
    EXPECT_EQ(window_.Label3->text(), "Record/Field Selected");
    EXPECT_EQ(window_.Label4->text(), "R1 F5");
    // Label5 must read as dd-dd-dddd and Label6 as dd:dd:dd. Only the shape is checked, not the
    // values.
    EXPECT_TRUE(
        QRegularExpression("^\\d\\d-\\d\\d-\\d{4}$").match(window_.Label5->text()).hasMatch())
        << window_.Label5->text().toStdString();
    EXPECT_TRUE(
        QRegularExpression("^\\d\\d:\\d\\d:\\d\\d$").match(window_.Label6->text()).hasMatch())
        << window_.Label6->text().toStdString();
    for (int field = 1; field <= kFields; ++field) {
        SCOPED_TRACE(field);
        EXPECT_TRUE(window_.Label1(field)->isVisibleTo(&window_));
        EXPECT_EQ(window_.Label1(field)->text(), QString("Field identifier %1").arg(field));
        EXPECT_EQ(window_.Label2(field)->text(), QString("R1 F%1").arg(field));
        EXPECT_EQ(window_.Label2(field)->objectName(), QString("Label2(%1)").arg(field));
        EXPECT_EQ(window_.Label2(field)->accessibleDescription(), QString("Label2(%1)").arg(field));
        // Before any edit the accessible name property is unset. The edit test checks the Name the
        // accessibility interface reports.
        EXPECT_TRUE(window_.Label2(field)->accessibleName().isEmpty());
    }
    EXPECT_FALSE(window_.Label2(0)->isVisibleTo(&window_));
    EXPECT_FALSE(window_.lblNoRecord->isVisibleTo(&window_));
    keepPicture(window_, "present-30-fields");
}

TEST_F(PresentWindowTest, HasItsButtonsWithTheirCaptions) {
    // Checked without show(), so the buttons and captions exist from construction.
    const std::pair<QPushButton*, QString> buttons[] = {
        {window_.cmdNext, "ShowNext"},
        {window_.cmdPrevious, "ShowPrevious"},
        {window_.cmdFirst, "Show First"},
        {window_.cmdLast, "Show Last"},
        {window_.cmdExit, "Back to Spreadsheet"},
        {window_.cmdHome, "Home"},
        {window_.cmdExitall, "EXIT"},
    };
    for (const auto& [button, caption] : buttons) {
        EXPECT_EQ(button->text(), caption);
    }
    EXPECT_EQ(window_.cmdExitall->objectName(), "cmdExitall");
}

TEST_F(PresentWindowTest, AtLaptopSizeTheFieldsScrollAndNothingIsClipped) {
    // Long texts wrap inside their lines rather than widen the window.
    const QString longText = QString("a long value ").repeated(40);
    // Field 2 checks wrapping in the list. Field 5 is the marked one, so the same text also
    // reaches Label4.
    model_.CCost.setTextAt(1, 2, longText);
    model_.CCost.setTextAt(1, 5, longText);
    show();
    EXPECT_LE(window_.width(), 1280);
    // A wrapped value line is taller than the one-line value of field 1.
    EXPECT_GT(window_.Label2(2)->height(), window_.Label2(1)->height());
    EXPECT_LE(window_.Label2(2)->width(), window_.fieldArea->viewport()->width());
    // The marked value on top keeps to one line and offers the whole text on hovering.
    EXPECT_EQ(window_.Label4->height(), window_.Label3->height());
    EXPECT_TRUE(window_.Label4->text().endsWith(QChar(0x2026)));
    EXPECT_EQ(window_.Label4->toolTip(), longText);
    EXPECT_TRUE(window_.fieldArea->verticalScrollBar()->isVisible());
    const QRect area = window_.rect();
    // Every control must lie fully inside the window and be no smaller than its minimum size hint.
    for (QWidget* control : std::initializer_list<QWidget*>{
             window_.Label3, window_.Label4, window_.Label5, window_.Label6, window_.fieldArea,
             window_.cmdNext, window_.cmdPrevious, window_.cmdFirst, window_.cmdLast,
             window_.cmdExit, window_.cmdHome, window_.cmdExitall}) {
        SCOPED_TRACE(control->objectName().toStdString());
        const QRect placed(control->mapTo(&window_, QPoint(0, 0)), control->size());
        EXPECT_TRUE(area.contains(placed));
        EXPECT_GE(control->width(), control->minimumSizeHint().width());
        EXPECT_GE(control->height(), control->minimumSizeHint().height());
    }
    // The last field can be scrolled into view and edited.
    window_.fieldArea->ensureWidgetVisible(window_.Label2(kFields));
    QApplication::processEvents();
    const QRect last(window_.Label2(kFields)->mapTo(window_.fieldArea->viewport(), QPoint(0, 0)),
                     window_.Label2(kFields)->size());
    EXPECT_TRUE(window_.fieldArea->viewport()->rect().contains(last));
    keepPicture(window_, "present-long-values");
}

// Either label of a line changes that field's value, by mouse, keyboard or screen reader; the
// value label keeps its text as its accessible name.
TEST_F(PresentWindowTest, EitherLabelOfALineChangesThatFieldsValueHoweverPressed) {
    show();
    // The three ways are a mouse click, the Return key, and the accessibility press action.
    const std::pair<const char*, std::function<void(ClickableLabel*)>> ways[] = {
        {"mouse", [](ClickableLabel* label) { QTest::mouseClick(label, Qt::LeftButton); }},
        {"Return", [](ClickableLabel* label) { QTest::keyClick(label, Qt::Key_Return); }},
        {"screen reader",
         [](ClickableLabel* label) {
             testing::doAccessibleAction(label, QAccessibleActionInterface::pressAction());
         }},
    };
    for (const auto& [way, press] : ways) {
        // Uses the last line, which starts out of view, so each press scrolls it in first.
        for (ClickableLabel* label : {window_.Label1(kFields), window_.Label2(kFields)}) {
            SCOPED_TRACE(label->objectName().toStdString() + " by " + way);
            const QString answer = label->objectName() + " edit by " + way;
            // The input prompt's answer is queued before the press that raises it.
            services_.answerInput(answer);
            window_.fieldArea->ensureWidgetVisible(label);
            press(label);
            // Record 1 is the one shown, so the edit lands in grid cell (1,30).
            EXPECT_EQ(model_.CCost.textAt(1, kFields), answer);
            EXPECT_EQ(window_.Label2(kFields)->text(), answer);
            EXPECT_EQ(window_.Label1(kFields)->text(), QString("Field identifier %1").arg(kFields));
            QAccessibleInterface* value =
                QAccessible::queryAccessibleInterface(window_.Label2(kFields));
            ASSERT_NE(value, nullptr);
            EXPECT_EQ(value->text(QAccessible::Name), answer);
            EXPECT_EQ(value->text(QAccessible::Description), QString("Label2(%1)").arg(kFields));
        }
    }
    // 3 ways times 2 labels make 6 presses, and each must have used exactly one queued answer.
    EXPECT_TRUE(services_.allAnswersUsed());
}

TEST_F(PresentWindowTest, PagingButtonsRedrawTheRecord) {
    show();
    // Next moves to record 2, and the marked column 5 follows it into Label4.
    QTest::mouseClick(window_.cmdNext, Qt::LeftButton);
    EXPECT_EQ(window_.Label2(1)->text(), "R2 F1");
    EXPECT_EQ(window_.Label4->text(), "R2 F5");
    QTest::mouseClick(window_.cmdLast, Qt::LeftButton);
    EXPECT_EQ(window_.Label2(1)->text(), "R3 F1");
    QTest::mouseClick(window_.cmdFirst, Qt::LeftButton);
    EXPECT_EQ(window_.Label2(1)->text(), "R1 F1");
    // Previous on the first record stays there.
    QTest::mouseClick(window_.cmdPrevious, Qt::LeftButton);
    EXPECT_EQ(window_.Label2(1)->text(), "R1 F1");
    QTest::mouseClick(window_.cmdExit, Qt::LeftButton);
    EXPECT_EQ(windows_.log.last(), "showConsole");
}

TEST_F(PresentWindowTest, FollowsEditsMadeOnTheConsole) {
    show();
    model_.CCost.setTextAt(1, 3, "typed on the console");
    QApplication::processEvents();
    EXPECT_EQ(window_.Label2(3)->text(), "typed on the console");

    // Fields removed: their lines go; the rest stay.
    model_.CCost.setCols(4);
    QApplication::processEvents();
    EXPECT_EQ(shownValues(), (QStringList{"R1 F1", "R1 F2", "typed on the console"}));
    EXPECT_FALSE(window_.Label1(4)->isVisibleTo(&window_));
    EXPECT_TRUE(window_.Label1(4)->text().isEmpty());
}

TEST_F(PresentWindowTest, AMatrixWithoutRecordsShowsItsFieldsAndSaysSo) {
    // Only the identifier row remains, so there are 3 fields and no record. Next is pressed to
    // check that paging with no records keeps this state.
    model_.CCost.resize(1, 4);
    ws_.MarkRow = 0;
    ws_.MarkCol = 1;
    show();
    QTest::mouseClick(window_.cmdNext, Qt::LeftButton);

    EXPECT_TRUE(window_.lblNoRecord->isVisibleTo(&window_));
    EXPECT_EQ(window_.lblNoRecord->text(), "This matrix has no records.");
    EXPECT_TRUE(shownValues().isEmpty());
    EXPECT_TRUE(window_.Label4->text().isEmpty());
    for (int field = 1; field <= 3; ++field) {
        EXPECT_TRUE(window_.Label1(field)->isVisibleTo(&window_));
        // Identifiers stay shown but are disabled, since there is no record value to edit.
        EXPECT_FALSE(window_.Label1(field)->isEnabled());
    }
    keepPicture(window_, "present-no-records");
}

TEST_F(PresentWindowTest, CellTextIsShownAsTyped) {
    model_.CCost.setTextAt(1, 2, "<b>not bold</b>");
    show();
    // With plain text the markup is shown literally instead of rendered.
    EXPECT_EQ(window_.Label2(2)->textFormat(), Qt::PlainText);
    EXPECT_EQ(window_.Label2(2)->text(), "<b>not bold</b>");
}

TEST(ShowCommand, TheMenuEntryAndTheButtonPresentTheMarkedRecord) {
    SessionParts parts;
    ConsoleModel model;
    fillMatrix(model.CCost, 3, 4);
    ConsoleWindow console(parts.session_, model);
    parts.ws_.MarkSet = true;
    parts.ws_.MarkRow = 2;
    parts.ws_.MarkCol = 3;

    // The menu entry and the button each read MarkRow when fired. Moving the mark to 3 between
    // them shows that each call uses the current mark.
    console.mnuShow->trigger();
    EXPECT_EQ(parts.ws_.PresentRow, 2);
    parts.ws_.MarkRow = 3;
    console.cmdPresent->click();
    EXPECT_EQ(parts.ws_.PresentRow, 3);
    EXPECT_EQ(parts.windows_.log,
              (QStringList{"showRecordPresentation", "showRecordPresentation"}));
}

// The model is deleted while the window is shown. Posted deferred deletes are then delivered, and
// the window must be gone, leaving the QPointer null.
TEST(PresentWindowLifetime, TheWindowGoesWithTheConsoleGrid) {
    SessionParts parts;
    auto* model = new ConsoleModel;
    QPointer<PresentWindow> window = new PresentWindow(parts.session_, *model);
    window->show();
    delete model;
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(window.isNull());
}

}  // namespace
}  // namespace vorn
