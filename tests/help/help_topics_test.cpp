/*
 * Tests how HelpTopics turns the installed topic texts into message boxes, and how HelpWindow
 * connects its list and buttons to those calls. `kTopics` is the expected list order with each
 * topic's file. The fixture runs on a temporary drive holding the installed files, and records
 * service calls and window log entries. Each show is expected to produce exactly one box whose
 * text starts with a help-on line and ends with the EOF marker. It should also update the caller's
 * help-on string, unload and reshow the help window, and leave file number 2 closed.
 */
#include "help/help_topics.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSet>
#include <QTest>

#include "help/ui/help_window.h"
#include "support/session_fixture.h"
#include "workspace/drive.h"

namespace vorn {
namespace {

using testing::SessionParts;
using testing::TempDrive;

// The topic list as users know it, in list order, with the file each topic shows.
const std::pair<const char*, const char*> kTopics[] = {
    {"About", "\\vorn\\text\\about.txt"},
    {"All  Input File Formats", "\\vorn\\text\\ASCIIIn.txt"},
    {"ASCII Output File Format", "\\vorn\\text\\ASCIIOut.txt"},
    {"Auto ID Records", "\\vorn\\text\\AutoID.txt"},
    {"Bookmark", "\\vorn\\text\\Bookmark.txt"},
    {"Column(Add Left)", "\\vorn\\text\\ColAddL.txt"},
    {"Column(Add Right}", "\\vorn\\text\\ColAddR.txt"},
    {"Column(Copy)", "\\vorn\\text\\ColCopy.txt"},
    {"Column(Cut)", "\\vorn\\text\\ColCut.txt"},
    {"Column(Delete)", "\\vorn\\text\\ColDel.txt"},
    {"Column(paste)", "\\vorn\\text\\ColPaste.txt"},
    {"EDIT", "\\vorn\\text\\Edit.txt"},
    {"File", "\\vorn\\text\\File.txt"},
    {"Find", "\\vorn\\text\\Find.txt"},
    {"General Description", "\\vorn\\text\\GDescrip.txt"},
    {"Getting Started", "\\vorn\\text\\GetStart.txt"},
    {"Home", "\\vorn\\text\\Home.txt"},
    {"Keyboard Input", "\\vorn\\text\\KeyIn.txt"},
    {"Mark", "\\vorn\\text\\mark.txt"},
    {"Mark(set)", "\\vorn\\text\\markset.txt"},
    {"Matk(Remove)", "\\vorn\\text\\markremo.txt"},
    {"Restore Bookmarked Matrix", "\\vorn\\text\\RBook.txt"},
    {"Restore Field ID's", "\\vorn\\text\\Rfids.txt"},
    {"Restore Initial Matrix", "\\vorn\\text\\RInitial.txt"},
    {"Restore Row ID's", "\\vorn\\text\\RRids.txt"},
    {"Row(Add after)", "\\vorn\\text\\AddRowA.txt"},
    {"Row(Add Before)", "\\vorn\\text\\AddRowB.txt"},
    {"Row(Copy)", "\\vorn\\text\\RowCopy.txt"},
    {"Row(Cut)", "\\vorn\\text\\RowCut.txt"},
    {"Row(Delete)", "\\vorn\\text\\RowDelet.txt"},
    {"Row(Paste)", "\\vorn\\text\\RowPaste.txt"},
    {"Save File", "\\vorn\\text\\SAVE.txt"},
    {"Setup", "\\vorn\\text\\Setup.txt"},
    {"Show", "\\vorn\\text\\Show.txt"},
    {"Snapshot", "\\vorn\\text\\Snapshot.txt"},
    {"Sort", "\\vorn\\text\\Sort.txt"},
    {"Unmark", "\\vorn\\text\\Unmark.txt"},
    {"VBA", "\\vorn\\text\\VBA.txt"},
};
// Index of "Unmark" in `kTopics`, counting from "About" at 0. The table has 38 entries, so 37 is
// the last valid index.
constexpr int kUnmark = 36;
// Index of "Getting Started" in `kTopics`.
constexpr int kGettingStartedTopic = 15;

// Installed contents put real topic files on the temporary drive, so `showTopic` finds text
// without each test writing it.
class HelpTopicsTest : public ::testing::Test, protected SessionParts {
protected:
    HelpTopicsTest() : SessionParts(TempDrive::Contents::Installed) {}

