/*
 * Tests the printing steps behind the print window. copyForPrinting builds the grid copy with a
 * spare row and column and striped records. printRecords looks up the FROM and TO identifiers in
 * column 0 and prints the rows between them two records to a block, after a title, a date line and
 * a rule. printSnapshot runs the printer set-up dialog and puts the print window in the console's
 * place, trying once more after a failure, and printForm prints a window's picture. The last tests
 * drive a real PDF printer and read its files back with pdftotext and pdfimages to check alignment
 * on paper, file names and permissions.
 */
#include "present/ui/printing.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include "present/print_sheet.h"
#include "qt/qt_printer.h"
#include "support/desktop_printer.h"
#include "support/grid_text.h"
#include "support/session_fixture.h"
#include "workspace/console_model.h"
#include "workspace/workspace.h"

namespace vorn {
namespace {

using testing::PrintEvent;
using testing::RecordingWindows;
using testing::SessionParts;

// A fixed moment keeps the date line exact: it prints as 03-04-2025 and 09:05:07, month before
// day.
const QDateTime kNow(QDate(2025, 3, 4), QTime(9, 5, 7));

// The separator printed before each pair of records: 110 underscores.
QString rule() {
    return QString(110, QLatin1Char('_'));
}

// A pair's header names grid row indices, not record identifiers: rows 1 and 2 print as Record # 1
// and Record # 2, with 70 blanks between the halves.
QString headers(int left, int right) {
    return QStringLiteral("Record # %1 ").arg(left) + QString(70, QLatin1Char(' ')) +
           QStringLiteral("Record # %1 ").arg(right);
}

// The spare column's line: no identifier, no texts, only the blanks.
QString spareLine() {
    // A field line is two blanks, the identifier padded to 27 cells, the left value padded to 30,
    // then the identifier padded to 27 and the right value; with every text empty that is 86
    // blanks.
    return QString(2 + 27 + 30 + 27, QLatin1Char(' '));
}

// Three records of two fields, as the console holds them, copied into the print window.
class RecordListingTest : public ::testing::Test, protected SessionParts {
protected:
    RecordListingTest() {
        // Identifiers 10, 20 and 30 sit in rows 1 to 3 of column 0; row 0 holds the field
        // identifiers under an empty corner.
        testing::setRows(console_.CCost, {{"", "Name", "Amount"},
                                          {"10", "Ann", "12.50"},
                                          {"20", "Bob", "7"},
                                          {"30", "Cy", "100"}});
        // The copy adds row 4 and column 3 as spares; every listing below reads sheet_.grdPrint,
        // not the console.
        copyForPrinting(console_.CCost, ws_, sheet_.grdPrint);
    }

    // printRecords writes back into Text1 and Text2, so after the call the boxes no longer hold
    // what was passed here.
    void printRange(const QString& from, const QString& to) {
        sheet_.Text1 = from;
        sheet_.Text2 = to;
        printRecords(session_, sheet_, kNow);
    }

    // Keeping only header lines lets a test check which pairs were printed without matching every
    // field line.
    QStringList headerLines() {
        QStringList found;
        for (const QString& line : printer().lines()) {
            if (line.startsWith(QLatin1String("Record #"))) {
                found << line;
            }
        }
        return found;
    }

    testing::RecordingPrinter& printer() { return services_.recordingPrinter(); }

