/*
 * Tests the toolbar, program-list, shell-out and portal handlers of ToolbarActions against a
 * scripted session, where SessionParts supplies session_, services_, ws_ and windows_. The
 * scripted services record every dialog and program start, so most tests assert on the recorded
 * calls rather than on real windows. Analysis windows are reached through a key-to-opener map, and
 * recordingOpener stands in for a window to capture what the toolbar prepared for it. A desktop
 * test swaps in real program starting, and a binding test builds a ConsoleWindow and triggers its
 * controls to check that each control reaches these handlers.
 */
#include "console/toolbar_actions.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QToolBar>

#include "console/ui/console_window.h"
#include "qt/qt_services.h"
#include "support/grid_text.h"
#include "support/session_fixture.h"
#include "workspace/console_model.h"
#include "workspace/workspace.h"

namespace vorn {
namespace {

using testing::rowsOf;
using testing::ScriptedServices;
using testing::SessionParts;
using testing::setRows;

class ToolbarActionsTest : public ::testing::Test, protected SessionParts {
protected:
    ToolbarActionsTest() {
        // Row zero holds the field identifiers, with an empty corner cell and an empty third
        // field. The current cell (2,1) is kept away from row zero so tests can tell whether a
        // handler moved it.
        setRows(console_.CCost, {{"", "Cost", "", "Price"},  //
                                 {"10", "1.5", "x", "3"},
                                 {"20", "2", "y", "4"}});
        console_.CCost.setCurrentCell(2, 1);
    }

    // Calls opener of `key` with what the toolbar prepared, recording it.
    ToolbarActions::ToolOpeners recordingOpener(const QString& key) {
        return {
            {key, [this](const ToolbarActions::ToolPreparation& p) { prepared_.push_back(p); }}};
    }

    // Counts focusRequested signals from the grid while action runs, so tests can check that a
    // handler hands focus back to the matrix exactly once.
    int focusRequests(const std::function<void()>& action) {
        QSignalSpy spy(&console_.CCost, &FlexGrid::focusRequested);
        action();
        return static_cast<int>(spy.count());
    }

