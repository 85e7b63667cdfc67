/*
 * Tests how ThoughtPad::print prints a saved thought. A fixture writes one note on a temporary
 * drive and passes print its folder, a list of file names and the index of the chosen name. A
 * recording printer in the scripted services keeps every printed line with its font, and the
 * services also record each message box as a call. The tests check three things: the italic date
 * header followed by the note's lines set upright, the three refusals (no selection, a file that
 * is not there, a printer that fails partway), and a real PDF made by the desktop printer and read
 * back.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QPrinter>
#include <QTemporaryDir>

#include "qt/qt_printer.h"
#include "support/desktop_printer.h"
#include "support/printers.h"
#include "support/scripted_services.h"
#include "support/temp_drive.h"
#include "thoughts/thought_folder.h"
#include "thoughts/thought_pad.h"

namespace vorn {
namespace {

using testing::PrintEvent;
using testing::TempDrive;

// The date that follows this header is the file name's first ten characters in both tests here:
// "04-01-2009957.txt" prints "04-01-2009", and "05-10-2008123.txt" prints "05-10-2008".
const QString kHeader = QStringLiteral("            This thought/note was saved on:  ");

class ThoughtPrintTest : public ::testing::Test {
protected:
    ThoughtPrintTest() {
        // The note uses CRLF line ends and has an empty second line. The expected printout drops
        // the line ends and keeps the empty line, and the final CRLF adds no line of its own.
        drive_.write(QStringLiteral("\\vorn\\thoughts\\04-01-2009957.txt"),
                     "Birthday of Ann\r\n\r\nbring cake\r\n");
    }

    TempDrive drive_;
    ThoughtFolder folder_{drive_.drive()};
    testing::ScriptedServices services_;
    // Names are relative to the thoughts folder; print takes this list together with an index into
    // it.
    const QStringList list_{"04-01-2009957.txt"};
};

TEST_F(ThoughtPrintTest, DateLineInItalicsThenTheLinesUpright) {
    ThoughtPad::print(services_, folder_, list_, 0);
    const auto& events = services_.recordingPrinter().events;
    // Five printed lines (header, empty line, three note lines) plus the End event that closes the
    // job.
    ASSERT_EQ(events.size(), 6u);
    EXPECT_EQ(events[0].text, kHeader + "04-01-2009");
    EXPECT_EQ(events[1].text, "") << "one empty line after the date line";
    for (int i : {0, 1}) {
        EXPECT_TRUE(events[i].font.italic);
        EXPECT_EQ(events[i].font.size, 14);
    }
    EXPECT_EQ(services_.recordingPrinter().lines(),
              (QStringList{kHeader + "04-01-2009", "", "Birthday of Ann", "", "bring cake"}));
    for (int i : {2, 3, 4}) {
        EXPECT_FALSE(events[i].font.italic);
    }
    EXPECT_EQ(events[5].kind, PrintEvent::End);
    // A print that succeeds makes no service call, so no message box is shown.
    EXPECT_TRUE(services_.calls().empty());
}

TEST_F(ThoughtPrintTest, NothingSelectedOrAFailingPrinterIsReported) {
    // An index of -1 means nothing is chosen, and the next call names a file that was never
    // written. Neither call reaches the printer.
    ThoughtPad::print(services_, folder_, list_, -1);
    ThoughtPad::print(services_, folder_, {"04-01-2009000.txt"}, 0);  // gone
    EXPECT_TRUE(services_.recordingPrinter().events.empty());

    // The printer is set to fail after three events, so this job is expected to abort and never
    // send End.
    services_.recordingPrinter().failAfter(3);
    ThoughtPad::print(services_, folder_, list_, 0);
    EXPECT_EQ(services_.recordingPrinter().count(PrintEvent::Abort), 1);
    EXPECT_EQ(services_.recordingPrinter().count(PrintEvent::End), 0);

    const auto messages = services_.callsOf("msgBox");
    // One message for each of the three refused prints, and all of them carry the same text and
    // title.
    ASSERT_EQ(messages.size(), 3u);
    for (const auto& message : messages) {
        EXPECT_EQ(message.text, " Nothing has been selected");
        EXPECT_EQ(message.title, "Select and retry");
    }
}

// Through the desktop printer: without a printer the note becomes a PDF, which reads back.
TEST_F(ThoughtPrintTest, ARealPdfHoldsTheNote) {
    // The note holds non-ASCII characters stored as UTF-8 bytes, so the text read back from the
    // PDF shows whether they survived printing.
    drive_.write(QStringLiteral("\\vorn\\thoughts\\05-10-2008123.txt"),
                 QString::fromUtf8("Jubiläum – café\r\n").toUtf8());
    QTemporaryDir out;
    QPrinter device(QPrinter::HighResolution);
    device.setOutputFormat(QPrinter::PdfFormat);
    // The desktop printer writes its PDF into a "Print" folder inside the temporary directory,
    // which is where the listing below looks for it.
    QtPrinter desktop(device, out.filePath(QStringLiteral("Print")));
    testing::DesktopPrinterServices services(desktop);

    ThoughtPad::print(services, folder_, {"05-10-2008123.txt"}, 0);
    const auto messages = services.callsOf("msgBox");
    ASSERT_EQ(messages.size(), 1u) << "the user is told where the PDF went";
    const QStringList pdfs = QDir(out.filePath(QStringLiteral("Print")))
                                 .entryList({QStringLiteral("*.pdf")}, QDir::Files);
    ASSERT_EQ(pdfs.size(), 1);
    const QString text = testing::pdfText(out.filePath(QStringLiteral("Print/")) + pdfs[0]);
    // An empty text is taken to mean the extraction tool is missing, so the test skips instead of
    // failing.
    if (text.isEmpty()) {
        GTEST_SKIP() << "pdftotext is not installed";
    }
    // simplified() collapses runs of whitespace, so the header's leading spaces and its double
    // space after "on:" match the single spaces of the expected text.
    const QString flat = text.simplified();
    EXPECT_TRUE(flat.contains("This thought/note was saved on: 05-10-2008")) << text.toStdString();
    EXPECT_TRUE(flat.contains(QString::fromUtf8("Jubiläum – café"))) << text.toStdString();
}

}  // namespace
}  // namespace vorn