    ConsoleModel console_;
    PrintSheet sheet_;
};

TEST_F(RecordListingTest, ListsFromOneToThreeAsTwoPairsOnTheSecondSheet) {
    // FROM 10 is row 1 and TO 30 is row 3, so pairs start at rows 1 and 3, and the second pair's
    // right half is row 4.
    printRange(QStringLiteral("10"), QStringLiteral("30"));

    // The empty line precedes the page break, which lines(true) shows as <page>; the default title
    // prints on a line of its own before the five-blank date line.
    const QStringList expected = {
        QString(),
        QStringLiteral("<page>"),
        QStringLiteral("TITLE"),
        QStringLiteral("     03-04-2025     09:05:07"),
        rule(),
        headers(1, 2),
        QStringLiteral("  Name                       Ann                           "
                       "Name                       Bob"),
        QStringLiteral("  Amount                     12.50                         "
                       "Amount                     7"),
        spareLine(),
        rule(),
        // The right half of the last pair is the spare row beyond the last record.
        headers(3, 4),
        QStringLiteral("  Name                       Cy                            "
                       "Name                       "),
        QStringLiteral("  Amount                     100                           "
                       "Amount                     "),
        spareLine(),
    };
    EXPECT_EQ(printer().lines(true), expected);
    ASSERT_FALSE(printer().events.empty());
    // A successful listing ends its document exactly once, and nothing is recorded after the end.
    EXPECT_EQ(printer().events.back().kind, PrintEvent::End);
    EXPECT_EQ(printer().count(PrintEvent::End), 1);
    // The range boxes carried the texts through: the last were the spare column's.
    EXPECT_EQ(sheet_.Text1, QString());
    EXPECT_EQ(sheet_.Text2, QString());
    // Success shows no message and does not leave the session busy.
    EXPECT_TRUE(services_.callsOf(QStringLiteral("msgBox")).empty());
    EXPECT_FALSE(services_.isBusy());
}

TEST_F(RecordListingTest, TitleIsPrintedAsTyped) {
    sheet_.txtTitle = QStringLiteral("Sales 2025");
    printRange(QStringLiteral("30"), QStringLiteral("30"));
    // The typed title is followed by five blanks, the date, five blanks and the time; lines()
    // leaves out the page marker, so index 1 is the title.
    EXPECT_EQ(printer().lines().at(1), QStringLiteral("Sales 2025     03-04-2025     09:05:07"));
}

TEST_F(RecordListingTest, RangeDecidesWhichPairsArePrinted) {
    struct Case {
        const char* from;
        const char* to;
        QStringList headers;
    };
    // Pairs start at FROM's row and go on two rows at a time while the start is at most TO's row,
    // so 10 to 10 still prints rows 1 and 2 together.
    const Case cases[] = {
        {"20", "30", {headers(2, 3)}},
        {"10", "10", {headers(1, 2)}},
        {"30", "10", {}},             // TO above FROM: only the title
        {"", "10", {headers(0, 1)}},  // empty FROM finds the field identifier row
        {"20", "", {}},               // empty TO finds row 0, above FROM
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.from) + " to " + c.to);
        // Events are cleared per case so headerLines sees only this run; even a run that prints
        // only the title ends its document once.
        printer().events.clear();
        printRange(QString::fromUtf8(c.from), QString::fromUtf8(c.to));
        EXPECT_EQ(headerLines(), c.headers);
        EXPECT_EQ(printer().count(PrintEvent::End), 1);
    }
}

TEST_F(RecordListingTest, TheSpareRowAsToRecordPrintsAnEmptyPartnerBeyondTheGrid) {
    // Every row but the spare one has an identifier, so an empty TO finds the spare row (4),
    // and the pair starting there takes row 5, which the grid does not have.
    sheet_.grdPrint.setTextAt(0, 0, QStringLiteral("ID"));
    printRange(QStringLiteral("20"), QString());
    EXPECT_EQ(headerLines(), QStringList({headers(2, 3), headers(4, 5)}));
    // The left half is the spare row's empty value padded to 30 cells; the right half, row 5,
    // prints its identifier with no value.
    EXPECT_TRUE(
        printer().lines().contains(QStringLiteral("  Name                       "
                                                  "                              "
                                                  "Name                       ")));
}

TEST_F(RecordListingTest, PrintingAgainWithoutRetypingLooksUpTheLeftoverTexts) {
    // After this run both boxes hold the spare column's empty texts, so the next call looks up
    // empty strings.
    printRange(QStringLiteral("10"), QStringLiteral("20"));
    printer().events.clear();
    printRecords(session_, sheet_, kNow);
    // Both boxes were left empty, which is the identifier of the corner cell.
    EXPECT_EQ(headerLines(), QStringList({headers(0, 1)}));
}

