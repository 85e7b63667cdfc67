/*
 * Tests the ConsoleWindow form built over a ConsoleModel whose CCost grid has 25 rows, 10 columns
 * and no fixed rows or columns. It covers the named controls with their captions, tool tips,
 * accessible descriptions and starting visibility, plus the menu bar, toolbar and lists. It then
 * covers key, F2 and input-method editing, navigation buttons, option behaviour and layout at
 * common screen sizes. Visibility, geometry, focus and painting hold only after showAt has shown
 * the window. Clicks pass through the window to the console actions, whose effects are read from
 * the recording windows' log and the scripted services' calls.
 */
#include "console/ui/console_window.h"
#include "console/ui/sort_panel_view.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <ostream>

#include "console/ui/console_toolbar.h"
#include "doubles/recording_windows.h"
#include "qt/desktop_style.h"
#include "qt/grid_view.h"
#include "qt/qt_colors.h"
#include "support/assistive_technology.h"
#include "support/grid_cell_printer.h"
#include "support/scripted_services.h"
#include "support/session_fixture.h"
#include "workspace/workspace.h"

namespace vorn {
namespace {

// Builds a GridCell so row and column compare as one value, and a failure prints both.
GridCell cellAt(int row, int col) {
    return GridCell{row, col};
}

using testing::SessionParts;

// Buttons give their text, group boxes their title and labels their text; any other widget gives
// an empty string, which is the caption the table expects for grids, lists and line edits.
QString captionOf(const QWidget* widget) {
    if (const auto* button = qobject_cast<const QAbstractButton*>(widget)) {
        return button->text();
    }
    if (const auto* frame = qobject_cast<const QGroupBox*>(widget)) {
        return frame->title();
    }
    if (const auto* label = qobject_cast<const QLabel*>(widget)) {
        return label->text();
    }
    return {};
}

// Reads column 0 of every model row, so it works for any item view whatever its widget type.
QStringList itemsOf(const QAbstractItemView* list) {
    QStringList items;
    const QAbstractItemModel* model = list->model();
    for (int i = 0; i < model->rowCount(); ++i) {
        items << model->index(i, 0).data().toString();
    }
    return items;
}

class ConsoleWindowTest : public ::testing::Test, protected SessionParts {
protected:
    // The program's own style: sizes and clipping depend on it.
    static void SetUpTestSuite() { applyDesktopStyle(); }

    // Runs after model_ and window_ are built. The grid is set here to 25 rows and 10 columns with
    // no fixed ones and the current cell at (0, 0), the sizes the navigation tests count on; PgDn,
    // for example, reaches row 24.
    ConsoleWindowTest() {
        model_.CCost.resize(25, 10);
        model_.CCost.setFixedRows(0);
        model_.CCost.setFixedCols(0);
        model_.CCost.setCurrentCell(0, 0);
    }

    // Shows the window at the size of a common laptop screen and lets it settle.
    // (The test screen is smaller than that, and the window fits itself to the screen when it
    // is first shown.)
    void showAt(QSize size) {
        window_.show();
        window_.resize(size);
        window_.activateWindow();
        // An ASSERT in a helper only returns from the helper, so a failed exposure does not stop
        // the calling test.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window_));
        QApplication::processEvents();
    }

