/*
 * Tests the portal actions that hand web addresses, mail addresses and program paths to the
 * desktop shell through scripted services. It also covers the launcher script `placeLaunchers`
 * writes, and the PortalWindow buttons built on these actions. Shell calls are read back as a list
 * of targets; refusals and failures appear as message boxes titled "Internet_Portal". The launcher
 * tests run real processes on a temporary drive. They check how arguments pass through, and that a
 * file not written by `placeLaunchers` is left unchanged.
 */
#include "help/portal_actions.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QSignalSpy>
#include <QUrl>

#include "help/ui/portal_window.h"
#include "support/session_fixture.h"
#include "workspace/launchers.h"
#include "workspace/web_addresses.h"

namespace vorn {
namespace {

using testing::SessionParts;
using testing::TempDrive;

// Collects the text of each "shell" call in the order made; other call kinds are skipped.
QStringList shellTargetsOf(const testing::ScriptedServices& services) {
    QStringList targets;
    for (const auto& call : services.callsOf("shell")) {
        targets << call.text;
    }
    return targets;
}

class PortalTest : public ::testing::Test, protected SessionParts {
protected:
    QStringList shellTargets() const { return shellTargetsOf(services_); }
};

TEST_F(PortalTest, GoToWebPageGivesTheBrowserTheAddressAndRefusesTheRest) {
    PortalActions::goToWebPage(session_, "www.example.org");
    EXPECT_EQ(shellTargets(), QStringList{"http://www.example.org"});
    EXPECT_TRUE(services_.callsOf("msgBox").empty());

    services_.clearCalls();
    PortalActions::goToWebPage(session_, "/bin/sh");
    EXPECT_TRUE(shellTargets().isEmpty());
    const auto refusal = services_.callsOf("msgBox");
    ASSERT_EQ(refusal.size(), 1u);
    EXPECT_TRUE(refusal[0].text.contains("/bin/sh"));

    services_.clearCalls();
    PortalActions::goToWebPage(session_, "   ");
    EXPECT_TRUE(services_.calls().empty());
}

// The blank inside the address is percent-encoded as %20. An empty address still opens a bare
// "mailto:".
TEST_F(PortalTest, MailButtonOpensAMessageToTheAddress) {
    PortalActions::mail(session_, "tabrix bugs@vorn.example");
    PortalActions::mail(session_, "");
    EXPECT_EQ(shellTargets(), (QStringList{"mailto:tabrix%20bugs@vorn.example", "mailto:"}));
}

// When the shell reports failure, each action shows one box built by the same message helpers the
// test calls, naming the full target.
TEST_F(PortalTest, NoBrowserOrMailProgramIsSaidNamingTheAddress) {
    services_.setShellResult(false);
    PortalActions::goToWebPage(session_, "www.example.org");
    PortalActions::mail(session_, "bugs@vorn.example");
    const auto boxes = services_.callsOf("msgBox");
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[0].text, noBrowserMessage("http://www.example.org"));
    EXPECT_EQ(boxes[1].text, noMailProgramMessage("bugs@vorn.example"));
    for (const auto& box : boxes) {
        EXPECT_EQ(box.title, "Internet_Portal");
        EXPECT_EQ(box.icon, Icon::Exclamation);
    }
}

// The launcher runs /bin/echo, and the default program path must map to that launcher file. An
// empty path makes no call at all.
TEST_F(PortalTest, GoToTabrixStartsTheInstalledLauncher) {
    placeLaunchers(drive_.drive(), QStringLiteral("/bin/echo"));
    const QString launcher = tabrixLauncherPath(drive_.drive());
    ASSERT_TRUE(QFile::exists(launcher));

    PortalActions::goToTabrix(session_, PortalActions::tabrixProgramPath());
    EXPECT_EQ(shellTargets(), QStringList{launcher});

    services_.clearCalls();
    PortalActions::goToTabrix(session_, "");
    EXPECT_TRUE(services_.calls().empty());
}

// Only programs start: the password file, a folder, a data file or a path outside the drive are
// never handed to the desktop, which would open them with whatever claims them.
TEST_F(PortalTest, GoToTabrixRefusesWhatIsNotAProgram) {
    drive_.write("\\VORN\\Test\\data.txt", "1\r\n");
    const char* notPrograms[] = {"C:\\VORN\\Bolk82\\BOlk82.txt", "C:\\VORN",
                                 "C:\\VORN\\Test\\data.txt", "C:\\..\\..\\bin\\sh",
                                 "C:\\VORN\\missing.exe"};
    // Both the data file and this file exist on the drive, so refusing them is about the kind of
    // file and not about its absence. The loop then expects the same refusal wording for all five
    // paths.
    drive_.write("\\VORN\\Bolk82\\BOlk82.txt", "\"x\"\r\n");
    for (const char* path : notPrograms) {
        SCOPED_TRACE(path);
        services_.clearCalls();
        PortalActions::goToTabrix(session_, QString::fromLatin1(path));
        EXPECT_TRUE(shellTargets().isEmpty());
        ASSERT_EQ(services_.callsOf("msgBox").size(), 1u);
        EXPECT_EQ(
            services_.callsOf("msgBox")[0].text,
            QString::fromLatin1(path) +
                " is not a program. Type the path of a program, such as C:\\VORN\\Tabrix.exe.");
        EXPECT_EQ(services_.callsOf("msgBox")[0].title, "Internet_Portal");
    }
}

// Without a loaded console this does nothing. With one, it shows the console and asks its CCost
// grid for focus exactly once, and the portal stays loaded.
TEST_F(PortalTest, ExitToSpreadsheetBringsTheConsoleGridForward) {
    PortalActions::exitToSpreadsheet(session_);
    EXPECT_TRUE(windows_.log.isEmpty()) << "no console, nothing to bring forward";

    ConsoleModel& console = windows_.loadConsole();
    windows_.log.clear();
    QSignalSpy focus(&console.CCost, &FlexGrid::focusRequested);
    PortalActions::exitToSpreadsheet(session_);
    EXPECT_EQ(windows_.log, QStringList{"showConsole"});
    EXPECT_EQ(focus.count(), 1);
    EXPECT_FALSE(windows_.log.contains("unloadPortal"));
}

// Runs the launcher as the desktop would and returns what the program it names printed.
QString runLauncher(const QString& launcher, const QStringList& arguments) {
    // Waits up to 10000 ms. A hang shows up as the marker string instead of stalling the test.
    QProcess process;
    process.start(launcher, arguments);
    if (!process.waitForFinished(10000)) {
        return QStringLiteral("<did not finish>");
    }
    return QString::fromUtf8(process.readAllStandardOutput());
}

// The script prints each argument in brackets. The launcher must put "--drive" and the drive root
// first, then pass every argument unchanged. The blank, "$HOME" and "*" come through unsplit and
// unexpanded.
TEST(Launchers, LauncherRunsTheProgramOnItsDriveWithTheArgumentsAsGiven) {
    TempDrive drive;
    // A program whose path needs quoting: a blank and a single quote.
    const QString program = drive.root() + "/it's a program";
    QFile script(program);
    ASSERT_TRUE(script.open(QIODevice::WriteOnly));
    script.write("#!/bin/sh\nfor a in \"$@\"; do printf '[%s]' \"$a\"; done\n");
    script.close();
    script.setPermissions(script.permissions() | QFileDevice::ExeOwner);

    placeLaunchers(drive.drive(), program);
    const QString launcher = tabrixLauncherPath(drive.drive());
    EXPECT_EQ(QFileInfo(launcher).fileName(), "tabrix.exe");
    EXPECT_TRUE(QFileInfo(launcher).isExecutable());
    EXPECT_EQ(runLauncher(launcher, {"one two", "$HOME", "*"}),
              "[--drive][" + drive.root() + "][one two][$HOME][*]");
}

// Placing launchers again rewrites a launcher it wrote itself, so the single-quoted path switches
// to the new program. A file the user wrote at the launcher path is kept byte for byte.
TEST(Launchers, OwnLauncherFollowsTheProgramButAForeignFileStays) {
    TempDrive drive;
    placeLaunchers(drive.drive(), "/opt/old/tabrix");
    const QString launcher = tabrixLauncherPath(drive.drive());
    placeLaunchers(drive.drive(), "/opt/new/tabrix");
    QFile own(launcher);
    ASSERT_TRUE(own.open(QIODevice::ReadOnly));
    const QByteArray script = own.readAll();
    EXPECT_TRUE(script.contains("'/opt/new/tabrix'"));
    EXPECT_FALSE(script.contains("/opt/old/tabrix"));
    own.close();

    // The user's own program at that path is left alone.
    const QByteArray foreign = "#!/bin/sh\necho my own tabrix\n";
    testing::writeBytes(launcher, foreign);
    placeLaunchers(drive.drive(), "/opt/new/tabrix");
    EXPECT_EQ(testing::readBytes(launcher), foreign);
}

class PortalWindowTest : public ::testing::Test, protected SessionParts {
protected:
    // Uses the fixture's default drive contents.
    PortalWindow window_{session_};
};

// Four buttons are clicked in a row, yet only three shell targets follow. The two numbered buttons
// together add just the launcher. After Exit the typed mail address is still there and the portal
// is not unloaded.
TEST_F(PortalWindowTest, ButtonsUseTheTextsAsTypedAndTheWindowKeepsThem) {
    EXPECT_EQ(window_.windowTitle(), "Internet_Portal");
    EXPECT_TRUE(window_.windowState() & Qt::WindowMaximized);
    EXPECT_EQ(window_.Text2->text(), "e-maill address");
    EXPECT_EQ(window_.Text3->text(), "C:\\VORN\\Tabrix.exe");
    placeLaunchers(drive_.drive(), QStringLiteral("/bin/echo"));

    window_.Text1->setText("www.example.org/page");
    window_.cmdURL->click();
    window_.Text2->setText("bugs@vorn.example");
    window_.cmdBUG->click();
    window_.Command2->click();
    window_.Command1->click();
    EXPECT_EQ(shellTargetsOf(services_),
              (QStringList{"http://www.example.org/page", "mailto:bugs@vorn.example",
                           tabrixLauncherPath(drive_.drive())}));
    window_.cmdExit->click();
    EXPECT_EQ(window_.Text2->text(), "bugs@vorn.example");
    EXPECT_FALSE(windows_.log.contains("unloadPortal"));
}

}  // namespace
}  // namespace vorn
