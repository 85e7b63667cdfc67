/*
 * Tests the workbook export at two levels. The first is writeXlsxFile alone, checked by reading
 * the first sheet back through the workbook reader and by inspecting the sheet XML inside the zip
 * package. The second is exportExcel as the save window runs it, with scripted dialogs and the
 * window log. A last test drives the whole application from the start screen through the console's
 * Continue button to the MS EXCEL Text option. Two shared matrices, one of awkward texts and one
 * of number-like texts, feed most cases.
 */
#include "output/xlsx_export.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QHash>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <ostream>
#include <vector>

#include "console/ui/console_window.h"
#include "intake/workbook_file.h"
#include "intake/zip_package.h"
#include "output/ui/save_window.h"
#include "start/ui/start_screen.h"
#include "support/app_fixture.h"
#include "support/grid_text.h"
#include "support/printers.h"
#include "support/scripted_services.h"
#include "support/session_fixture.h"
#include "support/temp_drive.h"
#include "workspace/progress_report.h"
#include "workspace/text_matrix.h"

namespace vorn {

namespace {

using testing::readBytes;
using testing::rowsOf;
using testing::ScriptedServices;
using testing::SessionParts;
using testing::setRows;
using testing::writeBytes;
using Rows = std::vector<QStringList>;

// Takes its width from the first row, so rows must not be empty and every row needs at least as
// many entries as the first.
TextMatrix matrixOf(const Rows& rows) {
    TextMatrix cells(static_cast<int>(rows.size()), static_cast<int>(rows.front().size()));
    for (int r = 0; r < cells.rows(); ++r) {
        for (int c = 0; c < cells.cols(); ++c) {
            cells.set(r, c, rows[static_cast<std::size_t>(r)][c]);
        }
    }
    return cells;
}

// The first sheet as the workbook reader gives it, or the problem as the only row.
Rows readBack(const QString& path) {
    // A failed read becomes a single "problem: ..." row, so it shows up in the EXPECT_EQ diff
    // instead of aborting the test.
    const TableRead read = readWorkbookSheet(path, 0);
    return read.table ? rowsOf(*read.table) : Rows{{"problem: " + read.problem}};
}

// The attributes of every cell of the written sheet, by reference ("A1").
QHash<QString, QXmlStreamAttributes> cellAttributes(const QString& path) {
    const ZipPackage package(path);
    // Only the first worksheet part is examined.
    ZipPackage::Part part = package.open("xl/worksheets/sheet1.xml");
    EXPECT_EQ(part.status, ZipPackage::PartStatus::Ok);
    QHash<QString, QXmlStreamAttributes> cells;
    // On a missing or unreadable part the caller gets an empty hash, so every later lookup finds
    // default attributes.
    if (part.status != ZipPackage::PartStatus::Ok) {
        return cells;
    }
    QXmlStreamReader xml(part.device.get());
    while (!xml.atEnd()) {
        // Only start elements named "c" are kept, keyed by their "r" reference. Cell contents are
        // not read.
        if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == u"c") {
            cells.insert(xml.attributes().value(QLatin1String("r")).toString(), xml.attributes());
        }
    }
    EXPECT_FALSE(xml.hasError());
    return cells;
}

// Row 0 is the identifier row with a blank corner. The last row has blanks ahead of its one text,
// so empty cells before a value must keep their places.
const Rows kAwkwardTexts = {
    {"", "Name", "Comment"},
    {"a,b", "say \"hi\"", "line\nbreak"},
    {"crlf\r\nline", "tab\there", "  padded  "},
    {"Cr\u00e8me br\u00fbl\u00e9e", "\u6771\u4eac\u30bf\u30ef\u30fc", "\U0001F389 \U0001F600"},
    {"=SUM(A1:A2)", "<b>&amp;</b>", "bell\x07"},
    // What the format itself uses to write characters XML cannot hold.
    {"_x0041_", "_x005F_", "A_x00"},
    {"", "", "last"},
};

// Plain number texts first, then texts that read as numbers but are not written that way.
const Rows kNumberTexts = {
    {"0.1", "-42.5", "1E+20", "1.5E-07", "123456789012345", "0"},
    {"007", "1.50", "1e3", "-0", " 12", "+5"},
    {"1,000", "Inf", "NaN", "0x1F", "1.", ".5"},
};

class XlsxFileTest : public ::testing::Test {
protected:
    // A fresh ProgressReport for each write keeps progress from one call out of the next.
    bool write(const QString& path, const Rows& rows) {
        ProgressReport progress;
        return writeXlsxFile(path, matrixOf(rows), progress);
    }
    QString path(const QString& name) const { return dir_.filePath(name); }

