/*
 * Tests two ways into the console: the importer's own comma form, parsed by parseDelimitedText or
 * a DelimitedParser fed piece by piece, and importDelimitedText, which asks for a file and fills
 * the console grid and the workspace. The form tests pin its rules: a value counts only when a
 * comma follows it, quotes and CRs are dropped, a last line without a line end adds no row, and a
 * file may hold at most 1999 line ends and 49 values a line. DelimitedImportTest writes bytes to a
 * temporary drive, scripts the open-file answer through ScriptedServices, runs the import on the
 * session, then checks the grid, the Init fields, message boxes and the window log. The ExcelCsv
 * source is expected to read general CSV and workbooks too, and to name the reason when it fails.
 */
#include "intake/delimited_import.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <ostream>
#include <vector>

#include "doubles/recording_windows.h"
#include "intake/delimited_text.h"
#include "support/grid_text.h"
#include "support/printers.h"
#include "support/scripted_services.h"
#include "support/session_fixture.h"
#include "support/temp_drive.h"
#include "workspace/info_text.h"
#include "workspace/sequential_files.h"
#include "workspace/workspace.h"

// Readable failure messages for texts.
namespace vorn {
namespace {

using testing::rowsOf;
using testing::ScriptedServices;
using testing::SessionParts;
using testing::writeBytes;
using Rows = std::vector<QStringList>;

// n lines, each "rN," and a line end.
QByteArray numberedLines(int n) {
    // One value followed by a comma gives one column a line. numberedLines(2) is "r0,\nr1,\n", and
    // n lines hold n line ends.
    QByteArray bytes;
    for (int i = 0; i < n; ++i) {
        bytes += "r" + QByteArray::number(i) + ",\n";
    }
    return bytes;
}

// There is no line end: valuesEachFollowedByAComma(3) is "v0,v1,v2,".
QByteArray valuesEachFollowedByAComma(int n) {
    QByteArray line;
    for (int i = 0; i < n; ++i) {
        line += "v" + QByteArray::number(i) + ",";
    }
    return line;
}

// Gives each row of a TextMatrix as a QStringList, so the matrices from whole and piecewise
// parsing compare and print together.
std::vector<QStringList> rowsOfMatrix(const TextMatrix& m) {
    std::vector<QStringList> rows(static_cast<std::size_t>(m.rows()));
    for (int r = 0; r < m.rows(); ++r) {
        for (int c = 0; c < m.cols(); ++c) {
            rows[static_cast<std::size_t>(r)] << m.at(r, c);
        }
    }
    return rows;
}

TEST(DelimitedTextTest, ReadsTheImporterForm) {
    struct Case {
        const char* name;
        QByteArray bytes;
        Rows rows;
    };
    // Only text followed by a comma is a value, so "a,b,c" gives 2 columns. The width comes from
    // the last line that held a comma: in "a,b,c,\nd,\ne\n", "d," gives one column, and "a,b,c,"
    // keeps only "a". A lone line end is one row with one empty cell.
    const Case cases[] = {
        {"the export's form",
         "\",Cost,Price,\"\r\n\"10,1.5,3,\"\r\n",
         {{"", "Cost", "Price"}, {"10", "1.5", "3"}}},
        {"three values without a trailing comma give 2 columns",
         "a,b,c\n1,2,3\n",
         {{"a", "b"}, {"1", "2"}}},
        {"a quoted value holding a comma is split", "\"Smith, J\",42,\n", {{"Smith", " J", "42"}}},
        {"last line without a line end falls outside", "a,b,\nc,d,", {{"a", "b"}}},
        {"quotes and CRs are dropped wherever they stand", "a\"b\r\"c,\r\r\n", {{"abc"}}},
        {"blanks belong to the value", " a , b ,\n", {{" a ", " b "}}},
        {"columns come from the last line that held a comma",
         "a,b,c,\nd,\ne\n",
         {{"a"}, {"d"}, {"e"}}},
        {"shorter lines are padded with empty cells",
         "a,\nb,c,d,\n",
         {{"a", "", ""}, {"b", "c", "d"}}},
        {"empty lines are empty rows", "a,b,\n\n", {{"a", "b"}, {"", ""}}},
        {"no comma: one column", "x\ny\nz\n", {{"x"}, {"y"}, {"z"}}},
        {"no line end: the one line", "a,b,c", {{"a", "b"}}},
        {"no line end with a trailing comma", "a,b,c,", {{"a", "b", "c"}}},
        {"neither comma nor line end", "hello", {{"hello"}}},
        {"a lone line end is the corner cell", "\n", {{""}}},
        {"UTF-8 and Windows-1252 letters",
         "Z\xc3\xbcrich,Z\xfcrich,\n",
         {{"Z\u00fcrich", "Z\u00fcrich"}}},
        // A dropped quote must not join the bytes around it into one character.
        {"bytes split by a quote stay apart", "\xc3\"\xa9,\n", {{"\u00c3\u00a9"}}},
        {"a UTF-8 byte order mark is not text",
         "\xEF\xBB\xBF"
         "a,b,\n",
         {{"a", "b"}}},
    };
    // SCOPED_TRACE adds the case name to every failure in this pass, and the ASSERT ends the case
    // when no matrix comes out.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::optional<TextMatrix> matrix = parseDelimitedText(c.bytes);
        ASSERT_TRUE(matrix);
        EXPECT_EQ(rowsOf(*matrix), c.rows);
    }
}

TEST(DelimitedTextTest, KeepsToTheGridLimits) {
    struct Case {
        const char* name;
        QByteArray bytes;
        int rows;  // 0: the file is refused
        int cols;
    };
    // 1999 line ends fit and a 2000th one refuses the file. An unended line after them adds no
    // row, yet it sets the width: "x,y,z" gives 2 columns from its two commas. Commas count per
    // line, so two lines of 30 give 30 columns, not 60.
    const Case cases[] = {
        {"1999 lines fit", numberedLines(1999), 1999, 1},
        {"a 2000th line end fails", numberedLines(2000), 0, 0},
        {"1999 lines and an unended one", numberedLines(1999) + "x,y,z", 1999, 2},
        {"49 values each followed by a comma", valuesEachFollowedByAComma(49) + "\n", 1, 49},
        {"50 values each followed by a comma fail", valuesEachFollowedByAComma(50) + "\n", 0, 0},
        {"50 commas on a last line without line end fail", "a,\n" + valuesEachFollowedByAComma(50),
         0, 0},
        {"commas count per line",
         valuesEachFollowedByAComma(30) + "\n" + valuesEachFollowedByAComma(30) + "\n", 2, 30},
        {"an empty file holds no matrix", "", 0, 0},
        {"nor does a byte order mark alone", "\xEF\xBB\xBF", 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::optional<TextMatrix> matrix = parseDelimitedText(c.bytes);
        // A row count of 0 marks a file that must give no matrix.
        if (c.rows == 0) {
            EXPECT_FALSE(matrix);
            continue;
        }
        ASSERT_TRUE(matrix);
        EXPECT_EQ(matrix->rows(), c.rows);
        EXPECT_EQ(matrix->cols(), c.cols);
    }
}

// The importer feeds the file a piece at a time. Wherever the pieces are cut (inside a byte order
// mark, a character of several bytes, between a CR and an LF), the matrix is the one the whole
// text gives.
TEST(DelimitedTextTest, PiecesOfAnySizeParseLikeTheWholeText) {
    // The byte order mark is among the parts, so it can turn up anywhere in the text, as well as
    // lone bytes that are not UTF-8.
    const QByteArray parts[] = {"\xEF\xBB\xBF", "\"",   ",", "\r\n",     "\n",
                                "\r",           "ab",   "9", "\xC3\xA9", "\xE2\x82\xAC",
                                "\xE9",         "\xC3", " "};
    // A fixed seed repeats the same texts on every run, and a failure prints the text in hex.
    QRandomGenerator random(5);
    for (int round = 0; round < 500; ++round) {
        QByteArray text;
        // Lengths of 0 to 29 parts include the empty text, which gives no matrix.
        const int length = static_cast<int>(random.bounded(0, 30));
        for (int i = 0; i < length; ++i) {
            text += parts[random.bounded(static_cast<int>(std::size(parts)))];
        }
        const std::optional<TextMatrix> whole = parseDelimitedText(text);
        for (const qsizetype piece : {1, 2, 3, 4, 7}) {
            // Each piece size gets a fresh parser, fed in slices and closed with finish, which
            // returns an empty optional where the whole text gives no matrix.
            DelimitedParser parser;
            for (qsizetype at = 0; at < text.size(); at += piece) {
                parser.feed(QByteArrayView(text).sliced(at, std::min(piece, text.size() - at)));
            }
            const std::optional<TextMatrix> pieces = parser.finish();
            // Both reads must first agree on whether a matrix comes out, because the contents are
            // compared only when one does.
            ASSERT_EQ(pieces.has_value(), whole.has_value()) << text.toHex().toStdString();
            if (whole) {
                ASSERT_EQ(rowsOfMatrix(*pieces), rowsOfMatrix(*whole))
                    << "piece " << piece << " text " << text.toHex().toStdString();
            }
        }
    }
}

// SessionParts supplies the drive, services, session, workspace, windows, files and info used
// below. fileWith writes the bytes under the drive's root and returns the path; importBytes
// scripts the open-file answer to that path and then runs the import.
class DelimitedImportTest : public ::testing::Test, protected SessionParts {
protected:
    QString fileWith(const QByteArray& bytes, const QString& name = QStringLiteral("in.txt")) {
        const QString path = drive_.root() + QLatin1Char('/') + name;
        writeBytes(path, bytes);
        return path;
    }
    bool importBytes(const QByteArray& bytes, DelimitedSource source = DelimitedSource::AsciiText) {
        services_.answerOpenFile(fileWith(bytes));
        return importDelimitedText(session_, source);
    }
    // The console's CCost grid, where a successful import puts the cells.
    FlexGrid& grid() { return windows_.console->CCost; }
};

TEST_F(DelimitedImportTest, FillsTheConsoleAndKeepsTheInitialMatrix) {
    // Quotes are dropped, so each exported line reads as three values, each followed by a comma.
    ASSERT_TRUE(importBytes("\",Cost,Price,\"\r\n\"A,10,1.5,\"\r\n\"B,20,2.5,\"\r\n"));

    ASSERT_TRUE(windows_.console);
    const Rows expected = {{"", "Cost", "Price"}, {"A", "10", "1.5"}, {"B", "20", "2.5"}};
    EXPECT_EQ(rowsOf(grid()), expected);
    // InitFields counts the columns after the first, so the 3 columns give 2.
    EXPECT_EQ(ws_.InitRows, 3);
    EXPECT_EQ(ws_.InitFields, 2);
    for (int r = 0; r < 3; ++r) {
        for (int c = 0; c < 3; ++c) {
            EXPECT_EQ(ws_.InitMatrix.at(r, c), expected[r][c]) << r << "," << c;
        }
    }
    // FieldClip and RecordClip hold one entry more than InitRows and InitFields: 4 and 3 here.
    EXPECT_EQ(ws_.FieldClip.size(), 4u);   // 0 .. InitRows
    EXPECT_EQ(ws_.RecordClip.size(), 3u);  // 0 .. InitFields
    // The cursor starts at the top left cell.
    EXPECT_EQ(grid().row(), 0);
    EXPECT_EQ(grid().col(), 0);
    // The input source window stays loaded behind the console.
    EXPECT_EQ(windows_.log, (QStringList{"loadConsole", "showConsole"}));
    EXPECT_TRUE(services_.callsOf("msgBox").empty());
    // The busy state set during the import must be cleared on success as well.
    EXPECT_FALSE(services_.isBusy());
}

// Each source must show its own initial name and filter in the file dialog; the AsciiText grid
// gets one fixed row and column, and the ExcelCsv grid none.
TEST_F(DelimitedImportTest, EachOptionOffersItsPatternAndHeadings) {
    struct Case {
        DelimitedSource source;
        QString pattern;
        QString filter;
        int fixed;
    };
    const Case cases[] = {
        {DelimitedSource::AsciiText, "*.txt", "*.txt", 1},
        {DelimitedSource::ExcelCsv, "*.csv", "Tables (*.csv *.tsv *.txt *.xlsx *.ods *.xls)", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pattern.toStdString());
        // The recorded calls are cleared each round, so callsOf sees only the dialog of this
        // import.
        services_.clearCalls();
        ASSERT_TRUE(importBytes("a,b,\nc,d,\n", c.source));
        const auto dialogs = services_.callsOf("openFile");
        ASSERT_EQ(dialogs.size(), 1u);
        EXPECT_EQ(dialogs[0].title, "Select Input File");
        EXPECT_EQ(dialogs[0].detail, c.pattern);  // initial name
        EXPECT_EQ(dialogs[0].text, c.filter);
        EXPECT_EQ(grid().fixedRows(), c.fixed);
        EXPECT_EQ(grid().fixedCols(), c.fixed);
    }
}

TEST_F(DelimitedImportTest, FailureShowsTheMessageAndKeepsEverything) {
    const QString missing = drive_.root() + "/missing.txt";
    const QString directory = drive_.root() + "/folder.txt";
    QDir().mkpath(directory);
    // An empty file is grown to kDelimitedFileByteLimit + 1 bytes, one byte over the limit; the
    // inner scope closes it before any import opens it.
    const QString tooLarge = fileWith({}, "large.txt");
    {
        QFile file(tooLarge);
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        ASSERT_TRUE(file.resize(kDelimitedFileByteLimit + 1));
    }
    struct Case {
        const char* name;
        std::optional<QString> answer;
        QString detail;  // what follows the message: the file and the limit it broke
    };
    // Cancel, a missing file, a folder and an empty file give the bare heading; a broken limit
    // adds a blank line, the file name and the limit.
    const Case cases[] = {
        {"Cancel", std::nullopt, {}},
        {"missing file", missing, {}},
        {"a folder", directory, {}},
        {"empty file", fileWith("", "empty.txt"), {}},
        {"2000 lines", fileWith(numberedLines(2000), "long.txt"),
         "\n\nlong.txt\nIt holds more than 1999 lines, more than this format holds."},
        {"50 values each followed by a comma", fileWith(valuesEachFollowedByAComma(50), "wide.txt"),
         "\n\nwide.txt\nA line holds more than 49 values each followed by a comma, more than "
         "this format holds."},
        {"a file beyond the size limit", tooLarge,
         "\n\nlarge.txt\nIt is larger than 64 MB, more than this format holds."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets fresh ScriptedServices and a Session over the fixture's other parts, so
        // only this case's message boxes are counted. The checks below expect the state
        // holdEarlierMatrix set up to survive: 3 grid rows, "old22" at 2,2, the cursor on row 2,
        // and "kept" in the initial matrix.
        ScriptedServices services;
        Session session{ws_, services, drive_.drive(), files_, windows_, info_};
        holdEarlierMatrix();
        services.answerOpenFile(c.answer);

        EXPECT_FALSE(importDelimitedText(session, DelimitedSource::AsciiText));

        const auto messages = services.callsOf("msgBox");
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_EQ(messages[0].text, " Input ASCII File Error" + c.detail);
        EXPECT_EQ(messages[0].title, "Ascii file error");
        EXPECT_EQ(messages[0].buttons, Buttons::Ok);
        EXPECT_EQ(messages[0].icon, Icon::None);
        // An empty window log means no console was loaded or shown.
        EXPECT_TRUE(windows_.log.isEmpty()) << windows_.log.join(", ").toStdString();
        EXPECT_EQ(grid().rows(), 3);
        EXPECT_EQ(grid().textAt(2, 2), "old22");
        EXPECT_EQ(grid().row(), 2);
        EXPECT_EQ(ws_.InitRows, 3);
        EXPECT_EQ(ws_.InitFields, 2);
        EXPECT_EQ(ws_.InitMatrix.at(1, 1), "kept");
        EXPECT_EQ(ws_.FieldClip.size(), 4u);
        EXPECT_FALSE(services.isBusy());
        // Neither file number 1 nor 2 may be left open after a failure.
        EXPECT_FALSE(files_.isOpen(1) || files_.isOpen(2));
    }
}

// The file is read a piece at a time and the reading stops at the first line end or comma
// beyond the limits: the rest of a large file is never read.
TEST_F(DelimitedImportTest, ReadingStopsWhereALimitIsBroken) {
    // 60LL << 20 is 62,914,560 bytes. The 2000 numbered lines take only 12,890 bytes, so a read
    // under 1 MiB (1LL << 20 bytes) shows that reading stopped near the 2000th line end.
    const QString path = fileWith({});
    testing::writeBytesWithTail(path, numberedLines(2000), 60LL << 20);
    services_.answerOpenFile(path);
    const qint64 before = testing::bytesReadSoFar();
    EXPECT_FALSE(importDelimitedText(session_, DelimitedSource::AsciiText));
    EXPECT_LT(testing::bytesReadSoFar() - before, 1LL << 20);
}

TEST_F(DelimitedImportTest, NoCellOfAnEarlierMatrixShowsThrough) {
    // The earlier matrix has 3 rows, and the new file gives 2 rows of 3 columns, so any cell of
    // the old text left in the grid would show.
    holdEarlierMatrix();
    ASSERT_TRUE(importBytes("a,\nb,c,d,\n"));
    EXPECT_EQ(rowsOf(grid()), (Rows{{"a", "", ""}, {"b", "c", "d"}}));
}

TEST_F(DelimitedImportTest, EveryFileIsSizedFromItsOwnContent) {
    struct Case {
        const char* name;
        QByteArray bytes;
        Rows rows;
    };
    // Each import follows a wider and longer one; none of its counts may leak into the next.
    const Case cases[] = {
        {"wide and long", "a,b,c,d,\n1,2,3,4,\n5,6,7,8,\n", {}},
        {"no comma", "x\ny\n", {{"x"}, {"y"}}},
        {"wide and long", "a,b,c,d,\n1,2,3,4,\n5,6,7,8,\n", {}},
        {"no line end", "p,q,r,", {{"p", "q", "r"}}},
        {"wide and long", "a,b,c,d,\n1,2,3,4,\n5,6,7,8,\n", {}},
        {"neither", "solo", {{"solo"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The "wide and long" imports have no expected rows; they only need to succeed and leave
        // larger counts behind for the next import.
        ASSERT_TRUE(importBytes(c.bytes));
        if (!c.rows.empty()) {
            EXPECT_EQ(rowsOf(grid()), c.rows);
            EXPECT_EQ(ws_.InitRows, static_cast<int>(c.rows.size()));
            // InitFields is the column count minus one, as in the first import test.
            EXPECT_EQ(ws_.InitFields, static_cast<int>(c.rows[0].size()) - 1);
        }
    }
}

// "EXCEL-csv" takes what spreadsheets and scripts write: every column, quoted commas, line
// breaks inside values, semicolons, and as many lines as the grid holds.
TEST_F(DelimitedImportTest, ExcelCsvReadsWhatOtherProgramsWrite) {
    struct Case {
        const char* name;
        QByteArray bytes;
        Rows rows;
    };
    // Unlike the importer's own form, the last value needs no comma, quoted commas and line breaks
    // stay in the value, semicolons are found as the separator, and a byte that is not UTF-8 is
    // read as Windows-1252.
    const Case cases[] = {
        {"no comma after the last value, no line end after the last line",
         "id,v,w\na,1,10\nb,2,20\nc,3,30",
         {{"id", "v", "w"}, {"a", "1", "10"}, {"b", "2", "20"}, {"c", "3", "30"}}},
        {"quoted commas, quotes and line breaks",
         "name,note\r\n\"Smith, J\",\"say \"\"hi\"\"\r\nagain\"\r\n",
         {{"name", "note"}, {"Smith, J", "say \"hi\"\r\nagain"}}},
        {"a German spreadsheet's semicolons",
         "Ort;Wert\nK\xF6ln;1,5\n",
         {{"Ort", "Wert"}, {"Köln", "1,5"}}},
        {"the console's own export", "\",Cost,\"\r\n\"A,10,\"\r\n", {{"", "Cost"}, {"A", "10"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(importBytes(c.bytes, DelimitedSource::ExcelCsv));
        EXPECT_EQ(rowsOf(grid()), c.rows);
        EXPECT_EQ(ws_.InitRows, static_cast<int>(c.rows.size()));
        EXPECT_EQ(ws_.InitFields, static_cast<int>(c.rows[0].size()) - 1);
        EXPECT_EQ(ws_.InitMatrix.at(1, 1), c.rows[1][1]);
    }

    // Far beyond the 1999 lines of the importer's own form.
    QByteArray many = "id,x\n";
    // A header plus 100000 lines gives 100001 rows, and the last row holds "r100000" and 3 ×
    // 100000 = "300000".
    for (int i = 1; i <= 100000; ++i) {
        many += "r" + QByteArray::number(i) + ',' + QByteArray::number(i * 3) + '\n';
    }
    ASSERT_TRUE(importBytes(many, DelimitedSource::ExcelCsv));
    EXPECT_EQ(grid().rows(), 100001);
    EXPECT_EQ(grid().cols(), 2);
    EXPECT_EQ(grid().textAt(100000, 1), "300000");
}

TEST_F(DelimitedImportTest, ExcelCsvTellsWhyAFileIsNoTable) {
    // The explicit length of 9 keeps the NUL bytes, which would end a plain C string.
    services_.answerOpenFile(fileWith(QByteArray("\x7F"
                                                 "ELF\x02\x01\x01\0\0",
                                                 9),
                                      "program"));
    EXPECT_FALSE(importDelimitedText(session_, DelimitedSource::ExcelCsv));
    const auto messages = services_.callsOf("msgBox");
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].text,
              " Input ASCII File Error\n\nprogram\nIt holds NUL bytes, so it is not text.");
}

// Points into the workbooks folder of the source tree.
QString workbookFixture(const char* name) {
    return QStringLiteral(VORN_SOURCE_DIR "/tests/intake/data/workbooks/") + QLatin1String(name);
}

// "EXCEL-csv" takes the workbooks of the common spreadsheets too, told by their content whatever
// their name, and asks which sheet when there are several.
TEST_F(DelimitedImportTest, ExcelCsvReadsWorkbooksAndAsksForTheSheet) {
    // The rows expected from the second sheet: line breaks, quotes and commas inside cells, and
    // characters of several bytes.
    const Rows second = {{"Key", "Value", "Comment"},
                         {"α", "10", "line one\nline two"},
                         {"中文", "20", "He said \"hi\", then left"}};
    for (const char* name : {"book.xlsx", "book.ods", "book.xls"}) {
        SCOPED_TRACE(name);
        services_.clearCalls();
        // Named as if it were text: the content decides.
        const QString renamed = drive_.root() + "/workbook.csv";
        QFile::remove(renamed);
        ASSERT_TRUE(QFile::copy(workbookFixture(name), renamed));
        services_.answerOpenFile(renamed);
        // The choice is counted from 0: the sheet names are offered as "Données|Second", and 1
        // picks "Second".
        services_.answerChoice(1);
        ASSERT_TRUE(importDelimitedText(session_, DelimitedSource::ExcelCsv));
        const auto questions = services_.callsOf("choose");
        ASSERT_EQ(questions.size(), 1u);
        EXPECT_EQ(questions[0].title, "Select Sheet");
        EXPECT_EQ(questions[0].detail, "Données|Second");
        EXPECT_EQ(rowsOf(grid()), second);
        EXPECT_EQ(ws_.InitRows, 3);
        EXPECT_EQ(ws_.InitFields, 2);
        // Workbooks come in through the ExcelCsv source, which gives the grid no fixed rows.
        EXPECT_EQ(grid().fixedRows(), 0);
    }

    // Cancel at the question gives up without a message and leaves the console as it was.
    holdEarlierMatrix();
    services_.clearCalls();
    // The workbook is opened from the fixture folder under its own name this time.
    services_.answerOpenFile(workbookFixture("book.xlsx"));
    services_.answerChoice(std::nullopt);
    EXPECT_FALSE(importDelimitedText(session_, DelimitedSource::ExcelCsv));
    EXPECT_TRUE(services_.callsOf("msgBox").empty());
    EXPECT_EQ(grid().textAt(2, 2), "old22");

    // A damaged workbook is told with its reason.
    services_.answerOpenFile(workbookFixture("claims-2gb.xlsx"));
    EXPECT_FALSE(importDelimitedText(session_, DelimitedSource::ExcelCsv));
    // The calls were not cleared after the cancelled import, so exactly one message box also shows
    // that the cancel showed none. Only the heading and the file name are pinned, not the reason.
    const auto messages = services_.callsOf("msgBox");
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_TRUE(messages[0].text.startsWith(" Input ASCII File Error\n\nclaims-2gb.xlsx\n"))
        << messages[0].text.toStdString();
}

}  // namespace
}  // namespace vorn