// The columns are counted in character cells on paper: a wide letter or an emoji takes two, an
// accent on its letter none, whatever the number of code units that hold them.
TEST_F(RecordListingTest, PaddingCountsTheWidthOnPaperNotTheCodeUnits) {
    struct Case {
        const char* value;
        int columns;
    };
    const Case cases[] = {
        {"\U0001F642 Ann", 6},        // an emoji: two code units, two cells
        {"\u6771\u4EAC", 4},          // two wide letters in two code units
        {"\U0001F44D\U0001F3FD", 2},  // thumbs up with a skin tone: four code units
        {"\U0001F1E9\U0001F1EA", 2},  // a flag: two regional letters
        {"Zoe\u0308", 3},             // an accent written after its letter
        {"\u2764\uFE0F", 2},          // a heart asked to show as a picture
    };
    for (const Case& c : cases) {
        const QString value = QString::fromUtf8(c.value);
        SCOPED_TRACE(value.toStdString());
        sheet_.grdPrint.setTextAt(1, 1, value);
        printer().events.clear();
        printRange(QStringLiteral("10"), QStringLiteral("10"));
        // Each value replaces Ann in row 1 and must be followed by 30 minus its width in cells in
        // blanks; the right half stays Bob from row 2.
        const QString expected = QStringLiteral("  Name") + QString(23, QLatin1Char(' ')) + value +
                                 QString(30 - c.columns, QLatin1Char(' ')) +
                                 QStringLiteral("Name") + QString(23, QLatin1Char(' ')) +
                                 QStringLiteral("Bob");
        EXPECT_TRUE(printer().lines().contains(expected));
    }
    // The field identifier is padded the same way.
    sheet_.grdPrint.setTextAt(0, 2, QString::fromUtf8("\u91D1\u984D"));
    printer().events.clear();
    printRange(QStringLiteral("10"), QStringLiteral("10"));
    const QString wide = QString::fromUtf8("\u91D1\u984D");
    EXPECT_TRUE(printer().lines().contains(QStringLiteral("  ") + wide +
                                           QString(23, QLatin1Char(' ')) + QStringLiteral("12.50") +
                                           QString(25, QLatin1Char(' ')) + wide +
                                           QString(23, QLatin1Char(' ')) + QStringLiteral("7")));
}

TEST_F(RecordListingTest, UnknownIdentifierIsReportedAndNothingIsPrinted) {
    struct Case {
        const char* from;
        const char* to;
        int answer;
    };
    // Each range holds one identifier that matches no row of column 0: a leading blank, a value
    // above the last record, and one between records.
    const Case cases[] = {
        {" 10", "30", kRetry},  // compared exactly, blanks included
        {"10", "40", kIgnore},
        {"11", "30", kAbort},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.from) + " to " + c.to);
        services_.clearCalls();
        windows_.log.clear();
        windows_.quitCalled = false;
        // The scripted answer is what the message box returns; each answer's outcome is checked
        // below.
        services_.answerMsgBox(c.answer);
        printRange(QString::fromUtf8(c.from), QString::fromUtf8(c.to));

        const auto messages = services_.callsOf(QStringLiteral("msgBox"));
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_EQ(messages[0].text, QStringLiteral("The From/To Record cannot be found"));
        EXPECT_EQ(messages[0].buttons, Buttons::AbortRetryIgnore);
        EXPECT_EQ(messages[0].icon, Icon::Question);
        EXPECT_EQ(messages[0].title, QStringLiteral("Incorrect Record Number"));
        // The lookup fails before any call reaches the printer, so not even the leading empty line
        // is sent.
        EXPECT_TRUE(printer().events.empty());
        // Only Abort unloads the window and quits; Retry and Ignore return with no window change.
        if (c.answer == kAbort) {
            EXPECT_EQ(windows_.log, QStringList({"unloadPrintWindow", "quit"}));
        } else {
            EXPECT_TRUE(windows_.log.isEmpty());
            EXPECT_FALSE(windows_.quitCalled);
        }
    }
}

TEST_F(RecordListingTest, PrinterFailureIsReportedAndTheProgramGoesOn) {
    printer().failAfter(4);  // the empty line, the page, the title, the first rule
    printRange(QStringLiteral("10"), QStringLiteral("30"));

    // The fifth call, the first pair's header, fails; the title call recorded two lines because
    // the default title carries a line break.
    EXPECT_EQ(printer().lines(true),
              QStringList({QString(), QStringLiteral("<page>"), QStringLiteral("TITLE"),
                           QStringLiteral("     03-04-2025     09:05:07"), rule()}));
    // The failed document is aborted rather than ended, an OK message is shown, and the program
    // neither quits nor changes window.
    EXPECT_EQ(printer().events.back().kind, PrintEvent::Abort);
    EXPECT_EQ(printer().count(PrintEvent::End), 0);
    const auto messages = services_.callsOf(QStringLiteral("msgBox"));
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].text, QStringLiteral("The records could not be printed"));
    EXPECT_EQ(messages[0].buttons, Buttons::Ok);
    EXPECT_FALSE(windows_.quitCalled);
    EXPECT_TRUE(windows_.log.isEmpty());
    EXPECT_FALSE(services_.isBusy());
}

