/*
 * Drives the Navigator functions against a scripted services double, a temporary drive and a
 * sequential file table, then checks the exact bytes written, the addresses handed to the shell
 * and the message boxes shown. Answers for input boxes, message boxes and file dialogs are queued
 * on services_ before the call that uses them, and each call is recorded and read back through
 * callsOf. closeList writes a list file and openList reads it back through the same
 * SequentialFiles, whose numbered slots must be free again afterwards. Web targets are given an
 * http scheme or keep http/https, and anything else is refused with a message instead.
 */
#include "navigator/navigator_actions.h"

#include <gtest/gtest.h>

#include <QFile>

#include "navigator/site_lists.h"
#include "support/printers.h"
#include "support/scripted_services.h"
#include "support/temp_drive.h"
#include "workspace/sequential_files.h"
#include "workspace/web_addresses.h"

namespace vorn {
namespace {

using testing::TempDrive;

// One test writes the favourites file under an upper-case folder and another reads it under a
// lower-case one, so the temporary drive matches these paths without regard to case.
const QString kEngines = QString::fromLatin1(SiteLists::kEnginesPath);
const QString kFavourites = QString::fromLatin1(SiteLists::kFavouritesPath);

// gtest builds a new fixture for each test, so every test starts with an empty drive, no recorded
// calls and no open file slots.
class NavigatorTest : public ::testing::Test {
protected:
    // The text of each recorded shell call is the address the desktop was asked to open, kept in
    // call order.
    QStringList shellTargets() const {
        QStringList targets;
        for (const auto& call : services_.callsOf("shell")) {
            targets << call.text;
        }
        return targets;
    }
    // The list is replaced in place when the file reads as a list; a refused file leaves it as it
    // was.
    void open(const QString& path, QStringList& list) {
        Navigator::openList(services_, files_, drive_.drive(), path, list);
    }