    ConsoleModel model_;
    // window_ is declared after model_, so the model is built first.
    ConsoleWindow window_{session_, model_};
};

// Where a control starts out: shown, hidden itself, or shown inside a hidden panel.
enum class Start { Shown, Hidden, InHiddenPanel };

// One row of the control table: object name, expected caption, tool tip and how the control starts
// out.
struct Control {
    const char* name;
    QString caption;
    QString toolTip;
    Start start;
};

TEST_F(ConsoleWindowTest, HasEveryControlWithItsCaptionAndToolTip) {
    const Control controls[] = {
        {"CCost", "", "Edit Grid", Start::Shown},
        {"fraEdit", "Full Row/Column Changes", "", Start::Shown},
        {"Frame1", "MARK Operations", "", Start::Shown},
        {"optSetMrk", "Set Mark ",
         "Or RightClick or Double Click on any cell to use its location as a mark", Start::Shown},
        {"optShowMark", "Show Mark", "Reminder of the MARK position", Start::Shown},
        {"optRemoveMrk", "Remove  Mark", "This option removes the mark.", Start::Shown},
        {"optAddRowAfterMark", "Add Record After  Mark", "", Start::Shown},
        {"optAddRowBeforeMark", "Add Record Before  Mark", "", Start::Shown},
        {"optAddColumnLeftMark", "Add Field Left Of Mark", "", Start::Shown},
        {"optAddColumnRightMark", "Add Field Right Of Mark", "", Start::Shown},
        {"optDeleteMarkedRow", "Delete  Marked Record", "", Start::Shown},
        {"optDeleteMarkedColumn", "Delete Marked Field", "", Start::Shown},
        {"optCut_Row", "Cut Marked Record", "Remove marked row-save it on clipboard", Start::Shown},
        {"optPasteMarkedRow", "Paste Marked Record", "Paste the clipboard into marked row",
         Start::Shown},
        {"optPasteMarkedColumn", "Paste Marked Field", "Paste the clipboard into the marked column",
         Start::Shown},
        {"optCutMarkedColumn", "Cut Marked Field",
         "Cut the marked column-place it on the clipboard", Start::Shown},
        {"optCopyMarkedColumn", "Copy Marked Field", "Copy the marked column to the clipboard",
         Start::Shown},
        {"optCopyMarkedRow", "Copy Marked Record", "Copy marked row to the clipboard",
         Start::Shown},
        {"optUnsel", "Unselect Selection", "", Start::Shown},
        {"optCutSel", "Cut Selection", "", Start::Shown},
        {"optCopySel", "Copy Selection", "", Start::Shown},
        {"optPasteSel", "Paste Selection at MARK", "", Start::Shown},
        {"optClearRow", "Clear Marked Row", "Clear Row", Start::Shown},
        {"optClearColumn", "Clear Marked Column", "Clear the marked column", Start::Shown},
        {"optClearCell", "Clear the Cell", "Cleat the Cell", Start::Shown},
        {"optClr", "Clear the Matrix", "Clear Entire Matrix", Start::Shown},
        {"optCompact", "CompactMatrix", "Eliminates null rows/columns", Start::Shown},
        {"RESTORE", "Restore Matrix Data", "Restore only the matrix data", Start::Shown},
        {"cmdBookMark", "Bookmark", "Save currnt database to workspace", Start::Shown},
        {"cmdShowmark", "Show Bookmark", "Show most recent bookmark workspace", Start::Shown},
        {"cmnRestoreBookMark", "Restore Bookmark", "Restore database from bookmarked workspace",
         Start::Shown},
        {"cmdPrintF", "Print this form", "", Start::Shown},
        {"cmdID", "AutoID Records", "Apply record identifiers", Start::Shown},
        {"cmdContinue", "SaveFile", "Finished Editing?- Best to save your hard work now!",
         Start::Shown},
        {"cmdHome", "Home", "Back to select input", Start::Shown},
        {"cmdExit", "Exit", "Exit Tabrix", Start::Shown},
        {"CmdTab", "TAB", "", Start::Shown},
        {"cmdNewLine", "New Line", "", Start::Shown},
        {"cmdPgUp", "PgUp", "", Start::Shown},
        {"cmdPgDn", "PgDn", "", Start::Shown},
        {"cmdHom", "Home", "", Start::Shown},
        {"cmdEnd", "End", "", Start::Shown},
        {"frmEncrypt", "Encrypt", "", Start::Hidden},
        {"optCell", "Cell", "", Start::Hidden},
        {"optColumn", "Column", "", Start::Hidden},
        {"OptRow", "Row", "", Start::Hidden},
        {"optMatrix", "Matrix", "", Start::Hidden},
        {"cmdProceed", "ENCRYPT", "", Start::Hidden},
        {"fraFind", "Find", "", Start::Hidden},
        {"txtString", "", "", Start::InHiddenPanel},
        {"chkCase", "Match Case", "", Start::Hidden},
        {"chkFind", "Find", "", Start::Hidden},
        {"chkNext", "Find Next", "", Start::Hidden},
        {"txtExit", "Exit", "", Start::Hidden},
        {"srtSort", "SORT ON FIELD", "", Start::Hidden},
        {"LstSort", "", "", Start::Hidden},
        {"lstSorted", "", "", Start::Hidden},
        {"optAscending", "Ascending", "Sort low to high", Start::Hidden},
        {"optDescending", "Descending", "Sort High to low", Start::Hidden},
        {"optExitSort", "Exit Sort", "", Start::InHiddenPanel},
        {"cmdSort", "SORT", "Sort Fields-Ascending or descending", Start::Hidden},
        {"lstGrid", "", "Grid Appearance", Start::Hidden},
        {"cmdFieldOps", "GRID APPEARENCE", "Field1 OP Field2", Start::Hidden},
        {"Functions", "", "VBA Applications", Start::Hidden},
        {"cmdVBA", "VBA", "Shell out to existing executable - can use saved data from Tabrix",
         Start::Hidden},
        {"cmdPrintGrid", "Print Snapshot ", "Print selected records", Start::Hidden},
        {"Frame2", "Record Operations", "", Start::Hidden},
        {"fraSearch", "Find or Show a Record", "", Start::InHiddenPanel},
        {"cmdPresent", "SHOW", "Show the marked record now", Start::InHiddenPanel},
        {"cmdFindText", "FIND", "", Start::InHiddenPanel},
        {"List1", "", "", Start::Hidden},
        {"List2", "", "", Start::Hidden},
        {"cboCInput", "", "", Start::Hidden},
        {"cboCDests", "", "", Start::Hidden},
        {"Label1", "", "", Start::Hidden},
        {"Label2", "", "", Start::Hidden},
        {"lblInitial", "Fixed Identifiers", "", Start::Hidden},
        {"lblFinal", "Edited Identifiers", "", Start::Hidden},
    };
    showAt(QSize(1280, 800));
    for (const Control& c : controls) {
        SCOPED_TRACE(c.name);
        // Exactly one widget may carry each name; a duplicate would make the lookup ambiguous.
        const auto found = window_.findChildren<QWidget*>(QString::fromLatin1(c.name));
        ASSERT_EQ(found.size(), 1);
        const QWidget* control = found.front();
        // The two "Home" buttons say what they do before their design name.
        const QString name = QString::fromLatin1(c.name);
        // The prefix "cmdHom" matches both cmdHome and cmdHom, the two Home buttons; their
        // description must end with the name in brackets.
        if (name.startsWith(QLatin1String("cmdHom"))) {
            EXPECT_TRUE(control->accessibleDescription().endsWith("(" + name + ")"));
        } else {
            EXPECT_EQ(control->accessibleDescription(), name);
        }
        EXPECT_EQ(captionOf(control), c.caption);
        EXPECT_EQ(control->toolTip(), c.toolTip);
        // InHiddenPanel controls are not hidden themselves but are still not visible, so the two
        // checks separate all three starts.
        EXPECT_EQ(control->isHidden(), c.start == Start::Hidden);
        EXPECT_EQ(control->isVisible(), c.start == Start::Shown);
    }
    // The window carries the object name Form1 and no title.
    EXPECT_EQ(window_.objectName(), "Form1");
    EXPECT_TRUE(window_.windowTitle().isEmpty());
}

TEST_F(ConsoleWindowTest, MenuBarHasItsNineEntriesInOrder) {
    // Nine top-level entries in this order, each a plain action with no submenu, with '&' marking
    // the access key.
    const std::pair<const char*, const char*> entries[] = {
        {"mnuFind", "&Find"},
        {"mnuShow", "&Show/Edit"},
        {"SORT", "So&rt"},
        {"mnuSnapshot", "S&napshot"},
        {"Setup", "Se&tup"},
        {"mnuVBA", "&VBA"},
        {"mnuCompute", "E&xtended Operations"},
        {"Webrova", "&Webrova"},
        {"Encrypt", "&Encrypt"},
    };
    const QList<QAction*> actions = window_.menuBar()->actions();
    ASSERT_EQ(actions.size(), std::size(entries));
    for (qsizetype i = 0; i < actions.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(actions[i]->objectName(), entries[i].first);
        EXPECT_EQ(actions[i]->text(), entries[i].second);
        EXPECT_EQ(actions[i]->menu(), nullptr);
    }
}

// The ten action names skip Save9. Tool tip and accessible name both come from kToolbarButtons at
// the same index, so that table's order must match the toolbar's.
TEST_F(ConsoleWindowTest, ToolbarHasItsTenButtonsInOrder) {
    ASSERT_EQ(window_.tblNew->objectName(), "tblNew");
    const QList<QAction*> actions = window_.tblNew->actions();
    const QStringList keys{"Save",  "Save1", "Save2", "Save3", "Save4",
                           "Save5", "Save6", "Save7", "Save8", "Save10"};
    ASSERT_EQ(actions.size(), keys.size());
    for (qsizetype i = 0; i < actions.size(); ++i) {
        SCOPED_TRACE(keys[i].toStdString());
        const QString description = QString::fromLatin1(kToolbarButtons[i].description);
        EXPECT_EQ(actions[i]->objectName(), keys[i]);
        EXPECT_EQ(actions[i]->toolTip(), description);
        EXPECT_FALSE(actions[i]->icon().isNull());
        const QWidget* button = window_.tblNew->widgetForAction(actions[i]);
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->accessibleName(), description);
    }
    // Pins one description as a literal, so a shift in kToolbarButtons is caught even though the
    // loop reads the same table.
    EXPECT_EQ(actions[6]->toolTip(), " Fisher+Tukey - One Way ANOVA");
}

TEST_F(ConsoleWindowTest, ListsHoldTheirItems) {
    EXPECT_EQ(itemsOf(window_.lstGrid),
              (QStringList{"Fixed Columns ON", "Fixed Rows ON", "Fixed Columns OFF",
                           "Fixed Rows OFF", "Font", "Grid Color Fixed", "No Grid Lines",
                           "Grid Lines Flat", "Grid Lines Inset", "Grid Lines Raised"}));
    EXPECT_EQ(itemsOf(window_.Functions),
              (QStringList{"Engineering", "Financial", "Hypothesis Testing", "Mathematical",
                           "Optimization", "Statistical", "Xit"}));
}

TEST_F(ConsoleWindowTest, ControlsWithoutEffectAreThereAndQuiet) {
    // The timer runs every 500 ms from construction, without showAt.
    EXPECT_EQ(window_.Timer1->objectName(), "Timer1");
    EXPECT_EQ(window_.Timer1->interval(), 500);
    EXPECT_TRUE(window_.Timer1->isActive());
    for (const QStatusBar* bar : {window_.StatusBar1, window_.StatusBar2}) {
        // A maximum height of 0 also makes expectNothingClipped skip these bars.
        EXPECT_EQ(bar->maximumHeight(), 0);
        EXPECT_TRUE(bar->currentMessage().isEmpty());
    }
}

TEST_F(ConsoleWindowTest, HiddenIdentifierListsMirrorTheModel) {
    // The first list fills List1 and cboCInput, the second List2 and cboCDests; they are set
    // before showing, and the lists reflect them once shown.
    model_.setIdentifierLists({"r1", "r2"}, {"f1", "f2", "f3"});
    showAt(QSize(1280, 800));
    EXPECT_EQ(itemsOf(window_.List1), (QStringList{"r1", "r2"}));
    EXPECT_EQ(itemsOf(window_.List2), (QStringList{"f1", "f2", "f3"}));
    EXPECT_EQ(window_.cboCInput->count(), 2);
    EXPECT_EQ(window_.cboCInput->itemText(1), "r2");
    EXPECT_EQ(window_.cboCDests->count(), 3);
    EXPECT_EQ(window_.cboCDests->itemText(0), "f1");
}

// The background is cyan; the grid keeps its own white cells.
TEST_F(ConsoleWindowTest, OnlyTheWindowItselfIsCyan) {
    showAt(QSize(1280, 800));
    // The background is sampled 3 px inside the central widget; the cell point lies right of the
    // centre of cell (2, 2), still inside it.
    const QImage image = window_.grab().toImage();
    const QPoint background = window_.centralWidget()->mapTo(&window_, QPoint(3, 3));
    EXPECT_EQ(image.pixelColor(background), toQColor(kCyan));
    const QRect cell = window_.CCost->visualRect(window_.CCost->model()->index(2, 2));
    const QPoint inCell =
        window_.CCost->viewport()->mapTo(&window_, cell.center() + QPoint(cell.width() / 3, 0));
    EXPECT_EQ(image.pixelColor(inCell), QColor(Qt::white));
}

// Typing replaces the current cell's text, Backspace drops the last character and Return moves one
// row down in the same column. Shift pressed alone changes nothing, and typing in the cell reached
// with an arrow replaces "keep" with "Ab".
TEST_F(ConsoleWindowTest, TypingOnTheGridEditsCells) {
    showAt(QSize(1280, 800));
    FlexGrid& grid = model_.CCost;
    grid.setTextAt(1, 1, "old");
    grid.setTextAt(2, 2, "keep");
    grid.setCurrentCell(1, 1);
    QTest::keyClicks(window_.CCost, "new");
    EXPECT_EQ(grid.textAt(1, 1), "new");
    QTest::keyClick(window_.CCost, Qt::Key_Backspace);
    EXPECT_EQ(grid.textAt(1, 1), "ne");
    QTest::keyClick(window_.CCost, Qt::Key_Return);
    EXPECT_EQ(grid.row(), 2);
    EXPECT_EQ(grid.col(), 1);
    // Arrow keys only move; the cell they reach is still replaced by typing.
    QTest::keyClick(window_.CCost, Qt::Key_Right);
    EXPECT_EQ(grid.col(), 2);
    EXPECT_EQ(grid.textAt(2, 2), "keep");
    QTest::keyClick(window_.CCost, Qt::Key_Shift, Qt::ShiftModifier);
    EXPECT_EQ(grid.textAt(2, 2), "keep");
    QTest::keyClicks(window_.CCost, "Ab", Qt::NoModifier);
    EXPECT_EQ(grid.textAt(2, 2), "Ab");
    EXPECT_EQ(grid.textAt(1, 1), "ne");
}

// The keys people expect of a spreadsheet: Delete empties the cell; a key held with Ctrl or Alt
// is a shortcut, never text; Ctrl+F, Ctrl+S and F1 run Find, SaveFile and the help topics.
TEST_F(ConsoleWindowTest, KeysPeopleExpect) {
    showAt(QSize(1280, 800));
    // Shortcuts such as Ctrl+F are delivered only to an active window, so the test waits for
    // activation.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window_));
    FlexGrid& grid = model_.CCost;
    grid.setTextAt(1, 1, "value");
    grid.setCurrentCell(1, 1);
    window_.CCost->setFocus();
    QTest::keyClick(window_.CCost, Qt::Key_Delete);
    EXPECT_EQ(grid.textAt(1, 1), "");
    QTest::keyClicks(window_.CCost, "ab");
    EXPECT_EQ(grid.textAt(1, 1), "ab");
    QTest::keyClick(window_.CCost, Qt::Key_Q, Qt::AltModifier);
    QTest::keyClick(window_.CCost, Qt::Key_Q, Qt::ControlModifier);
    // Alt+Q and Ctrl+Q must not add a "q" to "ab".
    EXPECT_EQ(grid.textAt(1, 1), "ab");

    ASSERT_FALSE(window_.fraFind->isVisible());
    QTest::keyClick(window_.CCost, Qt::Key_F, Qt::ControlModifier);
    EXPECT_TRUE(window_.fraFind->isVisible());
    // Focus goes back to the grid before each shortcut, because showing the Find panel may have
    // moved it.
    window_.CCost->setFocus();
    // Answering No lets Ctrl+S be checked by its question alone, without the save window opening.
    services_.answerMsgBox(kNo);
    QTest::keyClick(window_.CCost, Qt::Key_S, Qt::ControlModifier);
    ASSERT_EQ(services_.callsOf("msgBox").size(), 1u);
    EXPECT_EQ(services_.callsOf("msgBox")[0].text, "Press Yes to accept and store data,");
    window_.CCost->setFocus();
    QTest::keyClick(window_.CCost, Qt::Key_F1);
    EXPECT_TRUE(windows_.log.contains("showHelp"));
    EXPECT_EQ(grid.textAt(1, 1), "ab");
}

// F2 edits the current cell in place with a text cursor: Enter keeps the text, Escape gives the
// old one back; a kept edit is one step Ctrl+Z takes back.
TEST_F(ConsoleWindowTest, F2EditsTheCellInPlace) {
    showAt(QSize(1280, 800));
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window_));
    FlexGrid& grid = model_.CCost;
    grid.setTextAt(1, 1, "Smiht");
    grid.setCurrentCell(1, 1);
    window_.CCost->setFocus();
    // The editor is looked up on each use rather than kept, since it comes into being with F2.
    const auto editor = [this] { return window_.findChild<QLineEdit*>("cellEditor"); };

    QTest::keyClick(window_.CCost, Qt::Key_F2);
    ASSERT_TRUE(editor());
    EXPECT_EQ(editor()->text(), "Smiht");
    QTest::keyClick(editor(), Qt::Key_Backspace);
    QTest::keyClick(editor(), Qt::Key_Backspace);
    QTest::keyClicks(editor(), "th");
    QTest::keyClick(editor(), Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_EQ(grid.textAt(1, 1), "Smith");
    EXPECT_TRUE(window_.CCost->hasFocus());

    QTest::keyClick(window_.CCost, Qt::Key_F2);
    ASSERT_TRUE(editor());
    QTest::keyClicks(editor(), " and more");
    QTest::keyClick(editor(), Qt::Key_Escape);
    QApplication::processEvents();
    EXPECT_EQ(grid.textAt(1, 1), "Smith");

    // One undo goes back to "Smiht": the edit kept with Enter is a step, and the one cancelled
    // with Escape is not.
    QTest::keySequence(window_.CCost, QKeySequence::Undo);
    EXPECT_EQ(grid.textAt(1, 1), "Smiht");
}