TEST_F(RecordListingTest, PrintoutWrittenToAFileSaysWhere) {
    // A path set as the output file is reported after a line break in an information message; the
    // PDF test below reads the path from that second line.
    printer().setOutputFile(QStringLiteral("/drive/VORN/Print/listing.pdf"));
    printRange(QStringLiteral("10"), QStringLiteral("10"));
    const auto messages = services_.callsOf(QStringLiteral("msgBox"));
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].text,
              QStringLiteral("The printout was saved as\n/drive/VORN/Print/listing.pdf"));
    EXPECT_EQ(messages[0].icon, Icon::Information);
}

TEST(DateTimeCaption, IsMonthDayYearThreeBlanksAndTwentyFourHourTime) {
    EXPECT_EQ(dateTimeCaption(QDateTime(QDate(2024, 12, 31), QTime(23, 4, 5))),
              QStringLiteral("12-31-2024   23:04:05"));
}

// ---- The copy the print window lists from --------------------------------------------------

TEST(CopyForPrinting, CopiesEveryCellWithASpareRowAndColumnAndShadesOddRecords) {
    // InitRows counts the identifier row, so 5 means four records; InitFields likewise counts the
    // identifier column.
    Workspace ws;
    ws.InitRows = 5;  // four records
    ws.InitFields = 3;
    FlexGrid console;
    testing::setRows(console, {{"", "A", "B", "C"},
                               {"1", "a1", "b1", "c1"},
                               {"2", "a2", "b2", "c2"},
                               {"3", "a3", "b3", "c3"},
                               {"4", "a4", "b4", "c4"}});
    FlexGrid copy;
    // The copy is rebuilt from the console, so this stale text ends as a1.
    copy.setTextAt(1, 1, QStringLiteral("left over"));
    copyForPrinting(console, ws, copy);

    // Every row gains an empty cell at the end, and the spare row below is all empty.
    EXPECT_EQ(testing::rowsOf(copy), (std::vector<QStringList>{{"", "A", "B", "C", ""},
                                                               {"1", "a1", "b1", "c1", ""},
                                                               {"2", "a2", "b2", "c2", ""},
                                                               {"3", "a3", "b3", "c3", ""},
                                                               {"4", "a4", "b4", "c4", ""},
                                                               {"", "", "", "", ""}}));
    // Records 1 and 3, fields 1 to InitFields - 1.
    for (int r = 0; r < copy.rows(); ++r) {
        for (int c = 0; c < copy.cols(); ++c) {
            // Rows 1 and 3 are odd and below InitRows; row 5 is odd but not below InitRows, and
            // column 3 is not below InitFields, so neither is shaded.
            const bool shaded = (r == 1 || r == 3) && (c == 1 || c == 2);
            EXPECT_EQ(copy.backColorAt(r, c) == kCyan, shaded) << r << "," << c;
        }
    }
}

TEST(CopyForPrinting, StripesOfAnInitialMatrixLargerThanTheGridStayInsideIt) {
    Workspace ws;
    // The workspace claims 40 rows and 30 fields over a 3 by 2 grid; shading must stop at the
    // copy's 4 by 3 size.
    ws.InitRows = 40;
    ws.InitFields = 30;
    FlexGrid console(3, 2);
    FlexGrid copy;
    copyForPrinting(console, ws, copy);
    EXPECT_EQ(copy.rows(), 4);
    EXPECT_EQ(copy.cols(), 3);
    EXPECT_EQ(copy.backColorAt(1, 1), kCyan);
    // Row 3 is the spare row here and column 2 the spare column, yet both are shaded because they
    // are odd and below the claimed sizes.
    EXPECT_EQ(copy.backColorAt(3, 2), kCyan);
    EXPECT_NE(copy.backColorAt(2, 1), kCyan);
}

// ---- The print window's ways out -----------------------------------------------------------

TEST(PrintWindowCommands, LeaveForTheConsoleTheInputSourceOrTheEnd) {
    struct Case {
        void (*command)(Session&);
        QStringList log;
    };
    const Case cases[] = {
        {continueEditing, {"unloadPrintWindow", "loadConsole", "showConsole"}},
        {goHome, {"unloadPrintWindow", "showInputSource"}},
        {exitFromPrinting, {"unloadPrintWindow", "quit"}},
    };
    for (const Case& c : cases) {
        SessionParts parts;
        // A fresh SessionParts per case keeps each log to the one command's calls.
        c.command(parts.session_);
        EXPECT_EQ(parts.windows_.log, c.log);
    }
}