    TempDrive drive_;
    testing::ScriptedServices services_;
    SequentialFiles files_;
};

TEST_F(NavigatorTest, CloseWithoutOpenWritesTheBuiltInNamesAndAdditionsByteExact) {
    QStringList engines = SiteLists::builtInEngines();
    // 39 built-in names in alphabetical order, where a name sorts before a longer name it is a
    // prefix of.
    ASSERT_EQ(engines.size(), 39);
    EXPECT_EQ(engines.first(), "alltheweb");
    EXPECT_EQ(engines.last(), "yahoo");
    EXPECT_LT(engines.indexOf("searchengine"), engines.indexOf("searchenginecolossus"));

    // Two answers for the two addEngine calls below, used in order: a typed name, then a cancel.
    services_.answerInput(QString("Kagi"));
    services_.answerInput(std::nullopt);  // Cancel adds an empty entry
    // addEngine returns the row the new name landed on in the sorted list, so it equals that
    // name's indexOf.
    const qsizetype added = Navigator::addEngine(services_, engines);
    EXPECT_EQ(added, engines.indexOf("Kagi"));
    // The cancelled add inserts an empty string, which sorts ahead of every name and so lands at
    // row 0.
    EXPECT_EQ(Navigator::addEngine(services_, engines), 0);
    EXPECT_EQ(services_.callsOf("inputBox")[0].text, "Enter new Engine e.g. aol");
    EXPECT_EQ(services_.callsOf("inputBox")[0].title, "Add a Search Engine");
    ASSERT_TRUE(Navigator::closeList(services_, files_, drive_.drive(), kEngines, engines));

    // Expected bytes: the empty entry first, then each built-in name quoted and ended by CR LF,
    // with the typed name placed after the built-in name it follows alphabetically.
    QByteArray expected = "\"\"\r\n";
    for (const QString& name : SiteLists::builtInEngines()) {
        expected += '"' + name.toLatin1() + "\"\r\n";
        if (name == "ixquick") {
            expected += "\"Kagi\"\r\n";  // sorted without regard to case
        }
    }
    EXPECT_EQ(drive_.read("\\VORN\\MySearch.txt"), expected);

    // Two entries give two quoted CR LF lines; an empty list then cuts the file to zero bytes
    // rather than keeping the earlier lines.
    QStringList two{"aol", "google"};
    ASSERT_TRUE(Navigator::closeList(services_, files_, drive_.drive(), kFavourites, two));
    EXPECT_EQ(drive_.read("\\vorn\\myfavorites.txt"), "\"aol\"\r\n\"google\"\r\n");
    QStringList none;
    ASSERT_TRUE(Navigator::closeList(services_, files_, drive_.drive(), kFavourites, none));
    EXPECT_EQ(drive_.read("\\vorn\\myfavorites.txt"), "");
}

TEST_F(NavigatorTest, OpenReadsTheFileBackInListOrder) {
    // Written out of order with an empty entry, which must come back first, and with upper- and
    // lower-case initials mixed.
    drive_.write("\\VORN\\MyFavorites.txt",
                 "\"zeit.de\"\r\n\"\"\r\n\"Arxiv.org\"\r\n\"bbc.co.uk\"\r\n");
    QStringList favourites{"old"};
    // The earlier content "old" is dropped; the list holds only what the file gives.
    open(kFavourites, favourites);
    EXPECT_EQ(favourites, (QStringList{"", "Arxiv.org", "bbc.co.uk", "zeit.de"}));
    // A file that reads cleanly raises no dialog, so nothing is recorded.
    EXPECT_TRUE(services_.calls().empty());

    // An empty file is a list with no entries, unlike the missing file in the next test, which is
    // refused.
    drive_.write("\\VORN\\MyFavorites.txt", "");
    open(kFavourites, favourites);
    EXPECT_TRUE(favourites.isEmpty());
}

// A file that is no list is refused at once with the list as it was: nothing hangs on a huge
// or binary file.
TEST_F(NavigatorTest, WhatIsNoListLeavesTheListAsItWas) {
    // One character past the longest line the reader accepts, inside quotes and ended by CR LF.
    const QByteArray longLine = '"' + QByteArray(SiteLists::kLongestLine + 1, 'a') + "\"\r\n";
    // 8 << 20 is 8,388,608 line feeds.
    const QByteArray huge = QByteArray(8 << 20, '\n');
    // A good first entry followed by control and NUL bytes; the explicit length keeps the embedded
    // NULs, which the C-string constructor alone would stop at.
    const QByteArray binary = QByteArray(
        "\"aol\"\r\n\x7f"
        "ELF\0\0\x01\x02",
        14);
    struct Case {
        const char* what;
        std::optional<QByteArray> bytes;  // nothing: no file
    };
    const Case cases[] = {{"missing", std::nullopt},
                          {"long line", longLine},
                          {"many megabytes", huge},
                          {"binary", binary}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A separate drive per case, so a file written in one case is not present in the next.
        TempDrive drive;
        if (c.bytes) {
            drive.write("\\VORN\\MySearch.txt", *c.bytes);
        }
        // Clears the previous case's calls so the one-message count below holds for each case on
        // its own.
        services_.clearCalls();
        services_.answerMsgBox(kCancel);  // the answer is not used
        QStringList engines = SiteLists::builtInEngines();
        Navigator::openList(services_, files_, drive.drive(), kEngines, engines);
        // The built-in names are kept whole, neither emptied nor partly overwritten by what was
        // read before the refusal.
        EXPECT_EQ(engines, SiteLists::builtInEngines());
        const auto messages = services_.callsOf("msgBox");
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_EQ(messages[0].text, "No favorite list - See System Administrator");
        EXPECT_EQ(messages[0].buttons, Buttons::OkCancel);
        EXPECT_EQ(messages[0].title, "No favorites establisher");
        // Slot 1 must be free again even when reading stopped partway.
        EXPECT_FALSE(files_.isOpen(1));
    }
}

TEST_F(NavigatorTest, ListThatCannotBeWrittenIsReportedAndTheFileKept) {
    // Writing a file beneath MySearch.txt makes that path a folder, so the list cannot be written
    // there.
    drive_.write("\\VORN\\MySearch.txt\\blocked", "a folder where the file should be");
    // closeList returns false and reports the failure once.
    EXPECT_FALSE(Navigator::closeList(services_, files_, drive_.drive(), kEngines, {"aol"}));
    ASSERT_EQ(services_.callsOf("msgBox").size(), 1u);
    EXPECT_TRUE(services_.callsOf("msgBox")[0].text.startsWith("The list could not be saved"));
    EXPECT_FALSE(files_.isOpen(1));
}

TEST_F(NavigatorTest, DeleteNeedsASelection) {
    QStringList list{"aol", "bing"};
    // Row -1 means no selection: the list keeps both entries and a message asks for a selection.
    Navigator::deleteEntry(services_, list, -1);
    EXPECT_EQ(list.size(), 2);
    ASSERT_EQ(services_.callsOf("msgBox").size(), 1u);
    EXPECT_EQ(services_.callsOf("msgBox")[0].text, " Nothing has been selected to delete");
    EXPECT_EQ(services_.callsOf("msgBox")[0].title, "Select and retry");
    // A valid row removes just that entry.
    Navigator::deleteEntry(services_, list, 1);
    EXPECT_EQ(list, QStringList{"aol"});
}

TEST_F(NavigatorTest, OnlyWebAddressesOpen) {
    const QStringList engines{"google", "evil.example/x?y=1 z"};
    Navigator::openEngine(services_, engines, 0);
    Navigator::openEngine(services_, engines, 1);
    const QStringList favourites{"example.org", "https://secure.example.org/a",
                                 "http://plain.example.org", "file:///etc/passwd"};
    for (qsizetype i = 0; i < favourites.size(); ++i) {
        Navigator::openFavourite(services_, favourites, i);
    }
    Navigator::goToWebPage(services_, " www.example.org/x ");
    Navigator::goToWebPage(services_, "/usr/bin/xterm");
    EXPECT_EQ(shellTargets(),
              (QStringList{"http://google.com", "http://evil.example/x?y=1%20z.com",
                           "http://example.org", "https://secure.example.org/a",
                           "http://plain.example.org", "http://www.example.org/x"}));
    QStringList refused;
    for (const auto& call : services_.callsOf("msgBox")) {
        refused << call.text;
        EXPECT_EQ(call.title, "Welcome to the Roamly");
    }
    // One message per refused target, in the order tried, built by notWebAddressMessage from the
    // text as it was given.
    EXPECT_EQ(refused, (QStringList{notWebAddressMessage("file:///etc/passwd"),
                                    notWebAddressMessage("/usr/bin/xterm")}));

    // Nothing selected: no address at all, and the message names what would have been opened.
    services_.clearCalls();
    Navigator::openEngine(services_, engines, -1);
    Navigator::openFavourite(services_, favourites, -1);
    EXPECT_TRUE(shellTargets().isEmpty());
    ASSERT_EQ(services_.callsOf("msgBox").size(), 2u);
    EXPECT_TRUE(services_.callsOf("msgBox")[0].text.startsWith("http://.com "));
    EXPECT_TRUE(services_.callsOf("msgBox")[1].text.startsWith("http:// "));
}

TEST_F(NavigatorTest, MailAndClock) {
    // The outer spaces are trimmed, the inner one percent-encoded and mailto: prefixed; an empty
    // text still opens a bare "mailto:".
    Navigator::mail(services_, " first last@example.org ");
    Navigator::mail(services_, "");
    EXPECT_EQ(shellTargets(), (QStringList{"mailto:first%20last@example.org", "mailto:"}));
    // Month-day-year, five spaces, then a zero-padded 24-hour time.
    EXPECT_EQ(Navigator::clockText({QDate(2009, 4, 1), QTime(13, 5, 9)}),
              "04-01-2009     13:05:09");
    EXPECT_EQ(Navigator::clockText({QDate(2031, 12, 9), QTime(0, 0, 0)}),
              "12-09-2031     00:00:00");
}

// With no browser or mail program on the desktop the user is told so, with the address that
// could not be opened; nothing is left silent.
TEST_F(NavigatorTest, NoBrowserOrMailProgramIsSaidNamingTheAddress) {
    // The scripted shell now reports failure, so each of the four opens below must give its own
    // warning.
    services_.setShellResult(false);
    Navigator::openEngine(services_, {"google"}, 0);
    Navigator::openFavourite(services_, {"example.org"}, 0);
    Navigator::goToWebPage(services_, "www.example.org/x");
    Navigator::mail(services_, "a@example.org, b@example.org");
    const auto boxes = services_.callsOf("msgBox");
    ASSERT_EQ(boxes.size(), 4u);
    // Web warnings name the address as built; the mail warning names the typed text, without
    // mailto:.
    const char* named[] = {"http://google.com", "http://example.org", "http://www.example.org/x",
                           "a@example.org, b@example.org"};
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        SCOPED_TRACE(named[i]);
        EXPECT_TRUE(boxes[i].text.contains(QString::fromLatin1(named[i])));
        EXPECT_EQ(boxes[i].icon, Icon::Exclamation);
        EXPECT_EQ(boxes[i].title, "Welcome to the Roamly");
    }
    // The first warning names the browser and the last the mail program, so the user knows which
    // program is missing.
    EXPECT_TRUE(boxes[0].text.contains("browser"));
    EXPECT_TRUE(boxes[3].text.contains("mail program"));

