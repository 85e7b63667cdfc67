/*
 * Tests the ConsoleActions entry points against SessionParts: the recording windows, scripted
 * services, a temporary drive, the sequential file table and the workspace. Home and exit are
 * checked to close files left open and to ask nothing. Home also hides the console without
 * touching program-wide workspace state. SaveFile asks one yes/no question and opens the save
 * window only on Yes. A last test checks how background presses and a grid double-click set and
 * clear MarkRequest.
 */
#include "console/console_actions.h"

#include <gtest/gtest.h>

#include "doubles/recording_windows.h"
#include "support/scripted_services.h"
#include "support/session_fixture.h"
#include "support/temp_drive.h"
#include "workspace/sequential_files.h"
#include "workspace/workspace.h"

namespace vorn {
namespace {

using testing::SessionParts;

class ConsoleActionsTest : public ::testing::Test, protected SessionParts {
protected:
    // A file left open, as a failed operation might leave it.
    void openFiles() {
        // The input file must exist for openInput; numbers 1 and 2 are the ones the tests later
        // expect to be closed.
        drive_.write("\\VORN\\Test\\in.txt", "\"x\"\r\n");
        files_.openInput(1, drive_.drive().resolve("\\VORN\\Test\\in.txt"));
        files_.openOutput(2, drive_.drive().resolve("\\VORN\\Test\\out.txt"));
    }
};

TEST_F(ConsoleActionsTest, HomeDiscardsTheConsoleAndGoesBackToTheInputChoice) {
    windows_.loadConsole().CCost.setTextAt(1, 1, "unsaved");
    ws_.MarkSet = true;
    ws_.MarkRow = 3;
    ws_.BookmarkTaken = true;
    openFiles();
    // Clears the log so the check below sees only what home() itself logged.
    windows_.log.clear();

    ConsoleActions::home(session_);

    EXPECT_EQ(windows_.log,
              (QStringList{"unloadConsole", "showInputSource", "resetKeyboardWizard"}));
    EXPECT_FALSE(windows_.isConsoleLoaded());
    EXPECT_FALSE(files_.isOpen(1));
    EXPECT_FALSE(files_.isOpen(2));
    EXPECT_TRUE(services_.calls().empty());
    // The program-wide state outlives the console.
    EXPECT_TRUE(ws_.MarkSet);
    EXPECT_EQ(ws_.MarkRow, 3);
    EXPECT_TRUE(ws_.BookmarkTaken);
}

TEST_F(ConsoleActionsTest, ExitEndsAtOnceWithoutAsking) {
    windows_.loadConsole().CCost.setTextAt(1, 1, "unsaved");
    openFiles();
    ConsoleActions::exit(session_);
    EXPECT_TRUE(windows_.quitCalled);
    EXPECT_FALSE(files_.isOpen(1));
    EXPECT_FALSE(files_.isOpen(2));
    EXPECT_TRUE(services_.calls().empty());
}

TEST_F(ConsoleActionsTest, SaveFileAsksAndOpensTheSaveWindowOnlyOnYes) {
    struct Case {
        int answer;
        QStringList windows;
    };
    // Yes must log showSaveWindow, and No must log nothing.
    for (const Case& c : {Case{kYes, {"showSaveWindow"}}, Case{kNo, {}}}) {
        SCOPED_TRACE(c.answer);
        services_.clearCalls();
        windows_.log.clear();
        services_.answerMsgBox(c.answer);
        ConsoleActions::saveFile(session_);
        // Exactly one service call, the question, whatever the answer.
        ASSERT_EQ(services_.calls().size(), 1u);
        const auto& ask = services_.calls().front();
        EXPECT_EQ(ask.kind, "msgBox");
        EXPECT_EQ(ask.text, "Press Yes to accept and store data,");
        EXPECT_EQ(ask.title, "Continue");
        EXPECT_EQ(ask.buttons, Buttons::YesNo);
        EXPECT_EQ(ask.icon, Icon::Question);
        EXPECT_EQ(windows_.log, c.windows);
    }
}

TEST_F(ConsoleActionsTest, RightPressOnTheBackgroundArmsTheMarkAndDoubleClickDisarms) {
    // With the value 1, MarkRequest stays off; only 2, the right press the test name refers to,
    // arms it.
    ConsoleActions::backgroundMouseDown(session_, 1);
    EXPECT_FALSE(ws_.MarkRequest);
    ConsoleActions::backgroundMouseDown(session_, 2);
    EXPECT_TRUE(ws_.MarkRequest);
    ConsoleActions::gridDoubleClick(session_);
    EXPECT_FALSE(ws_.MarkRequest);
}

}  // namespace
}  // namespace vorn
