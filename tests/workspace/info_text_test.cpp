/*
 * Checks showInformation, which reads an information text file from the drive item by item through
 * SequentialFiles, appends each item with a CRLF to a window's text box, and shows the gathered
 * text in one message box through ScriptedServices. The fixture gives each test one drive, one
 * file table, one service recorder and one set of windows. Repeated calls within a test therefore
 * see the text gathered before. Reading must stop at an item that is exactly <EOF>. Without that
 * item the call names the file path, returns false and leaves the text unchanged.
 */
#include "workspace/info_text.h"

#include <gtest/gtest.h>

#include <QDir>

#include "support/scripted_services.h"
#include "support/temp_drive.h"
#include "workspace/sequential_files.h"

namespace vorn {
namespace {

using testing::ScriptedServices;
using testing::TempDrive;

class InfoTextTest : public ::testing::Test {
protected:
    // Passes the text box of the use's window, so items gathered by earlier calls stay in it and
    // new ones are appended.
    bool show(const InfoUse& use) {
        return showInformation(use, windows_.textBox(use.window), drive_.drive(), files_,
                               services_);
    }

    TempDrive drive_;
    SequentialFiles files_;
    ScriptedServices services_;
    InfoWindows windows_;
};

TEST_F(InfoTextTest, ItemsBecomeLinesAndEofIsShownLast) {
    // The two blanks after the first comma never reach the output, because an unquoted item starts
    // at its first non-blank. The first line therefore gives three items, the quoted item keeps
    // its comma, and the line after <EOF> is never read.
    drive_.write("\\VORN\\Text\\TabrixInfo.txt",
                 "Tabrix keeps one matrix,  records in rows, fields in columns\r\n"
                 "\r\n"
                 "\"Quoted, with comma\"\r\n"
                 "<EOF>\r\n"
                 "never read\r\n");
    ASSERT_TRUE(show(InfoUses::tabrixInfo()));
    // Each item becomes one CRLF-ended line and the empty line becomes an empty one. The <EOF>
    // item is itself kept as the last line.
    const QString expected =
        "Tabrix keeps one matrix\r\nrecords in rows\r\nfields in columns\r\n\r\n"
        "Quoted, with comma\r\n<EOF>\r\n";
    ASSERT_EQ(services_.calls().size(), 1u);
    const auto& call = services_.calls()[0];
    EXPECT_EQ(call.text, expected);
    EXPECT_EQ(call.title, "Tabrix Information");
    EXPECT_EQ(call.icon, Icon::Information);
    EXPECT_EQ(call.buttons, Buttons::Ok);
    EXPECT_EQ(windows_.textBox("frmTabrixInfo"), expected);
    // File number 2 must not be left open once the read has finished.
    EXPECT_FALSE(files_.isOpen(2));
}

TEST_F(InfoTextTest, ASecondReadingShowsTheTextTwice) {
    drive_.write("\\VORN\\Text\\Disclaimer.txt", "Use with care\r\n<EOF>\r\n");
    show(InfoUses::disclaimer());
    show(InfoUses::disclaimer());
    const auto calls = services_.callsOf("msgBox");
    ASSERT_EQ(calls.size(), 2u);
    // The disclaimer window still holds the first reading, so the second call appends a second
    // copy and shows both.
    EXPECT_EQ(calls[1].text, "Use with care\r\n<EOF>\r\nUse with care\r\n<EOF>\r\n");
    EXPECT_EQ(calls[1].title, "Tabrix Disclaimer");
    EXPECT_EQ(calls[1].icon, Icon::Exclamation);
}

TEST_F(InfoTextTest, EachUseCollectsInItsOwnWindow) {
    drive_.write("\\VORN\\Text\\Merlin.txt", "Merlin\r\n<EOF>\r\n");
    drive_.write("\\VORN\\Text\\CashInfo.txt", "Cash\r\n<EOF>\r\n");
    show(InfoUses::merlin());
    show(InfoUses::cashFlow());
    EXPECT_EQ(windows_.textBox("frmMerlinInfo"), "Merlin\r\n<EOF>\r\n");
    EXPECT_EQ(windows_.textBox("frmCashInfo"), "Cash\r\n<EOF>\r\n");
    EXPECT_EQ(services_.calls().back().title, "");  // the application's title
}

TEST_F(InfoTextTest, MissingOrUnterminatedFileIsNamedAndNothingIsKept) {
    struct Case {
        const char* name;
        std::optional<QByteArray> content;
        const char* messagePart;
    };
    // Each case builds a fresh drive and service recorder but shares the fixture's file table. A
    // file left open by one case would therefore show in the next case's isOpen check.
    const Case cases[] = {
        {"missing file", std::nullopt, "could not be opened"},
        {"no <EOF> item", QByteArray("line one\r\nline two\r\n"),
         "does not end with the line <EOF>"},
        {"<EOF> inside a longer item", QByteArray("<EOF> soon\r\n"), "does not end with"},
        {"empty file", QByteArray(), "does not end with"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempDrive drive;
        if (c.content) {
            // Written in lower case, yet every case except the missing file expects the ending
            // message rather than the open failure. The reader must therefore find this file under
            // C:\VORN\Text\Primes.txt.
            drive.write("c:\\vorn\\text\\Primes.txt", *c.content);
        }
        ScriptedServices services;
        // Starts non-empty so the test can see that a failed read neither clears nor half-fills
        // the text.
        QString text = "kept";
        EXPECT_FALSE(showInformation(InfoUses::primes(), text, drive.drive(), files_, services));
        ASSERT_EQ(services.calls().size(), 1u);
        const auto& call = services.calls()[0];
        EXPECT_TRUE(call.text.contains(c.messagePart)) << call.text.toStdString();
        // The message shows the resolved path with native separators.
        EXPECT_TRUE(call.text.contains(
            QDir::toNativeSeparators(drive.drive().resolve("C:\\VORN\\Text\\Primes.txt"))));
        EXPECT_EQ(call.title, "Prime Table Information");
        EXPECT_EQ(text, "kept");
        EXPECT_FALSE(files_.isOpen(2));
    }
}

TEST_F(InfoTextTest, EveryInstalledInformationFileReadsToItsEnd) {
    // Runs against the installed drive contents. Every listed information file must end in <EOF>
    // and hold more than ten lines.
    TempDrive installed(TempDrive::Contents::Installed);
    const InfoUse uses[] = {
        InfoUses::tabrixInfo(),  InfoUses::disclaimer(), InfoUses::summaryStatistics(),
        InfoUses::correlation(), InfoUses::tTest(),      InfoUses::anova(),
        InfoUses::merlin(),      InfoUses::cashFlow(),   InfoUses::randomSets(),
        InfoUses::primes(),      InfoUses::passKey(),    InfoUses::gettingStarted()};
    for (const InfoUse& use : uses) {
        SCOPED_TRACE(use.path.toStdString());
        ScriptedServices services;
        // A fresh empty string per use, so the endsWith check sees only this file's text.
        QString text;
        ASSERT_TRUE(showInformation(use, text, installed.drive(), files_, services));
        EXPECT_TRUE(text.endsWith("\r\n<EOF>\r\n"));
        EXPECT_GT(text.count("\r\n"), 10);
    }
}

}  // namespace
}  // namespace vorn