// ---- Snapshot ------------------------------------------------------------------------------

// Windows whose print window fails to come up a given number of times, as a matrix too large
// to copy would make it.
class FailingPrintWindows : public RecordingWindows {
public:
    int failures = 0;
    void showPrintWindow() override {
        // The attempt is logged before the throw, so the log shows every attempt, including failed
        // ones.
        RecordingWindows::showPrintWindow();
        if (failures > 0) {
            --failures;
            throw GridError("the copy does not fit");
        }
    }
};

class SnapshotTest : public ::testing::Test {
protected:
    QStringList messages() const {
        QStringList texts;
        for (const auto& call : services_.callsOf(QStringLiteral("msgBox"))) {
            texts << call.text;
        }
        return texts;
    }

    testing::TempDrive drive_;
    Workspace ws_;
    testing::ScriptedServices services_;
    SequentialFiles files_;
    FailingPrintWindows windows_;
    InfoWindows info_;
    // session_ is declared last so the parts it is given are built before it and destroyed after
    // it.
    Session session_{ws_, services_, drive_.drive(), files_, windows_, info_};
};

// The leading blank is part of the text and is compared exactly.
const QString kPrinterProblem = QStringLiteral(" Problem with the Printer - Fix and retry");

TEST_F(SnapshotTest, SetUpThenThePrintWindowTakesThePlaceOfTheConsole) {
    services_.answerPrinterSetup(true);
    printSnapshot(session_);

    const auto dialogs = services_.callsOf(QStringLiteral("printer"));
    ASSERT_EQ(dialogs.size(), 1u);
    EXPECT_EQ(dialogs[0].title, QStringLiteral("Set-Up Printer"));
    // The print window is unloaded before it is shown, then the console is hidden.
    EXPECT_EQ(windows_.log, QStringList({"unloadPrintWindow", "showPrintWindow", "consoleHidden"}));
    EXPECT_TRUE(messages().isEmpty());
    EXPECT_FALSE(services_.isBusy());
}

TEST_F(SnapshotTest, CancelledSetUpIsReportedAndGoesNoFurther) {
    // Retry and Ignore after a cancelled set-up both stop the snapshot: the dialog is shown once
    // and no window is touched.
    for (const int answer : {kRetry, kIgnore}) {
        services_.clearCalls();
        services_.answerPrinterSetup(false);
        services_.answerMsgBox(answer);
        printSnapshot(session_);

        const auto calls = services_.callsOf(QStringLiteral("msgBox"));
        ASSERT_EQ(calls.size(), 1u);
        EXPECT_EQ(calls[0].text, kPrinterProblem);
        EXPECT_EQ(calls[0].buttons, Buttons::AbortRetryIgnore);
        EXPECT_EQ(calls[0].icon, Icon::Question);
        EXPECT_EQ(calls[0].title, QStringLiteral("Printer Problem"));
        EXPECT_EQ(services_.callsOf(QStringLiteral("printer")).size(), 1u);
        EXPECT_TRUE(windows_.log.isEmpty());
    }
}

TEST_F(SnapshotTest, AbortEndsTheProgram) {
    services_.answerPrinterSetup(false);
    services_.answerMsgBox(kAbort);
    printSnapshot(session_);
    // Abort unloads nothing and only quits.
    EXPECT_EQ(windows_.log, QStringList({"quit"}));
}

TEST_F(SnapshotTest, FailureIsTriedOnceMore) {
    windows_.failures = 1;
    services_.answerPrinterSetup(true);
    // Scripted answers are used in turn: set-up accepted, Retry to the problem message, set-up
    // accepted again.
    services_.answerMsgBox(kRetry);
    services_.answerPrinterSetup(true);
    printSnapshot(session_);

    EXPECT_EQ(messages(), QStringList({kPrinterProblem}));
    // The failed attempt gives the console back before the second one replaces it again.
    EXPECT_EQ(windows_.log, QStringList({"unloadPrintWindow", "showPrintWindow",
                                         "unloadPrintWindow", "consoleVisible", "unloadPrintWindow",
                                         "showPrintWindow", "consoleHidden"}));
    EXPECT_FALSE(services_.isBusy());
}

