/*
 * Tests ThoughtFolder and the ThoughtPad actions over it on a fresh temporary drive, with scripted
 * services catching every message the user would see. The tests pin how a save time becomes a file
 * name and that a save never overwrites an existing file. They also pin the exact bytes written
 * and read back, and how recall, show and remove behave on good, missing and out-of-range
 * selections.
 */
#include "thoughts/thought_folder.h"

#include <gtest/gtest.h>

#include <QDir>

#include "support/printers.h"
#include "support/scripted_services.h"
#include "support/temp_drive.h"
#include "thoughts/thought_pad.h"

namespace vorn {
namespace {

using testing::TempDrive;

// Takes month, day, year in that order, the order the file names spell them.
QDateTime at(int month, int day, int year, int hour, int minute, int second) {
    return {QDate(year, month, day), QTime(hour, minute, second)};
}

class ThoughtFolderTest : public ::testing::Test {
protected:
    QByteArray bytesOf(const QString& name) const {
        return drive_.read(QStringLiteral("\\vorn\\thoughts\\") + name);
    }

    TempDrive drive_;
    ThoughtFolder folder_{drive_.drive()};
    testing::ScriptedServices services_;
};

TEST(ThoughtNames, TimeDigitsCarryNoLeadingZeros) {
    struct Case {
        QDateTime when;
        const char* name;
    };
    const Case cases[] = {
        {at(4, 1, 2009, 13, 45, 30), "04-01-2009134530.txt"},
        {at(4, 1, 2009, 9, 5, 7), "04-01-2009957.txt"},
        {at(12, 31, 1999, 0, 0, 0), "12-31-1999000.txt"},
        {at(1, 2, 2030, 23, 59, 59), "01-02-2030235959.txt"},
    };
    // The time goes in as plain numbers without padding: 9:05:07 gives "957" and midnight "000".
    // The date keeps its leading zeros, so in each case the first ten characters are the date key.
    for (const Case& c : cases) {
        EXPECT_EQ(thoughtName(c.when), c.name);
        EXPECT_EQ(dateKey(thoughtName(c.when)), QString::fromLatin1(c.name).left(10));
    }
}

// 01:11:05 and 11:01:05 both give the digits 1115, and two saves in one second give one name:
// the later note must not destroy the earlier one.
TEST_F(ThoughtFolderTest, SaveNeverReplacesAnEarlierThought) {
    // 01:11:05 and 11:01:05 both give "1115", so the second save gets _2 and a repeat in the same
    // second gets _3.
    ASSERT_EQ(folder_.save("first", at(4, 1, 2009, 1, 11, 5)), "04-01-20091115.txt");
    ASSERT_EQ(folder_.save("second", at(4, 1, 2009, 11, 1, 5)), "04-01-20091115_2.txt");
    ASSERT_EQ(folder_.save("third", at(4, 1, 2009, 11, 1, 5)), "04-01-20091115_3.txt");
    // A name taken in another spelling is taken too.
    drive_.write(QStringLiteral("\\vorn\\thoughts\\04-02-2009957.TXT"), "mine\r\n");
    // The .TXT file blocks the lower-case name too, so this save gets _2.
    ASSERT_EQ(folder_.save("fourth", at(4, 2, 2009, 9, 5, 7)), "04-02-2009957_2.txt");

    EXPECT_EQ(bytesOf("04-01-20091115.txt"), "first\r\n");
    EXPECT_EQ(bytesOf("04-01-20091115_2.txt"), "second\r\n");
    EXPECT_EQ(bytesOf("04-01-20091115_3.txt"), "third\r\n");
    // The hand-written file keeps its bytes. In the list below, '.' sorts before '_', so each
    // plain name precedes its numbered variants.
    EXPECT_EQ(bytesOf("04-02-2009957.TXT"), "mine\r\n");
    // The later notes keep the date key and follow the earlier one in the recall list.
    EXPECT_EQ(folder_.names(),
              (QStringList{"04-01-20091115.txt", "04-01-20091115_2.txt", "04-01-20091115_3.txt",
                           "04-02-2009957.TXT", "04-02-2009957_2.txt"}));
}

TEST_F(ThoughtFolderTest, SaveWritesTheBoxAndOneLineEndMore) {
    struct Case {
        const char* box;
        const char* file;
    };
    const Case cases[] = {
        {"", "\r\n"},
        {"one line", "one line\r\n"},
        {"two\r\nlines", "two\r\nlines\r\n"},
        {"typed\nin a box\n", "typed\r\nin a box\r\n\r\n"},
    };
    // Each case gets its own second so that no name needs a suffix.
    int second = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.box);
        const auto name = folder_.save(c.box, at(5, 10, 2008, 8, 0, second++));
        ASSERT_TRUE(name);
        // Each bare \n becomes \r\n and one \r\n is added at the end, so "typed\nin a box\n" ends
        // with two line ends.
        EXPECT_EQ(bytesOf(*name), c.file);
    }
    // The untouched pad is stored as its eight lines.
    const auto name = folder_.save(ThoughtPad::initialText(), at(5, 10, 2008, 9, 0, 0));
    ASSERT_TRUE(name);
    // lines() gives nine entries for the initial text, the eighth holding the key-word hint.
    EXPECT_EQ(folder_.lines(*name)->size(), 9);
    EXPECT_EQ(folder_.lines(*name)->at(7), "Target off a key word such as Birthday!");
}

