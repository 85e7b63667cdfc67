/*
 * Tests the start screen's handlers, each of them a static StartActions function called on a
 * session that SessionParts builds over a temporary drive with the installed contents. Each test
 * calls one or more handlers and then checks three things: the order of calls in the recording
 * windows' log, the workspace flags and clipboards, and the message boxes, prompts and program
 * starts that the scripted services record. The system-information test builds its own session
 * around fresh services for each case, so that registry values and recorded calls set up for one
 * case never reach the next.
 */
#include "start/start_actions.h"

#include <gtest/gtest.h>

#include "doubles/recording_windows.h"
#include "support/scripted_services.h"
#include "support/session_fixture.h"
#include "support/temp_drive.h"
#include "workspace/drive.h"
#include "workspace/info_text.h"
#include "workspace/sequential_files.h"
#include "workspace/workspace.h"

namespace vorn {
namespace {

using testing::ScriptedServices;
using testing::SessionParts;
using testing::TempDrive;

// Every test reads the parts SessionParts holds (session_, ws_, windows_, services_, files_,
// drive_, info_), all built over a drive that already holds the installed files, such as the info
// texts.
class StartActionsTest : public ::testing::Test, protected SessionParts {
protected:
    StartActionsTest() : SessionParts(TempDrive::Contents::Installed) {}
};

TEST_F(StartActionsTest, CreateNewDatabaseGivesAnEmptyEditableMatrix) {
    // A new database is a 25 by 10 grid with no fixed rows or columns. The cursor starts at the
    // top-left cell and every cell is empty.
    StartActions::createNewDatabase(session_);
    ASSERT_TRUE(windows_.console);
    const FlexGrid& grid = windows_.console->CCost;
    EXPECT_EQ(grid.rows(), 25);
    EXPECT_EQ(grid.cols(), 10);
    EXPECT_EQ(grid.row(), 0);
    EXPECT_EQ(grid.col(), 0);
    EXPECT_EQ(grid.fixedRows(), 0);
    EXPECT_EQ(grid.fixedCols(), 0);
    for (int r = 0; r < grid.rows(); ++r) {
        for (int c = 0; c < grid.cols(); ++c) {
            ASSERT_TRUE(grid.textAt(r, c).isEmpty());
        }
    }
    EXPECT_TRUE(windows_.console->enabled);
    EXPECT_TRUE(ws_.NoInitialMatrix);
    EXPECT_TRUE(ws_.TypingBlocked);
    // The clipboards come out one longer than the grid in each direction: 26 against 25 rows, and
    // 11 against 10 columns.
    EXPECT_EQ(ws_.FieldClip.size(), 26u);
    EXPECT_EQ(ws_.RecordClip.size(), 11u);
    // The start screen and the input source are unloaded before the console is loaded and shown.
    EXPECT_EQ(windows_.log, (QStringList{"unloadStartScreen", "unloadInputSource", "loadConsole",
                                         "showConsole"}));
}

// Only the clipboards are reset: the entries checked below are emptied, while the mark and the
// bookmark keep their earlier values.
TEST_F(StartActionsTest, CreateNewDatabaseEmptiesClipboardsButKeepsOtherState) {
    ws_.FieldClip = {"old"};
    ws_.RecordClip = {"old", "older"};
    ws_.MarkSet = true;
    ws_.MarkRow = 3;
    ws_.BookmarkTaken = true;
    StartActions::createNewDatabase(session_);
    EXPECT_TRUE(ws_.FieldClip[0].isEmpty());
    EXPECT_TRUE(ws_.RecordClip[1].isEmpty());
    EXPECT_TRUE(ws_.MarkSet);
    EXPECT_EQ(ws_.MarkRow, 3);
    EXPECT_TRUE(ws_.BookmarkTaken);
}

// TypingBlocked starts false here so that the handler is seen to set it. The log order is also the
// reverse of the new-database path: the input source is shown before the start screen is unloaded.
TEST_F(StartActionsTest, LoadExistingDatabaseGoesToTheInputSource) {
    ws_.TypingBlocked = false;
    StartActions::loadExistingDatabase(session_);
    EXPECT_EQ(windows_.log, (QStringList{"showInputSource", "unloadStartScreen"}));
    EXPECT_TRUE(ws_.TypingBlocked);
}

TEST_F(StartActionsTest, ExitClosesFilesAndEnds) {
    // File number 1 is opened first so that exit has an open file to close.
    files_.openInput(1, drive_.drive().resolve("\\VORN\\Text\\TabrixInfo.txt"));
    StartActions::exitProgram(session_);
    EXPECT_FALSE(files_.isOpen(1));
    EXPECT_TRUE(windows_.quitCalled);
}

TEST_F(StartActionsTest, InformationLabelsShowTheirTexts) {
    StartActions::whatIsTabrix(session_);
    StartActions::disclaimer(session_);
    StartActions::whatIsTabrix(session_);
    const auto calls = services_.callsOf("msgBox");
    ASSERT_EQ(calls.size(), 3u);
    EXPECT_EQ(calls[0].title, "Tabrix Information");
    EXPECT_EQ(calls[0].icon, Icon::Information);
    EXPECT_EQ(calls[1].title, "Tabrix Disclaimer");
    EXPECT_EQ(calls[1].icon, Icon::Exclamation);
    // The hidden text box keeps the first reading, so the second shows the text twice.
    EXPECT_EQ(calls[2].text, calls[0].text + calls[0].text);
    // The info window's text box named frmTabrixInfo holds the same doubled text that the third
    // box showed.
    EXPECT_EQ(info_.textBox("frmTabrixInfo"), calls[2].text);
}

// About takes the start screen's place, and its OK shows the start screen again rather than
// restoring the old one.
TEST_F(StartActionsTest, AboutReplacesTheStartScreenAndOkBringsAFreshOne) {
    StartActions::about(session_);
    StartActions::aboutOk(session_);
    EXPECT_EQ(windows_.log, (QStringList{"unloadStartScreen", "showAbout", "showStartScreen"}));
}

TEST_F(StartActionsTest, VersionTextJoinsTheThreeNumbers) {
    EXPECT_EQ(versionText(), QStringLiteral("Version %1.%2.%3")
                                 .arg(VORN_VERSION_MAJOR)
                                 .arg(VORN_VERSION_MINOR)
                                 .arg(VORN_VERSION_PATCH));
}

// The registry PATH value under the MSINFO key is tried first and started as it stands, unquoted.
// If it is absent, the MSINFO folder under the Shared Tools Location key is searched for
// MSINFO32.EXE. Here C:\tools finds the file written at \Tools, and the start is the drive's
// resolved path in double quotes. A failed start, a folder without the program, or nothing
// registered each give the untitled message.
TEST_F(StartActionsTest, SystemInformationStartsTheRegisteredTool) {
    const QString unavailable = "System Information Is Unavailable At This Time";
    const QString msinfoKey = "SOFTWARE\\Microsoft\\Shared Tools\\MSINFO";
    const QString locationKey = "SOFTWARE\\Microsoft\\Shared Tools Location";
    drive_.write("\\Tools\\MSINFO32.EXE", "#!/bin/sh\n");
    struct Case {
        const char* name;
        std::optional<QString> path;
        std::optional<QString> folder;
        bool startWorks;
        QString started;  // empty: the message
    };
    const Case cases[] = {
        {"PATH value", QString("/usr/bin/hardinfo -r"), std::nullopt, true, "/usr/bin/hardinfo -r"},
        {"PATH value that cannot start", QString("/nowhere/tool"), std::nullopt, false, ""},
        {"folder value holding MSINFO32.EXE", std::nullopt, QString("C:\\tools"), true,
         "\"" + drive_.drive().resolve("\\Tools\\MSINFO32.EXE") + "\""},
        {"folder without the program", std::nullopt, QString("C:\\empty"), true, ""},
        {"nothing registered", std::nullopt, std::nullopt, true, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Fresh services for each case, put into a session over the fixture's shared workspace,
        // drive, files and windows.
        ScriptedServices services;
        if (c.path) {
            services.setRegistryValue(msinfoKey, "PATH", *c.path);
        }
        if (c.folder) {
            services.setRegistryValue(locationKey, "MSINFO", *c.folder);
        }
        services.setStartResult(c.startWorks);
        Session session{ws_, services, drive_.drive(), files_, windows_, info_};
        StartActions::systemInformation(session);
        const auto starts = services.callsOf("start");
        const auto messages = services.callsOf("msgBox");
        // An empty expected start means the case must end in exactly one message box with no title
        // and no icon.
        if (c.started.isEmpty()) {
            ASSERT_EQ(messages.size(), 1u);
            EXPECT_EQ(messages[0].text, unavailable);
            EXPECT_EQ(messages[0].title, "");
            EXPECT_EQ(messages[0].icon, Icon::None);
        } else {
            EXPECT_TRUE(messages.empty());
            ASSERT_EQ(starts.size(), 1u);
            EXPECT_EQ(starts[0].text, c.started);
            // Each start is expected to carry "normal" as its detail.
            EXPECT_EQ(starts[0].detail, "normal");
        }
    }
}

}  // namespace
}  // namespace vorn