// Accents typed with dead keys and text from an input method reach the cell whole.
TEST_F(ConsoleWindowTest, TextFromInputMethodsReachesTheCell) {
    showAt(QSize(1280, 800));
    FlexGrid& grid = model_.CCost;
    grid.setCurrentCell(1, 1);
    // Sends only a commit string, the finished text a dead-key sequence or an input method
    // delivers, with no key events.
    const auto commit = [&](const QString& text) {
        QInputMethodEvent event;
        event.setCommitString(text);
        QApplication::sendEvent(window_.CCost, &event);
    };
    QTest::keyClicks(window_.CCost, "caf");
    commit(QStringLiteral("é "));
    commit(QStringLiteral("東京🙂"));
    EXPECT_EQ(grid.textAt(1, 1), QStringLiteral("café 東京🙂"));
    // The emoji is two UTF-16 units in a QString, yet one Backspace removes it whole and leaves
    // the rest.
    QTest::keyClick(window_.CCost, Qt::Key_Backspace);
    EXPECT_EQ(grid.textAt(1, 1), QStringLiteral("café 東京"));
}

// The first click, answered No, logs nothing; the second, answered Yes, logs only showSaveWindow.
// Both ask the same question.
TEST_F(ConsoleWindowTest, SaveFileOpensTheSaveWindowOnlyOnYes) {
    services_.answerMsgBox(kNo);
    window_.cmdContinue->click();
    EXPECT_TRUE(windows_.log.isEmpty());
    services_.answerMsgBox(kYes);
    window_.cmdContinue->click();
    EXPECT_EQ(windows_.log, QStringList{"showSaveWindow"});
    ASSERT_EQ(services_.callsOf("msgBox").size(), 2u);
    EXPECT_EQ(services_.callsOf("msgBox")[1].text, "Press Yes to accept and store data,");
}