    ConsoleModel console_;
    // Each preparation passed to a recording opener, in call order.
    std::vector<ToolbarActions::ToolPreparation> prepared_;
};

TEST_F(ToolbarActionsTest, DescriptionButtonShowsTheInfoMessageByteForByte) {
    // No openers are passed, because "Save" opens no window and only shows the info message.
    ToolbarActions::toolbarClick(session_, console_, "Save", {});
    const QString expected = QStringLiteral(
        " The toolbar is a portal to data reduction applications. Please use the menu item "
        "'extended operations' for a list of many available programs. This version contains "
        "methods to compute and display : Central Moments,Random and Prime number "
        "tables,Correlation tables,t-tables,ANOVA tables,Forecasting tables,Cash-Flow tables,and "
        "Passkey tables. Of course you may , at any time , use the menu item 'VBA' to 'SHELL OUT' "
        "to use your own program to process the database. Many more tools of data analysis will "
        "be added as functions of time and resources.");
    ASSERT_EQ(services_.calls().size(), 1u);
    const auto& call = services_.calls()[0];
    EXPECT_EQ(call.kind, "msgBox");
    EXPECT_EQ(call.text, expected);
    EXPECT_EQ(call.title, "INFO");
    EXPECT_EQ(call.icon, Icon::Information);
    EXPECT_EQ(call.buttons, Buttons::Ok);
}

TEST_F(ToolbarActionsTest, FieldIdentifiersComeFromRowZeroWithEmptyOnesKept) {
    // Column 0 is the corner and is skipped, while the empty identifier in column 2 is kept.
    // Reading leaves the cursor on the last cell of row zero, (0,3).
    EXPECT_EQ(ToolbarActions::takeFieldIdentifiers(console_.CCost),
              (QStringList{"Cost", "", "Price"}));
    EXPECT_EQ(console_.CCost.row(), 0);
    EXPECT_EQ(console_.CCost.col(), 3);

    // A matrix without fields gives an empty list.
    console_.CCost.resize(4, 1);
    EXPECT_TRUE(ToolbarActions::takeFieldIdentifiers(console_.CCost).isEmpty());
    EXPECT_EQ(console_.CCost.row(), 0);
}

TEST_F(ToolbarActionsTest, WindowsWithAFieldListGetTheIdentifiersAndTheGridEndsOnRowZero) {
    for (const char* key : {"Save4", "Save5", "Save6", "Save7", "Save8", "Save10"}) {
        SCOPED_TRACE(key);
        prepared_.clear();
        // Each earlier click left the cursor on row zero, so it is moved back to (2,1) before
        // every key.
        console_.CCost.setCurrentCell(2, 1);
        ToolbarActions::toolbarClick(session_, console_, key, recordingOpener(key));
        ASSERT_EQ(prepared_.size(), 1u);
        EXPECT_EQ(prepared_[0].fieldIds, (QStringList{"Cost", "", "Price"}));
        // rows and cols are the whole grid's size, header row and corner column included (3 by 4).
        EXPECT_EQ(prepared_[0].rows, 3);
        EXPECT_EQ(prepared_[0].cols, 4);
        EXPECT_EQ(console_.CCost.row(), 0);
        EXPECT_EQ(console_.CCost.col(), 3);
    }
    // None of these windows asks the user anything before opening.
    EXPECT_TRUE(services_.calls().empty());
}

TEST_F(ToolbarActionsTest, RandomAndPrimeWindowsAreProposedTheCountsWithIdentifiers) {
    // 21 rows are row zero plus 20 records, and 6 columns are the corner plus 5 fields.
    console_.CCost.resize(21, 6);  // 20 records by 5 fields
    console_.CCost.setCurrentCell(7, 2);
    for (const char* key : {"Save1", "Save2"}) {
        SCOPED_TRACE(key);
        prepared_.clear();
        ToolbarActions::toolbarClick(session_, console_, key, recordingOpener(key));
        ASSERT_EQ(prepared_.size(), 1u);
        EXPECT_EQ(prepared_[0].rows, 21);
        EXPECT_EQ(prepared_[0].cols, 6);
        // These two windows get only the counts: no identifiers are read, and the cursor stays at
        // (7,2) because row zero is never visited.
        EXPECT_TRUE(prepared_[0].fieldIds.isEmpty());
        EXPECT_EQ(console_.CCost.row(), 7);
        EXPECT_EQ(console_.CCost.col(), 2);
    }
}

TEST_F(ToolbarActionsTest, PassKeyClearsFreshCellBeforeItsWindowOpens) {
    ws_.FreshCell = true;
    // Starts true so the check fails if the opener is never called. The opener copies FreshCell at
    // the moment it runs, which shows the flag was cleared before the window opened.
    bool freshWhenOpened = true;
    ToolbarActions::toolbarClick(session_, console_, "Save3",
                                 {{"Save3", [&](const ToolbarActions::ToolPreparation&) {
                                       freshWhenOpened = ws_.FreshCell;
                                   }}});
    EXPECT_FALSE(freshWhenOpened);
}

TEST_F(ToolbarActionsTest, KeyWithoutAWindowDoesNothing) {
    const auto before = rowsOf(console_.CCost);
    // Every key, including Save9, an unknown key and an empty one, finds no opener, since only
    // "Other" is registered. Nothing changes: FreshCell, cursor, texts and dialogs all stay as
    // they were.
    for (const char* key : {"Save1", "Save2", "Save3", "Save4", "Save5", "Save6", "Save7", "Save8",
                            "Save9", "Save10", "Bogus", ""}) {
        SCOPED_TRACE(key);
        ws_.FreshCell = true;
        // Only another window is there.
        ToolbarActions::toolbarClick(session_, console_, key, recordingOpener("Other"));
        EXPECT_TRUE(ws_.FreshCell);
        EXPECT_EQ(console_.CCost.row(), 2);
        EXPECT_EQ(console_.CCost.col(), 1);
    }
    EXPECT_TRUE(prepared_.empty());
    EXPECT_TRUE(services_.calls().empty());
    EXPECT_EQ(rowsOf(console_.CCost), before);
}

TEST_F(ToolbarActionsTest, EachCategoryListsItsProgramsUnderItsHeading) {
    struct Case {
        int index;
        const char* heading;
        const char* title;
    };
    // Category indexes 0 to 5; at index 2 the title differs from the heading.
    const Case cases[] = {
        {0, "Engineering Programs:", "Engineering Programs"},
        {1, "Financial Programs:", "Financial Programs"},
        {2, "Hypothesis Testing Programs:", "Hypothesis Programs"},
        {3, "Mathematical Programs:", "Mathematical Programs"},
        {4, "Management Science Programs:", "Management Science Programs"},
        {5, "Statistical Programs:", "Statistical Programs"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        services_.clearCalls();
        bool keepsList = false;
        EXPECT_EQ(focusRequests([&] {
                      keepsList = ToolbarActions::functionsClick(session_, console_, c.index);
                  }),
                  1);
        EXPECT_TRUE(keepsList);
        ASSERT_EQ(services_.calls().size(), 1u);
        const auto& call = services_.calls()[0];
        EXPECT_EQ(call.title, c.title);
        EXPECT_EQ(call.icon, Icon::Information);
        EXPECT_EQ(call.buttons, Buttons::Ok);
        ASSERT_TRUE(call.text.endsWith("\r\n"));
        const QStringList lines = call.text.chopped(2).split("\r\n");
        EXPECT_EQ(lines[0], QString::fromLatin1(c.heading) + "     ");
        // A heading plus at least three program lines.
        ASSERT_GE(lines.size(), 4) << "a category should offer a real choice of programs";
        for (qsizetype i = 1; i < lines.size(); ++i) {
            EXPECT_TRUE(lines[i].startsWith("     ")) << lines[i].toStdString();
            // Every title names the command VBA starts it with.
            EXPECT_TRUE(lines[i].trimmed().endsWith(')')) << lines[i].toStdString();
        }
    }
}

TEST_F(ToolbarActionsTest, XitHidesTheListWithoutAMessageAndOtherRowsDoNothing) {
    bool keepsList = true;
    // Index 6 hides the list (returns false) without a message, yet still hands focus back to the
    // grid.
    EXPECT_EQ(
        focusRequests([&] { keepsList = ToolbarActions::functionsClick(session_, console_, 6); }),
        1);
    EXPECT_FALSE(keepsList);
    // Index -1 selects no row; the list stays and nothing is shown.
    EXPECT_TRUE(ToolbarActions::functionsClick(session_, console_, -1));
    EXPECT_TRUE(services_.calls().empty());
}

TEST_F(ToolbarActionsTest, ShellOutStartsTheTypedCommandLineMaximized) {
    // The surrounding spaces are trimmed before the start call, as the expected text of start
    // below shows.
    services_.answerInput(QStringLiteral("  gnumeric /home/u/sales.csv "));
    EXPECT_EQ(focusRequests([&] { ToolbarActions::shellOut(session_, console_); }), 1);
    // Exactly two calls in order: the question, then the start in maximized style.
    ASSERT_EQ(services_.calls().size(), 2u);
    const auto& ask = services_.calls()[0];
    EXPECT_EQ(ask.kind, "inputBox");
    EXPECT_EQ(ask.text, "Enter the exact name of the application to activate");
    EXPECT_EQ(ask.title, "VBA");
    EXPECT_EQ(ask.detail, "");
    const auto& start = services_.calls()[1];
    EXPECT_EQ(start.kind, "start");
    EXPECT_EQ(start.text, "gnumeric /home/u/sales.csv");
    EXPECT_EQ(start.detail, "maximized");
}

TEST_F(ToolbarActionsTest, ShellOutWithoutAnAnswerStartsNothingAndSaysNothing) {
    // A cancelled box, an empty answer and a blank answer all lead to the question only, with no
    // start and no message, while focus still returns once.
    for (const std::optional<QString>& answer :
         {std::optional<QString>(), std::optional<QString>(""), std::optional<QString>("   ")}) {
        services_.clearCalls();
        services_.answerInput(answer);
        EXPECT_EQ(focusRequests([&] { ToolbarActions::shellOut(session_, console_); }), 1);
        ASSERT_EQ(services_.calls().size(), 1u);
        EXPECT_EQ(services_.calls()[0].kind, "inputBox");
    }
}

TEST_F(ToolbarActionsTest, ProgramThatCannotStartShowsApplicationFileError) {
    const auto before = rowsOf(console_.CCost);
    // Makes the scripted start report failure, which leads to a message with no icon while the
    // matrix is left unchanged.
    services_.setStartResult(false);
    services_.answerInput(QStringLiteral("no-such-program"));
    EXPECT_EQ(focusRequests([&] { ToolbarActions::shellOut(session_, console_); }), 1);
    const auto messages = services_.callsOf("msgBox");
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].text, "Application File Error");
    EXPECT_EQ(messages[0].title, "Application Error");
    EXPECT_EQ(messages[0].icon, Icon::None);
    EXPECT_EQ(messages[0].buttons, Buttons::Ok);
    EXPECT_EQ(rowsOf(console_.CCost), before);
}

// Scripted dialogs, but programs are started by the desktop services themselves.
class RealStarts : public ScriptedServices {
public:
    // Records the call as the scripted base does, then returns the real desktop start's result, so
    // a missing program surfaces as a failed start.
    bool startProgram(const QString& commandLine, WindowStyle style) override {
        ScriptedServices::startProgram(commandLine, style);
        return desktop_.startProgram(commandLine, style);
    }

private:
    // Declared before desktop_ so the directory exists when desktop_ is built from its path;
    // swapping the two members would build desktop_ from an unconstructed directory.
    QTemporaryDir registryDir_;
    QtServices desktop_{registryDir_.filePath("registry.txt")};
};

TEST(ShellOutOnTheDesktop, StartsARealProgramAndReportsAMissingOne) {
    testing::TempDrive drive;
    Workspace ws;
    RealStarts services;
    SequentialFiles files;
    testing::RecordingWindows windows;
    InfoWindows info;
    // The session is assembled by hand around RealStarts instead of the fixture's scripted
    // services.
    Session session{ws, services, drive.drive(), files, windows, info};
    ConsoleModel console;

    // Relies on /bin/true being present; its extra arguments go to the program, and a successful
    // start shows no message.
    services.answerInput(QStringLiteral("/bin/true --ignored argument"));
    ToolbarActions::shellOut(session, console);
    EXPECT_TRUE(services.callsOf("msgBox").empty());

    // A path that does not exist makes the real start fail, giving exactly one error message.
    services.answerInput(QStringLiteral("/nonexistent/tabrix-test-program"));
    ToolbarActions::shellOut(session, console);
    const auto messages = services.callsOf("msgBox");
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].text, "Application File Error");
    EXPECT_EQ(messages[0].title, "Application Error");
}