TEST_F(SnapshotTest, SecondFailureIsReportedAndGivenUpWithTheConsoleShowing) {
    // Five failures outlast both attempts; Ignore after the first still leads to the second
    // attempt, and Retry after the second leads to no third.
    windows_.failures = 5;
    services_.answerPrinterSetup(true);
    services_.answerMsgBox(kIgnore);
    services_.answerPrinterSetup(true);
    services_.answerMsgBox(kRetry);
    printSnapshot(session_);

    EXPECT_EQ(messages(), QStringList({kPrinterProblem, kPrinterProblem}));
    EXPECT_EQ(services_.callsOf(QStringLiteral("printer")).size(), 2u);
    // Giving up leaves the console showing and the program running.
    EXPECT_EQ(windows_.log.last(), QStringLiteral("consoleVisible"));
    EXPECT_FALSE(windows_.quitCalled);
    EXPECT_FALSE(services_.isBusy());
}

// ---- Print this form -----------------------------------------------------------------------

TEST(PrintForm, PrintsThePictureOfTheWindowAsOneDocument) {
    testing::ScriptedServices services;
    QLabel window(QStringLiteral("A window to print"));
    window.resize(320, 120);
    printForm(window, services);

    const auto& events = services.recordingPrinter().events;
    ASSERT_EQ(events.size(), 2u);
    // The window goes out as one picture of the size its grab has, then the document ends.
    EXPECT_EQ(events[0].kind, PrintEvent::Picture);
    EXPECT_EQ(events[0].picture.size(), window.grab().toImage().size());
    EXPECT_EQ(events[1].kind, PrintEvent::End);
    EXPECT_TRUE(services.callsOf(QStringLiteral("msgBox")).empty());
}

TEST(PrintForm, FailureShowsTheMessageAndDropsTheDocument) {
    for (const int goodCalls : {0, 1}) {  // the picture fails, or the end of the document
        SCOPED_TRACE(goodCalls);
        testing::ScriptedServices services;
        // failAfter(n) lets n printer calls succeed and fails the next.
        services.recordingPrinter().failAfter(goodCalls);
        QLabel window(QStringLiteral("A window to print"));
        printForm(window, services);

        const auto messages = services.callsOf(QStringLiteral("msgBox"));
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_EQ(messages[0].text, QStringLiteral("The form could not be printed"));
        EXPECT_EQ(messages[0].buttons, Buttons::Ok);
        EXPECT_EQ(messages[0].icon, Icon::None);
        EXPECT_EQ(messages[0].title, QString());
        // Either failure aborts the document, and the message has no icon and no title.
        EXPECT_EQ(services.recordingPrinter().events.back().kind, PrintEvent::Abort);
    }
}

// ---- The desktop printer -------------------------------------------------------------------

// Scripted services whose printer is a real one.
using testing::DesktopPrinterServices;

// Blank lines are dropped and runs of blanks collapsed, so the check compares words and their
// order, not the padding.
QStringList simplifiedLines(const QString& text) {
    QStringList lines;
    for (const QString& line : text.split(QLatin1Char('\n'))) {
        if (!line.trimmed().isEmpty()) {
            lines << line.simplified();
        }
    }
    return lines;
}