TEST_F(ConsoleWindowTest, HomeAndExitHandControlOn) {
    window_.cmdHome->click();
    EXPECT_EQ(windows_.log,
              (QStringList{"unloadConsole", "showInputSource", "resetKeyboardWizard"}));
    windows_.log.clear();
    // Exit logs only quit, and neither button asks any question.
    window_.cmdExit->click();
    EXPECT_EQ(windows_.log, QStringList{"quit"});
    EXPECT_TRUE(services_.calls().empty());
}

TEST_F(ConsoleWindowTest, NavigationButtonsMoveTheCurrentCellAndReturnTheFocus) {
    showAt(QSize(1280, 800));
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window_));
    FlexGrid& grid = model_.CCost;
    grid.setCurrentCell(3, 9);
    // From the last column, 9, TAB wraps to column 1 of the same row; focus returns to the grid.
    QTest::mouseClick(window_.CmdTab, Qt::LeftButton);
    EXPECT_EQ(grid.col(), 1);
    EXPECT_EQ(QApplication::focusWidget(), window_.CCost);
    // Reaching TAB with the keyboard acts the same.
    window_.CmdTab->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(grid.col(), 2);
    EXPECT_EQ(QApplication::focusWidget(), window_.CCost);

    // Each move starts where the previous one ended: NewLine goes from row 3 to 4, PgUp to row 0
    // and PgDn to row 24. NewLine from the last row wraps to row 1, End goes to column 9 and Home
    // to column 1.
    const std::pair<QPushButton*, GridCell> moves[] = {
        {window_.cmdNewLine, {4, 2}}, {window_.cmdPgUp, {0, 2}}, {window_.cmdPgDn, {24, 2}},
        {window_.cmdNewLine, {1, 2}}, {window_.cmdEnd, {1, 9}},  {window_.cmdHom, {1, 1}},
    };
    for (const auto& [button, cell] : moves) {
        SCOPED_TRACE(button->objectName().toStdString());
        QTest::mouseClick(button, Qt::LeftButton);
        EXPECT_EQ(grid.row(), cell.row);
        EXPECT_EQ(grid.col(), cell.col);
        EXPECT_EQ(QApplication::focusWidget(), window_.CCost);
    }
}