    // Passed by reference to the calls under test, which replace it with the shown text.
    QString helpOn_ = HelpTopics::helpOnStart();
};

// Checks order as well as content, so inserting or moving a topic fails here. The editing guide
// must reuse the EDIT topic's file.
TEST_F(HelpTopicsTest, TopicListMatchesTheFileTable) {
    const auto& topics = HelpTopics::topics();
    ASSERT_EQ(topics.size(), std::size(kTopics));
    for (std::size_t i = 0; i < topics.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(topics[i].topic, kTopics[i].first);
        EXPECT_EQ(topics[i].path, kTopics[i].second);
    }
    EXPECT_EQ(HelpTopics::editingGuidePath(), "\\vorn\\text\\Edit.txt");
}

// Calls and the log are cleared on every pass, so each topic is checked alone. The set then shows
// that no two topics produce the same text.
TEST_F(HelpTopicsTest, EveryTopicShowsItsOwnInstalledTextAndTheWindowComesBack) {
    QSet<QString> texts;
    for (int i = 0; i < static_cast<int>(std::size(kTopics)); ++i) {
        SCOPED_TRACE(kTopics[i].first);
        services_.clearCalls();
        windows_.log.clear();
        QString helpOn = HelpTopics::helpOnStart();
        HelpTopics::showTopic(session_, i, helpOn);

        ASSERT_EQ(services_.calls().size(), 1u);
        const auto& call = services_.calls()[0];
        EXPECT_EQ(call.title, "Tabrix Help");
        EXPECT_EQ(call.icon, Icon::Information);
        EXPECT_EQ(call.buttons, Buttons::Ok);
        EXPECT_TRUE(call.text.startsWith("Help on Zelt/Basic\r\n"));
        EXPECT_TRUE(call.text.endsWith("\r\n<EOF>\r\n"));
        EXPECT_GT(call.text.count("\r\n"), 5) << "a help text worth reading";
        // The help-on string passed in must come back holding exactly what the box showed.
        EXPECT_EQ(helpOn, call.text);
        texts.insert(call.text);

        EXPECT_EQ(windows_.log, (QStringList{"unloadHelp", "showHelp"}));
        // The reader must close channel 2 after reading, or the next topic could not open it.
        EXPECT_FALSE(files_.isOpen(2));
    }
    EXPECT_EQ(texts.size(), static_cast<qsizetype>(std::size(kTopics)))
        << "two topics show the same text";
}

// The information reader takes items: a file must be plain ASCII with CR LF line ends, and its
// last line is exactly <EOF>.
TEST(InstalledHelpFiles, AreWellFormedInformationTexts) {
    // Reads the files as shipped with the install, not the copies on a temporary drive.
    const Drive installed(QStringLiteral(VORN_INSTALL_DRIVE));
    QStringList paths;
    for (const auto& [topic, path] : kTopics) {
        paths << QString::fromLatin1(path);
    }
    paths << HelpTopics::editingGuidePath();
    for (const QString& path : paths) {
        SCOPED_TRACE(path.toStdString());
        QFile file(installed.resolve(path));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        // A fatal check: without the EOF ending, the byte checks below would not mean much for
        // this file.
        ASSERT_TRUE(bytes.endsWith("\r\n<EOF>\r\n"));
        EXPECT_EQ(bytes.count("<EOF>"), 1);
        // The two counts together require every LF and every CR to belong to a CR LF pair.
        EXPECT_EQ(bytes.count('\n'), bytes.count("\r\n"));
        EXPECT_EQ(bytes.count('\r'), bytes.count("\r\n"));
        for (const char byte : bytes) {
            ASSERT_TRUE(byte == '\r' || byte == '\n' || (byte >= 0x20 && byte < 0x7f))
                << "byte " << int(static_cast<unsigned char>(byte));
        }
        // A line is either one quoted item or holds no comma and no quote, so each line of the
        // file is one line of the shown text.
        for (const QByteArray& line : bytes.split('\n')) {
            // Splitting on LF leaves the CR at each line end; trimming drops it before the quote
            // checks.
            const QByteArray text = line.trimmed();
            if (text.startsWith('"')) {
                EXPECT_TRUE(text.endsWith('"') && text.count('"') == 2) << text.toStdString();
            } else {
                EXPECT_FALSE(text.contains(',') || text.contains('"')) << text.toStdString();
            }
        }
    }
}

// The file is written under a differently cased path than the table's. The expected text can only
// appear if the drive resolves both to one file. The blank after the comma is dropped from the
// second line.
TEST_F(HelpTopicsTest, CommasSplitATopicIntoLinesUnderTheHelpOnLine) {
    drive_.write("\\VORN\\Text\\Unmark.txt", "Remove Mark, then Unselect Selection\r\n<EOF>\r\n");
    HelpTopics::showTopic(session_, kUnmark, helpOn_);
    ASSERT_EQ(services_.calls().size(), 1u);
    EXPECT_EQ(services_.calls()[0].text,
              "Help on Zelt/Basic\r\nRemove Mark\r\nthen Unselect Selection\r\n<EOF>\r\n");
}

// Each case gets its own drive, empty apart from what it writes, and a Session over it. This makes
// the topic file either absent or lacking its EOF line. The box must still name the file, help-on
// must fall back to its start value, and the window must come back.
TEST_F(HelpTopicsTest, MissingOrUnendedTopicFileIsNamedAndTheWindowStillComesBack) {
    struct Case {
        const char* name;
        std::optional<QByteArray> content;
    };
    const Case cases[] = {{"missing", std::nullopt}, {"no <EOF>", QByteArray("one\r\ntwo\r\n")}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempDrive drive;
        if (c.content) {
            drive.write("\\vorn\\text\\Unmark.txt", *c.content);
        }
        Session session{ws_, services_, drive.drive(), files_, windows_, info_};
        services_.clearCalls();
        windows_.log.clear();
        QString helpOn = HelpTopics::helpOnStart();
        HelpTopics::showTopic(session, kUnmark, helpOn);
        ASSERT_EQ(services_.calls().size(), 1u);
        EXPECT_TRUE(services_.calls()[0].text.contains("Unmark.txt"))
            << services_.calls()[0].text.toStdString();
        EXPECT_EQ(services_.calls()[0].title, "Tabrix Help");
        EXPECT_EQ(helpOn, HelpTopics::helpOnStart());
        EXPECT_EQ(windows_.log, (QStringList{"unloadHelp", "showHelp"}));
        EXPECT_FALSE(files_.isOpen(2));
    }
}

// Unlike `showTopic`, this logs only the unload: the window is not shown again.
TEST_F(HelpTopicsTest, EditingGuideClosesTheWindowForGood) {
    HelpTopics::editingTheDatabase(session_, helpOn_);
    ASSERT_EQ(services_.calls().size(), 1u);
    EXPECT_EQ(services_.calls()[0].title, "Tabrix Help");
    EXPECT_TRUE(services_.calls()[0].text.startsWith("Help on Zelt/Basic\r\n"));
    EXPECT_EQ(windows_.log, QStringList{"unloadHelp"});
}

// `gettingStarted` writes the text it showed into `helpText`. The topic at index 15 must show the
// same text with the help-on line in front, under the general help title.
TEST_F(HelpTopicsTest, GettingStartedButtonAndTopicReadOneFileUnderTwoTitles) {
    QString helpText;
    HelpTopics::gettingStarted(session_, helpText);
    ASSERT_EQ(services_.calls().size(), 1u);
    const auto button = services_.calls()[0];
    EXPECT_EQ(button.title, "Getting Started with Tabrix");
    EXPECT_EQ(button.icon, Icon::Information);
    EXPECT_EQ(button.text, helpText);
    EXPECT_TRUE(helpText.endsWith("\r\n<EOF>\r\n"));
    EXPECT_EQ(windows_.log, QStringList{"unloadHelp"});

    HelpTopics::showTopic(session_, kGettingStartedTopic, helpOn_);
    ASSERT_EQ(services_.calls().size(), 2u);
    const auto topic = services_.calls()[1];
    EXPECT_EQ(topic.title, "Tabrix Help");
    EXPECT_EQ(topic.text, "Help on Zelt/Basic\r\n" + helpText);
}

// The log holds only the unload from `close`. Indexes -1 and 38 lie outside 0..37 and produce no
// box and no log entry.
TEST_F(HelpTopicsTest, OkAndCancelCloseTheWindowAndStrayIndexesDoNothing) {
    HelpTopics::close(session_);
    HelpTopics::showTopic(session_, -1, helpOn_);
    HelpTopics::showTopic(session_, 38, helpOn_);
    EXPECT_EQ(windows_.log, QStringList{"unloadHelp"});
    EXPECT_TRUE(services_.calls().empty());
}

class HelpWindowTest : public ::testing::Test, protected SessionParts {
protected:
    HelpWindowTest() : SessionParts(TempDrive::Contents::Installed) {}

