/*
 * Exercises the two text exports from the console's CCost grid: exportCsv writes each row as one
 * quoted, comma-joined line, and exportUserDelimited asks for a delimiter, then writes RFC 4180
 * text after a UTF-8 byte order mark. Each export is given a scripted save-file answer, and the
 * recording windows log every hide, show and unload so their order can be compared. Round trips
 * read CSV back through the ASCII import and delimited text through a strict local reader. Failure
 * cases check that the old file keeps its bytes, nothing extra is left in the folder, and file
 * slots 1 and 2 are released.
 */
#include "output/csv_export.h"

#include <gtest/gtest.h>

#include <QDir>
#include <ostream>
#include <vector>

#include "doubles/recording_windows.h"
#include "intake/delimited_import.h"
#include "output/delimiter_choice.h"
#include "support/grid_text.h"
#include "support/printers.h"
#include "support/scripted_services.h"
#include "support/session_fixture.h"
#include "support/temp_drive.h"
#include "workspace/info_text.h"
#include "workspace/sequential_files.h"
#include "workspace/workspace.h"

namespace vorn {
namespace {

using testing::readBytes;
using testing::rowsOf;
using testing::ScriptedServices;
using testing::SessionParts;
using testing::setRows;
using testing::writeBytes;
using Rows = std::vector<QStringList>;

Rows blankRows(int rows, int cols) {
    // QStringList(cols, QString()) gives a row of cols empty cells.
    return Rows(static_cast<std::size_t>(rows), QStringList(cols, QString()));
}

// Distinct texts without commas or quotes, so the comma-separated form keeps them apart.
Rows numberedRows(int rows, int cols) {
    Rows out;
    for (int r = 0; r < rows; ++r) {
        QStringList row;
        for (int c = 0; c < cols; ++c) {
            // For example, row 1, column 2 gives "r1 c2".
            row << QStringLiteral("r%1 c%2").arg(r).arg(c);
        }
        out.push_back(row);
    }
    return out;
}

// A strict reader of RFC 4180 text: fields separated by the delimiter, every record ended by
// CR LF, a field holding anything else quoted with its quotes doubled. Whatever the format does
// not allow fails the test.
Rows readRfc4180(const QString& text, QChar delimiter) {
    Rows rows;
    QStringList row;
    QString field;
    bool inQuotes = false;
    // Set after a closing quote: only a delimiter or CR LF may follow it.
    bool afterQuotes = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar ch = text[i];
        if (inQuotes) {
            if (ch != QLatin1Char('"')) {
                field += ch;
            } else if (i + 1 < text.size() && text[i + 1] == QLatin1Char('"')) {
                field += ch;
                ++i;
            } else {
                inQuotes = false;
                afterQuotes = true;
            }
        } else if (ch == delimiter) {
            row << std::exchange(field, QString());
            afterQuotes = false;
        } else if (ch == QLatin1Char('\r') && i + 1 < text.size() &&
                   text[i + 1] == QLatin1Char('\n')) {
            row << std::exchange(field, QString());
            rows.push_back(std::exchange(row, {}));
            afterQuotes = false;
            ++i;
        } else if (afterQuotes) {
            ADD_FAILURE() << "text after a closing quote at " << i;
        } else if (ch == QLatin1Char('"') && field.isEmpty()) {
            inQuotes = true;
        } else if (ch == QLatin1Char('"') || ch == QLatin1Char('\r') || ch == QLatin1Char('\n')) {
            ADD_FAILURE() << "unquoted quote or line break at " << i;
        } else {
            field += ch;
        }
    }
    EXPECT_FALSE(inQuotes) << "unterminated quote";
    // Each record must end in CR LF, so nothing may be pending after the loop; "a;b\r\n" with ';'
    // gives the single row {a, b}.
    EXPECT_TRUE(row.isEmpty() && field.isEmpty()) << "last record without CR LF";
    return rows;
}

class CsvExportTest : public ::testing::Test, protected SessionParts {
protected:
    // The window log is cleared after the grid is filled, so a test sees only the export's own
    // window steps.
    void setGrid(const Rows& rows) {
        FlexGrid& grid = windows_.loadConsole().CCost;
        setRows(grid, rows);
        grid.setCurrentCell(0, 0);
        windows_.log.clear();
    }
    FlexGrid& grid() { return windows_.console->CCost; }
    QString target() const { return drive_.root() + "/out.txt"; }
    // The save path must be queued before the call, since exportCsv asks for it partway through.
    QByteArray exportedCsv(const Rows& rows) {
        setGrid(rows);
        services_.answerSaveFile(target());
        EXPECT_TRUE(exportCsv(session_));
        return readBytes(target());
    }
    // The delimiter answer goes in first because the delimiter is asked for before the save file.
    QByteArray exportedDelimited(const Rows& rows, const QString& answer) {
        setGrid(rows);
        services_.answerInput(answer);
        services_.answerSaveFile(target());
        EXPECT_TRUE(exportUserDelimited(session_));
        return readBytes(target());
    }
    // Takes the services by parameter because failure tests build their own Session, whose
    // services double holds that case's messages.
    void expectFailureReported(ScriptedServices& services) {
        const auto messages = services.callsOf("msgBox");
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_EQ(messages[0].text, " Unrecoverable file error");
        EXPECT_EQ(messages[0].title, "Fatal File Error");
        EXPECT_EQ(messages[0].buttons, Buttons::Ok);
        EXPECT_EQ(messages[0].icon, Icon::Critical);
        // The save window stays for another try; the console is visible again behind it.
        EXPECT_FALSE(windows_.log.contains("unloadSaveWindow"));
        EXPECT_EQ(windows_.log.last(), "consoleVisible");
        EXPECT_FALSE(services.isBusy());
        EXPECT_FALSE(files_.isOpen(1) || files_.isOpen(2));
    }
};

TEST_F(CsvExportTest, WritesEachRowAsOneQuotedLine) {
    struct Case {
        const char* name;
        Rows rows;
        QByteArray bytes;
    };
    // Cells are joined by commas with one more after the last cell, the whole line is quoted and
    // ended by CR LF, and commas or quotes inside cells are not escaped; 10 empty cells give 10
    // commas between the quotes.
    const Case cases[] = {
        {"the blank console", blankRows(25, 10), QByteArray("\",,,,,,,,,,\"\r\n").repeated(25)},
        {"identifiers and data",
         {{"", "Cost", "Price"}, {"10", "1.5", "3"}},
         "\",Cost,Price,\"\r\n\"10,1.5,3,\"\r\n"},
        {"commas and quotes in cells are written unchanged",
         {{"a,\"b\"", "c"}},
         "\"a,\"b\",c,\"\r\n"},
        {"texts are UTF-8", {{"Z\u00fcrich"}}, "\"Z\xc3\xbcrich,\"\r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(exportedCsv(c.rows), c.bytes);
    }
}

TEST_F(CsvExportTest, SuccessReturnsToTheConsoleOnTheLastCell) {
    setGrid(numberedRows(4, 3));
    services_.answerSaveFile(target());
    ASSERT_TRUE(exportCsv(session_));

    const auto dialogs = services_.callsOf("saveFile");
    ASSERT_EQ(dialogs.size(), 1u);
    EXPECT_EQ(dialogs[0].title, "Open ASCII Text File For Output");
    EXPECT_EQ(dialogs[0].detail, "*.txt");  // initial name
    EXPECT_EQ(dialogs[0].text, "*.txt");    // filter
    EXPECT_EQ(windows_.log,
              (QStringList{"consoleHidden", "consoleVisible", "unloadSaveWindow", "showConsole"}));
    // On success the cursor is left on the last cell: row 3, column 2 for a grid of 4 rows by 3
    // columns.
    EXPECT_EQ(grid().row(), 3);
    EXPECT_EQ(grid().col(), 2);
    EXPECT_TRUE(services_.callsOf("msgBox").empty());
    EXPECT_FALSE(services_.isBusy());
    EXPECT_FALSE(files_.isOpen(2));
}

TEST_F(CsvExportTest, ReadsBackThroughTheAsciiImport) {
    struct Case {
        const char* name;
        Rows rows;
    };
    // The import must give back each grid exactly, including blank cells, cells with outer spaces
    // and, by the last case's name, 1999 rows of 49 cells.
    const Case cases[] = {
        {"the corner cell only", {{"corner"}}},
        {"the blank console", blankRows(25, 10)},
        {"texts with blanks and letters",
         {{"", " Cost ", "Pr\u00efce"}, {"A", "10", "1.5"}, {"B", "", "-2"}}},
        {"the largest matrix the import takes", numberedRows(1999, 49)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        exportedCsv(c.rows);
        services_.answerOpenFile(target());
        ASSERT_TRUE(importDelimitedText(session_, DelimitedSource::AsciiText));
        EXPECT_EQ(rowsOf(grid()), c.rows);
    }
}

TEST_F(CsvExportTest, FailureKeepsTheOldFileAndTheSaveWindow) {
    // The old content, and a folder whose name ends in .txt, are set up once for every case below.
    const QByteArray old = "\"previous,\"\r\n";
    writeBytes(target(), old);
    QDir().mkpath(drive_.root() + "/folder.txt");
    struct Case {
        const char* name;
        std::optional<QString> answer;
        bool fileTwoBusy;  // a file left open on number 2 makes the open fail
    };
    const Case cases[] = {
        {"Cancel", std::nullopt, false},
        {"a folder that does not exist", drive_.root() + "/nowhere/out.txt", false},
        {"a folder as the file", drive_.root() + "/folder.txt", false},
        {"the file number still open", target(), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new services double per case makes its message count that case's alone, while the
        // drive, files and windows are shared.
        ScriptedServices services;
        Session session{ws_, services, drive_.drive(), files_, windows_, info_};
        setGrid(numberedRows(2, 2));
        // Holding slot 2 open for input makes the export's own open on that slot fail.
        if (c.fileTwoBusy) {
            files_.openInput(2, target());
        }
        services.answerSaveFile(c.answer);

        EXPECT_FALSE(exportCsv(session));

        expectFailureReported(services);
        EXPECT_EQ(readBytes(target()), old);
        // After a failure the cursor stays on the first cell.
        EXPECT_EQ(grid().row(), 0);
        // Nothing half-written is left beside the target.
        EXPECT_EQ(QDir(drive_.root()).entryList(QDir::Files), QStringList{"out.txt"});
    }
    // After a failure the next try works.
    EXPECT_EQ(exportedCsv(numberedRows(1, 1)), "\"r0 c0,\"\r\n");
}

TEST(DelimiterChoiceTest, AnswersNamingADelimiter) {
    struct Case {
        QString answer;
        std::optional<QString> delimiter;
    };
    // One character is accepted, counted by code point so a two-unit emoji serves, or "tab" in any
    // case, "\t" as typed, or a tab itself; a quote, CR, LF, two characters or any other word
    // gives nothing.
    const Case cases[] = {
        {",", QString(",")},
        {";", QString(";")},
        {"|", QString("|")},
        {" ", QString(" ")},
        {"Tab", QString("\t")},
        {"TAB", QString("\t")},
        {"tab", QString("\t")},
        {"\\t", QString("\t")},
        {"\t", QString("\t")},
        {"\u00a7", QString("\u00a7")},
        {"\U0001F600", QString("\U0001F600")},  // one character, two UTF-16 units
        {"\"", std::nullopt},
        {"\r", std::nullopt},
        {"\n", std::nullopt},
        {";;", std::nullopt},
        {" ,", std::nullopt},
        {"tabs", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answer.toStdString());
        EXPECT_EQ(delimiterFromAnswer(c.answer), c.delimiter);
    }
}

TEST(DelimiterChoiceTest, AsksAgainWithTheRuleUntilTheAnswerServes) {
    ScriptedServices services;
    services.answerInput(QString("ab"));
    services.answerInput(QString("\""));
    services.answerInput(QString("Tab"));
    // askDelimiter asks until an answer serves; from the second asking on the prompt adds the
    // one-character rule and then stays unchanged.
    EXPECT_EQ(askDelimiter(services), QString("\t"));
    const auto asked = services.callsOf("inputBox");
    ASSERT_EQ(asked.size(), 3u);
    EXPECT_FALSE(asked[0].text.contains("one character"));
    EXPECT_TRUE(asked[1].text.contains("one character"));
    EXPECT_EQ(asked[2].text, asked[1].text);
}

TEST_F(CsvExportTest, UserDelimitedWritesRfc4180) {
    const Rows rows = {{"", "a;b", "c"}, {"1", "say \"hi\"", "x\r\ny"}};
    // Cells holding the delimiter, quotes or CR LF are quoted with inner quotes doubled; the empty
    // first cell gives a leading ';' and, unlike the CSV export, no delimiter ends a line.
    EXPECT_EQ(exportedDelimited(rows, ";"),
              "\xEF\xBB\xBF;\"a;b\";c\r\n1;\"say \"\"hi\"\"\";\"x\r\ny\"\r\n");
    EXPECT_EQ(services_.callsOf("saveFile")[0].title, "Save Delimited Text File");
    EXPECT_EQ(services_.callsOf("saveFile")[0].text, "*.txt");
    EXPECT_EQ(windows_.log,
              (QStringList{"consoleHidden", "consoleVisible", "unloadSaveWindow", "showConsole"}));
    // The cursor is left on the last cell, row 1, column 2 of this 2 by 3 grid.
    EXPECT_EQ(grid().row(), 1);
    EXPECT_EQ(grid().col(), 2);
}

TEST_F(CsvExportTest, UserDelimitedRoundTripsAwkwardTexts) {
    const Rows rows = {
        {"", "plain", "has,comma", "has;semi", "tab\there"},
        {"x marks", "say \"hi\"", "\"", "line\r\nbreak", "lf\nonly"},
        {"cr\ronly", "", " spaced ", "Z\u00fcrich", "trailing\""},
    };
    struct Case {
        QString answer;
        QChar delimiter;
    };
    const Case cases[] = {{",", ','}, {";", ';'}, {"Tab", '\t'}, {"x", 'x'}, {" ", ' '}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answer.toStdString());
        // The strict reader skips the three byte order mark bytes and must recover every cell;
        // with 'x' as delimiter, "x marks" has to be quoted.
        const QByteArray bytes = exportedDelimited(rows, c.answer);
        ASSERT_TRUE(bytes.startsWith("\xEF\xBB\xBF"));
        EXPECT_EQ(readRfc4180(QString::fromUtf8(bytes.mid(3)), c.delimiter), rows);
    }
}

TEST_F(CsvExportTest, UserDelimitedGivingUpWritesNothing) {
    writeBytes(target(), "old");
    // A cancelled prompt and an empty answer both end the export before any save dialog, message
    // or window step.
    for (const std::optional<QString>& answer :
         {std::optional<QString>(), std::optional<QString>("")}) {
        ScriptedServices services;
        Session session{ws_, services, drive_.drive(), files_, windows_, info_};
        setGrid(numberedRows(2, 2));
        services.answerInput(answer);
        EXPECT_FALSE(exportUserDelimited(session));
        EXPECT_TRUE(services.callsOf("saveFile").empty());
        EXPECT_TRUE(services.callsOf("msgBox").empty());
        EXPECT_TRUE(windows_.log.isEmpty());
        EXPECT_EQ(readBytes(target()), "old");
    }
}

TEST_F(CsvExportTest, UserDelimitedFailsLikeTheCsvExport) {
    writeBytes(target(), "old");
    ScriptedServices services;
    Session session{ws_, services, drive_.drive(), files_, windows_, info_};
    setGrid(numberedRows(2, 2));
    // A valid delimiter followed by a cancelled save dialog fails the same way as the CSV export.
    services.answerInput(QString(";"));
    services.answerSaveFile(std::nullopt);
    EXPECT_FALSE(exportUserDelimited(session));
    expectFailureReported(services);
    EXPECT_EQ(readBytes(target()), "old");
}

}  // namespace
}  // namespace vorn