// The grid's Tab key is TAB: along the row, and from the last field back to field 1 of the same
// row, never into the record identifiers once they are no longer fixed.
TEST_F(ConsoleWindowTest, TabKeyInTheGridWrapsToTheFirstFieldOfTheRow) {
    showAt(QSize(1280, 800));
    FlexGrid& grid = model_.CCost;
    // With no fixed columns, column 0 is an ordinary cell, yet the wrap from column 9 still lands
    // on column 1.
    ASSERT_EQ(grid.fixedCols(), 0);
    grid.setCurrentCell(3, 8);
    window_.CCost->setFocus();
    QTest::keyClick(window_.CCost, Qt::Key_Tab);
    EXPECT_EQ(cellAt(grid.row(), grid.col()), cellAt(3, 9));
    QTest::keyClick(window_.CCost, Qt::Key_Tab);
    EXPECT_EQ(cellAt(grid.row(), grid.col()), cellAt(3, 1));
    EXPECT_EQ(QApplication::focusWidget(), window_.CCost);
}

// Assistive technology presses TAB without moving the focus onto it: it acts all the same, once.
TEST_F(ConsoleWindowTest, TabButtonPressedByAssistiveTechnologyMovesOnce) {
    FlexGrid& grid = model_.CCost;
    grid.setCurrentCell(2, 4);
    // The lambda tells the helper when the press has taken effect, that is, when the column is no
    // longer 4.
    testing::pressByAssistiveTechnology(window_.CmdTab, [&] { return grid.col() != 4; });
    // Once the click has landed nothing more may come.
    QTest::qWait(200);
    // After the wait, exactly one move from column 4 to 5 is expected.
    EXPECT_EQ(cellAt(grid.row(), grid.col()), cellAt(2, 5));
}