TEST_F(RecordListingTest, WithoutAPrinterTheListingBecomesAPdfInThePrintFolder) {
    const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    // The test is skipped rather than failed when the tool is absent, since it reads the PDF's
    // text.
    if (pdftotext.isEmpty()) {
        GTEST_SKIP() << "pdftotext is not installed";
    }
    QTemporaryDir drive;
    const QString folder = drive.filePath(QStringLiteral("VORN/Print"));
    QPrinter device(QPrinter::HighResolution);
    device.setOutputFormat(QPrinter::PdfFormat);
    // The print folder does not exist yet inside the empty temporary drive; the listing's file
    // must still end up in it.
    QtPrinter desktop(device, folder);
    DesktopPrinterServices services(desktop);
    // A session of its own over the real printer services, reusing the fixture's other parts.
    Session session{ws_, services, drive_.drive(), files_, windows_, info_};

    sheet_.Text1 = QStringLiteral("10");
    sheet_.Text2 = QStringLiteral("30");
    printRecords(session, sheet_, kNow);

    const auto messages = services.callsOf(QStringLiteral("msgBox"));
    ASSERT_EQ(messages.size(), 1u);
    // The message's second line is the saved file's path.
    const QString file = messages[0].text.section(QLatin1Char('\n'), 1);
    EXPECT_EQ(QFileInfo(file).absolutePath(), QDir(folder).absolutePath());
    // The name holds the date and then the time with dashes between its parts, and ends in .pdf.
    EXPECT_TRUE(QFileInfo(file).fileName().contains(
        QRegularExpression(QStringLiteral("\\d\\d-\\d\\d-\\d{4} \\d\\d-\\d\\d-\\d\\d.*\\.pdf$"))))
        << file.toStdString();

    // pdftotext separates pages with form feeds; the first sheet holds only the empty line printed
    // before the page break.
    const QStringList pages = testing::pdfText(file).split(QLatin1Char('\f'));
    ASSERT_GE(pages.size(), 2);
    EXPECT_TRUE(pages[0].trimmed().isEmpty()) << "the first sheet stays empty";
    // Spare lines and empty right values vanish once simplified, leaving Name and Amount alone on
    // the second pair's right.
    EXPECT_EQ(simplifiedLines(pages[1]),
              QStringList({"TITLE", "03-04-2025 09:05:07", rule(), "Record # 1 Record # 2",
                           "Name Ann Name Bob", "Amount 12.50 Amount 7", rule(),
                           "Record # 3 Record # 4", "Name Cy Name", "Amount 100 Amount"}));
}

struct PdfWord {
    QString text;
    double xMin = 0;
    double yMin = 0;
};

// Every word of a PDF with the place pdftotext finds it at, in reading order.
std::vector<PdfWord> pdfWords(const QString& file) {
    QProcess reader;
    reader.start(QStandardPaths::findExecutable(QStringLiteral("pdftotext")),
                 {QStringLiteral("-bbox"), file, QStringLiteral("-")});
    std::vector<PdfWord> words;
    // A timeout or failed run gives no words, so the caller's count assertion fails instead of
    // waiting forever.
    if (!reader.waitForFinished(30000) || reader.exitCode() != 0) {
        return words;
    }
    // Each match keeps the word's left and top coordinates and its text; the right and bottom
    // coordinates are matched but dropped.
    static const QRegularExpression word(QStringLiteral(
        R"re(<word xMin="([0-9.]+)" yMin="([0-9.]+)" xMax="[0-9.]+" yMax="[0-9.]+">([^<]*)</word>)re"));
    const QString page = QString::fromUtf8(reader.readAllStandardOutput());
    for (auto match = word.globalMatch(page); match.hasNext();) {
        const auto found = match.next();
        words.push_back(
            {found.captured(3), found.captured(1).toDouble(), found.captured(2).toDouble()});
    }
    return words;
}

// On paper the right-hand column starts at the same place on every line, whatever letters the
// left-hand text holds: emoji and wide letters take exactly the cells the padding gave them.
TEST_F(RecordListingTest, RightHandColumnLinesUpOnPaperAfterEmojiAndWideLetters) {
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty()) {
        GTEST_SKIP() << "pdftotext is not installed";
    }
    QTemporaryDir drive;
    QPrinter device(QPrinter::HighResolution);
    device.setOutputFormat(QPrinter::PdfFormat);
    QtPrinter desktop(device, drive.filePath(QStringLiteral("VORN/Print")));
    DesktopPrinterServices services(desktop);
    Session session{ws_, services, drive_.drive(), files_, windows_, info_};
    // The grid is replaced with four fields whose record 1 holds emoji, a combining accent and
    // wide letters; row 2 is its right-hand partner.
    testing::setRows(sheet_.grdPrint, {{"", "Name", "Amount", "Note", "City"},
                                       {"10", "\U0001F642\U0001F642 Ann", "12.50",
                                        "Zoe\u0308 \U0001F44D\U0001F3FD", "\u6771\u4EAC x"},
                                       {"20", "Bob", "7", "", ""}});
    sheet_.Text1 = QStringLiteral("10");
    sheet_.Text2 = QStringLiteral("10");
    printRecords(session, sheet_, kNow);
    const QString file = services.callsOf(QStringLiteral("msgBox")).at(0).text.section('\n', 1);

    // The right-hand identifiers are the second word of their name on a line.
    std::vector<double> rightColumn;
    // Each field has one line, where its identifier appears once per half, so in reading order the
    // second occurrence is the right-hand one.
    for (const QString name : {"Name", "Amount", "Note", "City"}) {
        std::vector<double> places;
        for (const PdfWord& w : pdfWords(file)) {
            if (w.text == name) {
                places.push_back(w.xMin);
            }
        }
        ASSERT_EQ(places.size(), 2u) << name.toStdString();
        rightColumn.push_back(places[1]);
    }
    for (std::size_t i = 1; i < rightColumn.size(); ++i) {
        // Half a point of tolerance allows for rounding in the extracted coordinates.
        EXPECT_NEAR(rightColumn[i], rightColumn[0], 0.5) << "line " << i + 1;
    }

    // A PDF cannot show an emoji font's coloured glyphs: each of the three emoji is a picture.
    QProcess images;
    images.start(QStandardPaths::findExecutable(QStringLiteral("pdfimages")),
                 {QStringLiteral("-list"), file});
    ASSERT_TRUE(images.waitForFinished(30000));
    const QStringList listed =
        QString::fromUtf8(images.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
    // pdfimages -list prints two heading lines before one line per image.
    EXPECT_EQ(listed.size() - 2, 3 * 2) << "a picture and its transparency mask per emoji";
}