    // QTemporaryDir removes itself with the fixture, so each test starts in an empty folder.
    QTemporaryDir dir_;
};

TEST_F(XlsxFileTest, ReadingBackGivesEveryText) {
    // Both matrices go to the same path, so the second write must replace the first file.
    for (const Rows& rows : {kAwkwardTexts, kNumberTexts}) {
        SCOPED_TRACE(rows.front().join(QLatin1Char('|')).toStdString());
        ASSERT_TRUE(write(path("out.xlsx"), rows));
        EXPECT_EQ(readBack(path("out.xlsx")), rows);
    }
}

TEST_F(XlsxFileTest, NumbersOnlyWhereTheTextIsThePlainNumber) {
    ASSERT_TRUE(write(path("out.xlsx"), kNumberTexts));
    const auto cells = cellAttributes(path("out.xlsx"));
    // 3 rows of 6 cells with no empty ones gives 18, so every cell is written and none is dropped.
    ASSERT_EQ(cells.size(), 18);
    for (auto it = cells.begin(); it != cells.end(); ++it) {
        SCOPED_TRACE(it.key().toStdString());
        const QStringView type = it->value(QLatin1String("t"));
        // A cell without a "t" attribute, or with t="n", holds a number.
        const bool number = type.isEmpty() || type == u"n";
        // With only three rows, the references ending in '1' are exactly A1 to F1. So "1.50" at
        // B2, for example, must be typed as text even though it parses as a number.
        EXPECT_EQ(number, it.key().endsWith(u'1'));  // row 1 of the sheet is row 0
    }
}

TEST_F(XlsxFileTest, TheIdentifierRowIsBoldAndStaysInView) {
    ASSERT_TRUE(write(path("out.xlsx"), kAwkwardTexts));
    const auto cells = cellAttributes(path("out.xlsx"));
    // The style index of the identifier row. It must be set, shared across that row, and absent on
    // the row below.
    const QString identifierFormat = cells["B1"].value(QLatin1String("s")).toString();
    EXPECT_NE(identifierFormat, "");
    EXPECT_EQ(cells["C1"].value(QLatin1String("s")), identifierFormat);
    EXPECT_EQ(cells["C2"].value(QLatin1String("s")), u"");

    const ZipPackage package(path("out.xlsx"));
    // readSmall reads at most 1 MiB of the part.
    const QByteArray sheet = package.readSmall("xl/worksheets/sheet1.xml", 1 << 20).value();
    // A frozen split under row 1 keeps the identifier row on screen while scrolling.
    EXPECT_TRUE(
        sheet.contains("<pane ySplit=\"1\" topLeftCell=\"A2\" activePane=\"bottomLeft\" "
                       "state=\"frozen\"/>"))
        << sheet.toStdString();
    const QByteArray styles = package.readSmall("xl/styles.xml", 1 << 20).value();
    EXPECT_TRUE(styles.contains("<b/>"));
}

TEST_F(XlsxFileTest, AFailedWriteKeepsTheFileThatWasThere) {
    writeBytes(path("old.xlsx"), "the old workbook");
    // A workbook cell holds at most 32,767 characters.
    const Rows tooLong = {{"fine"}, {QString(40000, QLatin1Char('x'))}};
    EXPECT_FALSE(write(path("old.xlsx"), tooLong));
    EXPECT_EQ(readBytes(path("old.xlsx")), "the old workbook");
    // Besides the old file being untouched, no temporary or partial file may be left beside it.
    EXPECT_EQ(QDir(dir_.path()).entryList(QDir::Files), QStringList{"old.xlsx"});

    // A path into a missing folder must fail without creating anything.
    EXPECT_FALSE(write(path("nowhere/new.xlsx"), kNumberTexts));
    EXPECT_FALSE(QFile::exists(path("nowhere/new.xlsx")));
}

class ExportExcelTest : public ::testing::Test, protected SessionParts {
protected:
    // Moving the current cell to (0,0) lets a test see the export move it. Clearing the log leaves
    // only the export's own window events.
    void setGrid(const Rows& rows) {
        FlexGrid& grid = windows_.loadConsole().CCost;
        setRows(grid, rows);
        grid.setCurrentCell(0, 0);
        windows_.log.clear();
    }
    // Reads windows_.console directly, so setGrid must have loaded the console first.
    FlexGrid& grid() { return windows_.console->CCost; }
};

TEST_F(ExportExcelTest, AsksForTheWorkbookAndAddsTheExtension) {
    struct Case {
        const char* answer;
        const char* written;
    };
    // "book" gains ".xlsx", while "report.xlsx" must not become "report.xlsx.xlsx".
    const Case cases[] = {{"book", "book.xlsx"}, {"report.xlsx", "report.xlsx"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answer);
        setGrid(kAwkwardTexts);
        // Without clearing, the previous case's saveFile call would make two.
        services_.clearCalls();
        services_.answerSaveFile(drive_.root() + "/" + c.answer);

        ASSERT_TRUE(exportExcel(session_));

        const auto dialogs = services_.callsOf("saveFile");
        ASSERT_EQ(dialogs.size(), 1u);
        EXPECT_EQ(dialogs[0].title, "Save EXCEL Workbook");
        EXPECT_EQ(dialogs[0].detail, "*.xlsx");  // initial name
        EXPECT_EQ(dialogs[0].text, "*.xlsx");    // filter
        EXPECT_EQ(readBack(drive_.root() + "/" + c.written), kAwkwardTexts);
        EXPECT_EQ(windows_.log, (QStringList{"consoleHidden", "consoleVisible", "unloadSaveWindow",
                                             "showConsole"}));
        // Where the other exports leave the grid: on its last cell.
        EXPECT_EQ(grid().row(), static_cast<int>(kAwkwardTexts.size()) - 1);
        EXPECT_EQ(grid().col(), 2);
        EXPECT_TRUE(services_.callsOf("msgBox").empty());
        EXPECT_FALSE(services_.isBusy());
    }
    // The bare answer must not also have produced a file without the extension.
    EXPECT_FALSE(QFile::exists(drive_.root() + "/book"));
}

TEST_F(ExportExcelTest, FailureKeepsTheOldWorkbookAndTheSaveWindow) {
    const QString target = drive_.root() + "/out.xlsx";
    writeBytes(target, "the old workbook");
    struct Case {
        const char* name;
        std::optional<QString> answer;
        Rows rows;
    };
    // Cancel is a nullopt answer. The last case writes to the existing target itself, so the old
    // bytes must survive a failed overwrite.
    const Case cases[] = {
        {"Cancel", std::nullopt, kNumberTexts},
        {"a folder that does not exist", drive_.root() + "/nowhere/out.xlsx", kNumberTexts},
        {"a text longer than a workbook cell", target, {{QString(40000, QLatin1Char('x'))}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh ScriptedServices and Session per case keep message boxes and the busy state from
        // carrying over. The workspace, drive, files, windows and info stay shared.
        ScriptedServices services;
        Session session{ws_, services, drive_.drive(), files_, windows_, info_};
        setGrid(c.rows);
        services.answerSaveFile(c.answer);

        EXPECT_FALSE(exportExcel(session));

        const auto messages = services.callsOf("msgBox");
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_EQ(messages[0].text, " Unrecoverable file error");
        EXPECT_EQ(messages[0].title, "Fatal File Error");
        EXPECT_EQ(messages[0].buttons, Buttons::Ok);
        EXPECT_EQ(messages[0].icon, Icon::Critical);
        // On failure the save window stays open, and the console is left visible.
        EXPECT_FALSE(windows_.log.contains("unloadSaveWindow"));
        EXPECT_EQ(windows_.log.last(), "consoleVisible");
        EXPECT_FALSE(services.isBusy());
        EXPECT_EQ(readBytes(target), "the old workbook");
    }
}

// Runs against the whole application, not the session doubles.
class ExcelOptionTest : public testing::TabrixAppTest {};

TEST_F(ExcelOptionTest, MsExcelTextSavesTheConsoleAsAWorkbook) {
    app_->showStartScreen();
    // processEvents lets the handlers queued by the click run before the console is used.
    app_->startScreen()->cmdImmediate->click();
    QApplication::processEvents();
    FlexGrid& grid = app_->loadConsole().CCost;
    grid.setTextAt(0, 1, "Cost");
    grid.setTextAt(1, 0, "r1");
    grid.setTextAt(1, 1, "1.5");
    // Cell (2,0) stays empty, so the read-back row starts with "".
    grid.setTextAt(2, 1, "007");

    services_->answerMsgBox(kYes);  // "Press Yes to accept and store data,"
    // The answer has no extension, so the file must appear as matrix.xlsx.
    services_->answerSaveFile(drive_.root() + "/matrix");
    app_->consoleWindow()->findChild<QPushButton*>("cmdContinue")->click();
    QApplication::processEvents();
    SaveWindow* window = app_->saveWindow();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->optExcelOut->text(), "MS EXCEL Text");
    EXPECT_TRUE(window->optExcelOut->isEnabled());
    // Every other output format is shown but greyed.
    for (const char* grey :
         {"optWordText", "optdBaseOut", "optFoxproOut", "optLotusOut", "optParadoxOut"}) {
        SCOPED_TRACE(grey);
        const auto* option = window->findChild<QRadioButton*>(QString::fromLatin1(grey));
        ASSERT_NE(option, nullptr);
        EXPECT_FALSE(option->isEnabled());
    }

    // Choosing the option runs the export at once, with no further button.
    window->optExcelOut->click();
    QApplication::processEvents();

    // A successful export closes the save window.
    EXPECT_EQ(app_->saveWindow(), nullptr);
    EXPECT_EQ(readBack(drive_.root() + "/matrix.xlsx"),
              (Rows{{"", "Cost"}, {"r1", "1.5"}, {"", "007"}}));
    EXPECT_EQ(services_->callsOf("msgBox").size(), 1u);  // only the confirmation
}

}  // namespace
}  // namespace vorn