TEST_F(ThoughtFolderTest, SaveCreatesTheFolderAndTellsWhenItCannotWrite) {
    // The folder does not exist before the first save; a successful save creates it and shows no
    // message.
    EXPECT_FALSE(QDir(folder_.path()).exists());
    EXPECT_TRUE(ThoughtPad::save(services_, folder_, "note", at(4, 1, 2009, 9, 5, 7)));
    EXPECT_TRUE(services_.calls().empty());
    EXPECT_EQ(bytesOf("04-01-2009957.txt"), "note\r\n");

    TempDrive blocked;
    // A plain file sits where the folder must go, so the folder cannot be created. The save
    // returns false, shows exactly one message and leaves that file untouched.
    blocked.write(QStringLiteral("\\vorn\\thoughts"), "a file where the folder should be");
    const ThoughtFolder nowhere(blocked.drive());
    EXPECT_FALSE(ThoughtPad::save(services_, nowhere, "lost?", at(4, 1, 2009, 9, 5, 7)));
    const auto messages = services_.callsOf("msgBox");
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_TRUE(messages[0].text.startsWith("This thought could not be saved in "));
    EXPECT_EQ(messages[0].title, "Thought Pad");
    EXPECT_EQ(blocked.read(QStringLiteral("\\vorn\\thoughts")),
              "a file where the folder should be");
}

// Notes in any language come back exactly; files of older installations in Windows-1252 too.
TEST_F(ThoughtFolderTest, NotesInAnyLanguageComeBackExactly) {
    const QString note = QString::fromUtf8("Café crème für Jürgen\r\n誕生日 4月1日\r\n🎂🎉 Ελλάδα");
    const auto name = folder_.save(note, at(4, 1, 2009, 12, 0, 0));
    ASSERT_TRUE(name);
    // Stored as UTF-8 and shown back with the added line end.
    EXPECT_EQ(bytesOf(*name), (note + "\r\n").toUtf8());
    EXPECT_EQ(ThoughtPad::show(services_, folder_, {*name}, 0), note + "\r\n");

    // These bytes are not valid UTF-8; the expected text shows them read as Windows-1252.
    drive_.write(QStringLiteral("\\vorn\\thoughts\\01-01-2000000.txt"), "caf\xe9 \x80 5\r\n");
    EXPECT_EQ(ThoughtPad::show(services_, folder_, {"01-01-2000000.txt"}, 0),
              QString::fromUtf8("café € 5\r\n"));
}