// The file the set-up dialog shows is the one written, even a few seconds later; the next
// printout goes to a file of its own.
TEST(DesktopPrinter, PrintoutGoesToTheFileTheSetUpProposedThenToANewOne) {
    QTemporaryDir drive;
    QPrinter device(QPrinter::HighResolution);
    device.setOutputFormat(QPrinter::PdfFormat);
    QtPrinter desktop(device, drive.filePath(QStringLiteral("VORN/Print")));
    // The output name is fixed here, before printing, as the set-up dialog would show it.
    desktop.nameOutputFile();
    const QString proposed = device.outputFileName();
    ASSERT_FALSE(proposed.isEmpty());
    // The user reads the dialog for a while; the clock moves on to another second.
    QTest::qWait(1100);
    desktop.printLine(QStringLiteral("first"));
    // endDocument returns the path written, which must still be the proposed one although the
    // clock has moved on.
    EXPECT_EQ(desktop.endDocument(), proposed);
    EXPECT_TRUE(QFile::exists(proposed));

    desktop.printLine(QStringLiteral("second"));
    // With no name proposed, the second document gets a new file, and the first one stays.
    const QString next = desktop.endDocument();
    EXPECT_NE(next, proposed);
    EXPECT_TRUE(QFile::exists(next));
    EXPECT_TRUE(QFile::exists(proposed));
}

// A printout may hold a PassKey table: its file and the print folder are the user's alone,
// whatever the umask.
TEST(DesktopPrinter, APrintoutFileIsTheUsersAlone) {
    // Under umask 022 new files would be readable by others; the old umask is restored once the
    // file is written.
    const mode_t oldUmask = ::umask(022);
    QTemporaryDir drive;
    QPrinter device(QPrinter::HighResolution);
    device.setOutputFormat(QPrinter::PdfFormat);
    const QString folder = drive.filePath(QStringLiteral("VORN/Print"));
    QtPrinter desktop(device, folder);
    desktop.printLine(QStringLiteral("PassKey"));
    const QString file = desktop.endDocument();
    ::umask(oldUmask);
    struct stat info {};
    ASSERT_EQ(::stat(QFile::encodeName(file).constData(), &info), 0);
    // Only the owner may read and write the file, and only the owner may read, write and search
    // the folder.
    EXPECT_EQ(info.st_mode & 0777, 0600u);
    ASSERT_EQ(::stat(QFile::encodeName(folder).constData(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0700u);
}

TEST(DesktopPrinter, UnwritablePrintFolderIsAServiceError) {
    QTemporaryDir dir;
    const QString blocker = dir.filePath(QStringLiteral("VORN"));
    // A plain file named VORN keeps the Print folder from being created beneath it.
    testing::writeBytes(blocker, "a file where the folder should be");
    QPrinter device(QPrinter::HighResolution);
    device.setOutputFormat(QPrinter::PdfFormat);
    QtPrinter desktop(device, blocker + QStringLiteral("/Print"));
    // The failure surfaces on the first line printed, as a ServiceError.
    EXPECT_THROW(desktop.printLine(QStringLiteral("lost")), ServiceError);
    desktop.abortDocument();
    // After the abort, ending the document returns no file name.
    EXPECT_EQ(desktop.endDocument(), QString());
}

}  // namespace
}  // namespace vorn