TEST_F(ConsoleWindowTest, OptionsReturnToUnselectedButSetMarkStays) {
    // Every option except Set Mark and the two sort orders unchecks itself again after a click.
    for (QRadioButton* option : window_.findChildren<QRadioButton*>()) {
        if (option == window_.optSetMrk || option == window_.optAscending ||
            option == window_.optDescending) {
            continue;
        }
        SCOPED_TRACE(option->objectName().toStdString());
        option->click();
        EXPECT_FALSE(option->isChecked());
    }
    // Two clicks do not toggle Set Mark off; it stays checked.
    window_.optSetMrk->click();
    window_.optSetMrk->click();
    EXPECT_TRUE(window_.optSetMrk->isChecked());
    // Another option of the mark frame ends it; one of another frame does not.
    window_.optClr->click();
    EXPECT_TRUE(window_.optSetMrk->isChecked());
    window_.optShowMark->click();
    EXPECT_FALSE(window_.optSetMrk->isChecked());
}

TEST_F(ConsoleWindowTest, SortOrderIsATrueChoice) {
    window_.optAscending->click();
    EXPECT_TRUE(window_.optAscending->isChecked());
    window_.optDescending->click();
    EXPECT_TRUE(window_.optDescending->isChecked());
    EXPECT_FALSE(window_.optAscending->isChecked());
}