    // Built over the fixture's session, so clicks reach the same recording services and windows.
    HelpWindow window_{session_};
};

// The list starts hidden and must not resize the window when shown. The item is scrolled into view
// first, because the click is sent to its on-screen rectangle.
TEST_F(HelpWindowTest, TopicListAppearsOnHelpOnAndAClickShowsTheTopic) {
    window_.show();
    EXPECT_EQ(window_.windowTitle(), "Zelt/Basic");
    EXPECT_FALSE(window_.lstHelp->isVisible());
    const QSize before = window_.size();
    window_.cdmHelp->click();
    ASSERT_TRUE(window_.lstHelp->isVisible());
    EXPECT_EQ(window_.size(), before);
    ASSERT_EQ(window_.lstHelp->count(), 38);

    QListWidget* list = window_.lstHelp;
    list->scrollToItem(list->item(kUnmark));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                      list->visualItemRect(list->item(kUnmark)).center());
    ASSERT_EQ(services_.calls().size(), 1u);
    EXPECT_EQ(services_.calls()[0].title, "Tabrix Help");
    EXPECT_EQ(windows_.log, (QStringList{"unloadHelp", "showHelp"}));

    // Enter on the highlighted topic does the same.
    list->setCurrentRow(0);
    // Enter on the current row counts as a second call, so the box count moves from one to two.
    QTest::keyClick(list, Qt::Key_Return);
    EXPECT_EQ(services_.calls().size(), 2u);
}

// Qt's plain text holds LF line ends, so the shown CR LF text is converted before comparing.
TEST_F(HelpWindowTest, GettingStartedFillsTheVisibleTextBox) {
    window_.cmdGettingStarted->click();
    ASSERT_EQ(services_.calls().size(), 1u);
    const QString shown = services_.calls()[0].text;
    EXPECT_EQ(window_.txtHelpText->toPlainText().trimmed(),
              QString(shown).replace("\r\n", "\n").trimmed());
    EXPECT_EQ(windows_.log, QStringList{"unloadHelp"});
}

// Closing from the title bar must give the same single unload as Cancel.
TEST_F(HelpWindowTest, CloseBoxUnloadsLikeCancel) {
    window_.show();
    window_.close();
    EXPECT_EQ(windows_.log, QStringList{"unloadHelp"});
}

}  // namespace
}  // namespace vorn