    // When the desktop takes the address, nothing is said.
    services_.clearCalls();
    // With the shell succeeding again, neither a web page nor a mail address produces any message.
    services_.setShellResult(true);
    Navigator::goToWebPage(services_, "www.example.org");
    Navigator::mail(services_, "a@example.org");
    EXPECT_TRUE(services_.callsOf("msgBox").empty());
}

// An empty address box gets a message that starts with what to do, not with a blank.
TEST_F(NavigatorTest, EmptyWebAddressIsAskedForPlainly) {
    // An all-blank entry is treated like an empty one, so spaces are trimmed before the emptiness
    // check.
    for (const char* typed : {"", "   "}) {
        services_.clearCalls();
        Navigator::goToWebPage(services_, typed);
        EXPECT_TRUE(shellTargets().isEmpty());
        const auto boxes = services_.callsOf("msgBox");
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_FALSE(boxes[0].text.startsWith(' ')) << boxes[0].text.toStdString();
        EXPECT_TRUE(boxes[0].text.startsWith("Type a web page address"))
            << boxes[0].text.toStdString();
    }
}

TEST_F(NavigatorTest, OffLineModuleStartsFromTheDriveWithoutAShell) {
    // A small script with owner execute permission, so there is a file on the drive that can be
    // started.
    drive_.write("\\VORN\\KELMAR.EXE", "#!/bin/sh\n");
    QFile::setPermissions(drive_.drive().resolve("C:\\VORN\\KELMAR.EXE"),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    // The default module path is started through the services' start call, quoted and resolved on
    // the drive.
    QString offline = Navigator::defaultOffline();
    Navigator::goOffline(services_, drive_.drive(), offline);

    // An empty path makes goOffline ask through the open-file dialog, store the chosen path back
    // into offline and start it.
    offline.clear();
    services_.answerOpenFile(QString("/bin/echo"));
    Navigator::goOffline(services_, drive_.drive(), offline);
    EXPECT_EQ(offline, "/bin/echo");

    offline.clear();
    // Cancelling the dialog starts nothing, so only two starts are recorded.
    services_.answerOpenFile(std::nullopt);
    Navigator::goOffline(services_, drive_.drive(), offline);

    const auto starts = services_.callsOf("start");
    ASSERT_EQ(starts.size(), 2u);
    EXPECT_EQ(starts[0].text, '"' + drive_.drive().resolve("C:\\VORN\\KELMAR.EXE") + '"');
    EXPECT_EQ(starts[1].text, "\"/bin/echo\"");
    EXPECT_TRUE(services_.callsOf("msgBox").empty()) << "failures pass in silence";
}

TEST_F(NavigatorTest, TabrixStartsAfterThePasswordWarning) {
    // OK for the password warning, Cancel for the OK/Cancel box that follows when tabrix.exe is
    // absent.
    services_.answerMsgBox(kOk);
    services_.answerMsgBox(kCancel);
    Navigator::goToTabrix(services_, drive_.drive());
    auto messages = services_.callsOf("msgBox");
    ASSERT_EQ(messages.size(), 2u);
    EXPECT_EQ(messages[0].text, "If the password is still BOLK82 - then you should change it");
    EXPECT_EQ(messages[0].icon, Icon::Exclamation);
    EXPECT_EQ(messages[0].title, "Password");
    EXPECT_EQ(messages[1].text, " Tabrix not installed - See System Administrator");
    EXPECT_EQ(messages[1].buttons, Buttons::OkCancel);
    EXPECT_EQ(messages[1].title, "See System Adminiistrator");
    // A missing program is reported without any call to the shell.
    EXPECT_TRUE(shellTargets().isEmpty());

    services_.clearCalls();
    // Once the file exists with execute permission, only the warning is shown and the resolved
    // path goes to the shell.
    drive_.write("\\VORN\\tabrix.exe", "#!/bin/sh\n");
    QFile::setPermissions(drive_.drive().resolve("c:\\vorn\\tabrix.exe"),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    Navigator::goToTabrix(services_, drive_.drive());
    EXPECT_EQ(services_.callsOf("msgBox").size(), 1u);
    EXPECT_EQ(shellTargets(), QStringList{drive_.drive().resolve("c:\\vorn\\tabrix.exe")});
}

TEST_F(NavigatorTest, MenuTextsAreReadAfreshEachTime) {
    // The comma in the file's text comes out as a line break and the <EOF> line is kept; both
    // calls show the same text.
    drive_.write("\\VORN\\Text\\FAQ.txt", "Tips, tricks\r\n<EOF>\r\n");
    for (int i = 0; i < 2; ++i) {
        EXPECT_TRUE(Navigator::showMenuText(services_, files_, drive_.drive(), Navigator::faqs()));
    }
    for (const auto& message : services_.callsOf("msgBox")) {
        EXPECT_EQ(message.text, "Tips\r\ntricks\r\n<EOF>\r\n");
        EXPECT_EQ(message.icon, Icon::Information);
    }

    // First pass: the file is there but has no <EOF> line; the remove at the end of the loop
    // leaves it missing for the second pass.
    drive_.write("\\VORN\\Text\\Analyzer.txt", "no end item\r\n");
    for (const char* missing : {"present without <EOF>", "missing"}) {
        SCOPED_TRACE(missing);
        services_.clearCalls();
        // Both cases are reported with the same message and showMenuText returns false.
        EXPECT_FALSE(
            Navigator::showMenuText(services_, files_, drive_.drive(), Navigator::analyzer()));
        ASSERT_EQ(services_.callsOf("msgBox").size(), 1u);
        EXPECT_EQ(services_.callsOf("msgBox")[0].text, "No File - See system administrator");
        EXPECT_EQ(services_.callsOf("msgBox")[0].title, "File not found");
        QFile::remove(drive_.drive().resolve("C:\\VORN\\Text\\Analyzer.txt"));
    }
    // File slot 2 must be free after both failed reads.
    EXPECT_FALSE(files_.isOpen(2));
}

}  // namespace
}  // namespace vorn