// Only the right button arms the mark request, and the grid's double-click event clears it.
TEST_F(ConsoleWindowTest, RightPressOnTheBackgroundArmsTheMarkAndGridDoubleClickDisarms) {
    showAt(QSize(1280, 800));
    QTest::mousePress(window_.centralWidget(), Qt::LeftButton, {}, QPoint(3, 3));
    EXPECT_FALSE(ws_.MarkRequest);
    QTest::mousePress(window_.centralWidget(), Qt::RightButton, {}, QPoint(3, 3));
    EXPECT_TRUE(ws_.MarkRequest);
    model_.CCost.fireDblClick();
    EXPECT_FALSE(ws_.MarkRequest);
}

// ---- Layout --------------------------------------------------------------------------------

// Every shown control lies inside the window and has at least the room it needs for its text.
void expectNothingClipped(const QMainWindow& window) {
    // Skips invisible widgets, widgets without an accessible description (those without a design
    // name) and zero-height status bars. Each remaining control must lie inside the window and be
    // at least its minimum size hint. Text buttons must also be at least as wide as their text;
    // icon-only tool buttons are exempt.
    const QRect area = window.rect();
    for (const QWidget* control : window.findChildren<QWidget*>()) {
        if (!control->isVisible() || control->accessibleDescription().isEmpty() ||
            control->maximumHeight() == 0) {
            continue;
        }
        SCOPED_TRACE(control->objectName().toStdString());
        const QRect placed(control->mapTo(&window, QPoint(0, 0)), control->size());
        EXPECT_TRUE(area.contains(placed));
        const QSize needed = control->minimumSizeHint();
        EXPECT_GE(control->width(), needed.width());
        EXPECT_GE(control->height(), needed.height());
        const auto* button = qobject_cast<const QAbstractButton*>(control);
        const auto* tool = qobject_cast<const QToolButton*>(control);
        if (button != nullptr &&
            (tool == nullptr || tool->toolButtonStyle() != Qt::ToolButtonIconOnly)) {
            EXPECT_GE(control->width(), button->fontMetrics().horizontalAdvance(button->text()));
        }
    }
}