TEST_F(ThoughtFolderTest, RecallListsEveryFileInTextOrderAndAppendsAgain) {
    QStringList list;
    // With no thoughts folder yet, recall reports it and leaves the list empty.
    ThoughtPad::recall(services_, folder_, list);
    ASSERT_EQ(services_.callsOf("msgBox").size(), 1u);
    EXPECT_EQ(services_.callsOf("msgBox")[0].text,
              " Missing the thoughts file see system administrator");
    EXPECT_EQ(services_.callsOf("msgBox")[0].title, "Select and retry");
    EXPECT_TRUE(list.isEmpty());

    for (const char* name :
         {"04-01-2009957.txt", "04-01-2009134530.txt", "05-10-2008123.txt", "notes about.doc"}) {
        drive_.write(QStringLiteral("\\vorn\\thoughts\\") + name, "x\r\n");
    }
    // A file in a subfolder is not listed, while a file of another kind in the folder itself is.
    drive_.write(QStringLiteral("\\vorn\\thoughts\\sub\\04-01-2009999.txt"), "not listed");
    services_.clearCalls();
    ThoughtPad::recall(services_, folder_, list);
    EXPECT_TRUE(services_.calls().empty());
    const QStringList once{"04-01-2009134530.txt", "04-01-2009957.txt", "05-10-2008123.txt",
                           "notes about.doc"};
    // Text order puts 134530 before 957 because '1' sorts before '9', whatever the times.
    EXPECT_EQ(list, once);

    ThoughtPad::recall(services_, folder_, list);
    QStringList twice;
    for (const QString& name : once) {
        twice << name << name;
    }
    // A second recall does not clear the list. Each name now appears twice, side by side, so the
    // whole list is back in text order instead of the new names following the old ones.
    EXPECT_EQ(list, twice);
}

TEST_F(ThoughtFolderTest, ShowNeedsASelectionAndAReadableFile) {
    drive_.write(QStringLiteral("\\vorn\\thoughts\\04-01-2009957.txt"), "\r\n");
    const QStringList list{"04-01-2009957.txt", "04-01-2009958.txt"};
    EXPECT_EQ(ThoughtPad::show(services_, folder_, list, 0), "\r\n");
    // -1 and 2 lie outside the list, and 1 names a file that does not exist. Each gets the same
    // nothing-selected message and no text.
    for (qsizetype selected : {-1, 1, 2}) {
        services_.clearCalls();
        EXPECT_FALSE(ThoughtPad::show(services_, folder_, list, selected));
        const auto messages = services_.callsOf("msgBox");
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_EQ(messages[0].text, " Nothing has been selected");
        EXPECT_EQ(messages[0].title, "Select and retry");
    }
    // Nothing outside the folder is ever read through a name.
    EXPECT_FALSE(folder_.lines("../thoughts/04-01-2009957.txt"));
    EXPECT_FALSE(folder_.lines(".."));
}

TEST_F(ThoughtFolderTest, DeleteOnlyOnYes) {
    const QString path = QStringLiteral("\\vorn\\thoughts\\04-01-2009957.txt");
    drive_.write(path, "keep?\r\n");
    QStringList list{"04-01-2009957.txt"};
    // No and Cancel both keep the file and its list entry.
    for (int answer : {kNo, kCancel}) {
        services_.answerMsgBox(answer);
        ThoughtPad::remove(services_, folder_, list, 0);
        EXPECT_TRUE(drive_.exists(path));
        EXPECT_EQ(list.size(), 1);
    }
    const auto asked = services_.callsOf("msgBox");
    ASSERT_EQ(asked.size(), 2u);
    EXPECT_EQ(asked[0].text, " Are you sure that you want to delete the selected message?");
    EXPECT_EQ(asked[0].buttons, Buttons::YesNoCancel);
    EXPECT_EQ(asked[0].title, "Select and retry");

    services_.clearCalls();
    services_.answerMsgBox(kYes);
    // The kYes queued here is taken during this call, or the final check that all answers were
    // used would fail.
    ThoughtPad::remove(services_, folder_, list, -1);
    EXPECT_EQ(services_.callsOf("msgBox").back().text, " Nothing has been selected to delete");
    EXPECT_TRUE(drive_.exists(path));

    services_.answerMsgBox(kYes);
    ThoughtPad::remove(services_, folder_, list, 0);
    EXPECT_FALSE(drive_.exists(path));
    EXPECT_TRUE(list.isEmpty());

    // Gone meanwhile: the entry stays and the user is told.
    list = QStringList{"04-01-2009957.txt"};
    services_.answerMsgBox(kYes);
    // The file was deleted above, so this deletion fails, and the entry is not removed from the
    // list.
    ThoughtPad::remove(services_, folder_, list, 0);
    EXPECT_EQ(services_.callsOf("msgBox").back().text, " File deletion error");
    EXPECT_EQ(list.size(), 1);
    EXPECT_TRUE(services_.allAnswersUsed());
}

}  // namespace
}  // namespace vorn