TEST_F(ToolbarActionsTest, PortalMenuOpensTheConsolesOwnPortalWindow) {
    // Only the portal window opens; neither a program start nor a shell call is recorded.
    ToolbarActions::openPortal(session_);
    EXPECT_EQ(windows_.log, QStringList{"showPortal"});
    EXPECT_TRUE(services_.callsOf("start").empty());
    EXPECT_TRUE(services_.callsOf("shell").empty());
}

// The console's controls reach these handlers.
class ToolbarBindingTest : public ::testing::Test, protected SessionParts {
protected:
    QAction* toolbarAction(const QString& key) {
        // Looks the action up by object name and returns nullptr when it is absent, hence the
        // ASSERT_NE before triggering.
        for (QAction* action : window_.tblNew->actions()) {
            if (action->objectName() == key) {
                return action;
            }
        }
        return nullptr;
    }

    ConsoleModel model_;
    // Declared after model_ so the model exists when the window is built around it.
    ConsoleWindow window_{session_, model_};
};

TEST_F(ToolbarBindingTest, ToolbarMenusAndListReachTheirCommands) {
    ASSERT_NE(toolbarAction("Save"), nullptr);
    toolbarAction("Save")->trigger();
    ASSERT_EQ(services_.calls().size(), 1u);
    EXPECT_EQ(services_.calls()[0].title, "INFO");

    // Opening an analysis window asks nothing of the user.
    services_.clearCalls();
    toolbarAction("Save10")->trigger();
    EXPECT_TRUE(services_.calls().empty());

    window_.show();
    // The program list stays hidden until the Compute menu shows it.
    EXPECT_FALSE(window_.Functions->isVisible());
    window_.mnuCompute->trigger();
    EXPECT_TRUE(window_.Functions->isVisible());
    QListWidget* list = window_.Functions;
    const QRect engineering = list->visualItemRect(list->item(0));
    // A real mouse click on row 0 shows the engineering list and leaves the list visible.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, engineering.center());
    ASSERT_EQ(services_.calls().size(), 1u);
    EXPECT_EQ(services_.calls()[0].title, "Engineering Programs");
    EXPECT_TRUE(list->isVisible());
    // Row 6 with Return hides the list and adds no message, so the count stays at 1.
    list->setCurrentRow(6);
    QTest::keyClick(list, Qt::Key_Return);
    EXPECT_FALSE(list->isVisible());
    EXPECT_EQ(services_.calls().size(), 1u);

    window_.Webrova->trigger();
    EXPECT_TRUE(windows_.log.contains("showPortal"));

    // Each trigger gets a cancelled answer, so neither starts a program, and the two input boxes
    // show that both the menu and the button reach shellOut.
    services_.answerInput(std::nullopt);
    window_.mnuVBA->trigger();
    services_.answerInput(std::nullopt);
    window_.cmdVBA->click();
    EXPECT_EQ(services_.callsOf("inputBox").size(), 2u);
}

}  // namespace
}  // namespace vorn