// Set VORN_CONSOLE_SHOTS to a folder to keep pictures of what was checked.
void keepPicture(QWidget& window, const QString& name) {
    // Pictures are saved only when the variable names a folder; the folder is created if needed,
    // and each picture is saved as name.png.
    const QString folder = qEnvironmentVariable("VORN_CONSOLE_SHOTS");
    if (!folder.isEmpty()) {
        QDir().mkpath(folder);
        window.grab().save(folder + QLatin1Char('/') + name + QStringLiteral(".png"));
    }
}

// Makes records + 1 rows and fields + 1 columns. Row 0 holds "Field c" and column 0 "Record r";
// since row 0 is tested first, cell (0, 0) reads "Field 0". Other cells hold r * 1.25 + c to two
// decimals, so (2, 3) is "5.50".
void fillMatrix(FlexGrid& grid, int records, int fields) {
    grid.resize(records + 1, fields + 1);
    for (int r = 0; r < grid.rows(); ++r) {
        for (int c = 0; c < grid.cols(); ++c) {
            grid.setTextAt(r, c,
                           r == 0   ? QStringLiteral("Field %1").arg(c)
                           : c == 0 ? QStringLiteral("Record %1").arg(r)
                                    : QString::number(r * 1.25 + c, 'f', 2));
        }
    }
}

TEST_F(ConsoleWindowTest, FitsCommonScreensWithoutClipping) {
    for (const QSize screen : {QSize(1280, 800), QSize(1920, 1080)}) {
        SCOPED_TRACE(screen.width());
        const QString size = QStringLiteral("%1x%2").arg(screen.width()).arg(screen.height());
        // The previous screen size left a 201 by 8 filled grid, so it is reset to the blank 25 by
        // 10.
        model_.CCost.resize(25, 10);
        model_.CCost.clear();
        showAt(screen);
        // The window must take exactly the requested screen size.
        ASSERT_EQ(window_.size(), screen);
        expectNothingClipped(window_);
        // The grid gets the room the commands leave.
        EXPECT_GT(window_.CCost->width(), screen.width() / 2);
        EXPECT_GT(window_.CCost->height(), screen.height() * 6 / 10);
        keepPicture(window_, QStringLiteral("console-blank-") + size);

        // Fills 200 records of 7 fields to check that a full grid causes no clipping either.
        fillMatrix(model_.CCost, 200, 7);
        QApplication::processEvents();
        expectNothingClipped(window_);
        keepPicture(window_, QStringLiteral("console-200-records-") + size);
    }
}

TEST_F(ConsoleWindowTest, HiddenPanelsFitWhenShown) {
    showAt(QSize(1280, 800));
    // The encrypt and sort panels are checked together, then hidden before the find, list and
    // record panels are shown.
    for (QWidget* panel : std::initializer_list<QWidget*>{
             window_.frmEncrypt, window_.optCell, window_.optColumn, window_.OptRow,
             window_.optMatrix, window_.cmdProceed, window_.srtSort, window_.LstSort,
             window_.lstSorted, window_.optAscending, window_.optDescending}) {
        panel->show();
    }
    QApplication::processEvents();
    expectNothingClipped(window_);
    keepPicture(window_, QStringLiteral("console-encrypt-sort-1280x800"));
    for (QWidget* panel : std::initializer_list<QWidget*>{
             window_.frmEncrypt, window_.srtSort, window_.LstSort, window_.lstSorted,
             window_.optAscending, window_.optDescending}) {
        panel->hide();
    }
    for (QWidget* panel : std::initializer_list<QWidget*>{
             window_.fraFind, window_.chkCase, window_.chkFind, window_.chkNext, window_.txtExit,
             window_.lstGrid, window_.Functions, window_.Frame2}) {
        panel->show();
    }
    QApplication::processEvents();
    expectNothingClipped(window_);
    // Even with those side panels shown, the grid keeps more than 480 px of width.
    EXPECT_GT(window_.CCost->width(), 480);
    keepPicture(window_, QStringLiteral("console-find-lists-1280x800"));
}

TEST_F(ConsoleWindowTest, CanBeSmallerThanALaptopScreen) {
    // The window's minimum size hint must fit within 1280 by 760.
    const QSize least = window_.minimumSizeHint();
    EXPECT_LE(least.width(), 1280);
    EXPECT_LE(least.height(), 760);
}

}  // namespace
}  // namespace vorn
