#include "intake/workbook_file.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <ostream>
#include <vector>

#include "intake/workbook_values.h"
#include "support/grid_text.h"
#include "support/printers.h"
#include "workspace/text_matrix.h"

namespace vorn {

// Readable failure messages for workbook kinds; texts print as support/printers.h says.
inline void PrintTo(WorkbookKind kind, std::ostream* os) {
    *os << (kind == WorkbookKind::Xlsx ? "xlsx" : kind == WorkbookKind::Ods ? "ods" : "xls");
}

namespace {

using testing::rowsOf;
using Rows = std::vector<QStringList>;

QString fixture(const char* name) {
    return QStringLiteral(VORN_SOURCE_DIR "/tests/intake/data/workbooks/") + QLatin1String(name);
}

QByteArray fixtureBytes(const char* name) {
    QFile file(fixture(name));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name;
    return file.readAll();
}

// The sheet's rows, or the problem as the only row so a failure shows it.
Rows sheetRows(const QString& path, int sheet, TableLimits limits = TableLimits::grid()) {
    const TableRead read = readWorkbookSheet(path, sheet, limits);
    if (!read.table) {
        return {{QStringLiteral("problem: ") + read.problem}};
    }
    EXPECT_TRUE(read.problem.isEmpty());
    return rowsOf(*read.table);
}

// The first sheet of book.gnumeric, as every kind of workbook made from it holds it.
Rows bookFirstSheet() {
    return {
        {"Item", "Name", "Price", "Qty", "Total", "Date", "Flag", "Code"},
        {"1", "Cr\u00e8me br\u00fbl\u00e9e", "0.1", "4", "0.4", "03-15-2024", "TRUE", "007"},
        {"2", "\u6771\u4eac\u30bf\u30ef\u30fc", "1234567.891", "", "2469135.782",
         "12-31-1999 13:45:30", "FALSE", "1.50"},
        {"3", "\U0001F389 party \U0001F600", "-42.5", "2", "-85", "02-29-2000", "#DIV/0!", ""},
    };
}

const Rows kBookSecondSheet = {
    {"Key", "Value", "Comment"},
    {"\u03b1", "10", "line one\nline two"},
    {"\u4e2d\u6587", "20", "He said \"hi\", then left"},
};

class WorkbookFileTest : public ::testing::Test {
protected:
    QString writeFile(const QString& name, const QByteArray& bytes) {
        const QString path = dir_.filePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return path;
    }

    QTemporaryDir dir_;
};

TEST_F(WorkbookFileTest, EveryKindMadeFromOneBookReadsTheSame) {
    struct Case {
        const char* file;
        WorkbookKind kind;
        Rows first;
    };
    // libfreexl reads no formula values and turns booleans and errors into integers.
    Rows xls = bookFirstSheet();
    xls[1][4] = xls[2][4] = xls[3][4] = "";
    xls[1][6] = "1";
    xls[2][6] = "0";
    xls[3][6] = "";
    const Case cases[] = {
        {"book.xlsx", WorkbookKind::Xlsx, bookFirstSheet()},
        {"book.ods", WorkbookKind::Ods, bookFirstSheet()},
        {"book.xls", WorkbookKind::Xls, xls},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        const QString path = fixture(c.file);
        EXPECT_EQ(workbookKindOf(path), c.kind);
        QString problem;
        EXPECT_EQ(workbookSheets(path, problem), (QStringList{"Donn\u00e9es", "Second"}));
        EXPECT_EQ(problem, "");
        EXPECT_EQ(sheetRows(path, 0), c.first);
        EXPECT_EQ(sheetRows(path, 1), kBookSecondSheet);
    }
}

TEST_F(WorkbookFileTest, TheContentDecidesTheKindNotTheName) {
    struct Case {
        const char* fixture;
        const char* name;
        WorkbookKind kind;
    };
    const Case cases[] = {
        {"book.xlsx", "book.ods", WorkbookKind::Xlsx},
        {"book.ods", "book.xls", WorkbookKind::Ods},
        {"book.xls", "book.csv", WorkbookKind::Xls},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = writeFile(c.name, fixtureBytes(c.fixture));
        EXPECT_EQ(workbookKindOf(path), c.kind);
        EXPECT_EQ(sheetRows(path, 1), kBookSecondSheet);
    }
}

TEST_F(WorkbookFileTest, ExcelsOwnWayOfWriting) {
    const QString path = fixture("excel-style.xlsx");
    QString problem;
    // The chart sheet holds no cells and is left out.
    EXPECT_EQ(workbookSheets(path, problem), (QStringList{"Data", "Notes"}));
    const Rows data = {
        {"Name", "Date", "\u00dcn\u00efcode \u2713", ""},
        // A rich text's runs; 0 in the 1904 date system is its first day; an error's text.
        {"Bold and plain", "01-01-1904", "#N/A", ""},
        // A row and cells without references; the phonetic guide left out.
        {"\u6771\u4eac", "03-16-2028 12:00:00", "", ""},
        {"", "", "", ""},
        // A formula's text, a number format that only quotes a text, a boolean, an ISO date.
        {"Name!", "3.5", "TRUE", "03-15-2024 10:00:00"},
        // An escaped carriage return; a number in exponent form.
        {"line\r\nbreak", "0.001", "", ""},
    };
    EXPECT_EQ(sheetRows(path, 0), data);
    EXPECT_EQ(sheetRows(path, 1), (Rows{{"only"}}));
}

TEST_F(WorkbookFileTest, OpenDocumentsOwnWayOfWriting) {
    const Rows styled = {
        // Blanks and tabs written as elements; two paragraphs and a line break, the comment
        // left out.
        {"a   b\tc", "first\nsecond\nthird", ""},
        // A row repeated twice, a cell repeated twice; a percentage's value; a time of day.
        {"0.25", "0.25", "12-30-1899 13:45:30"},
        {"0.25", "0.25", "12-30-1899 13:45:30"},
        // A covered cell; an error kept only as shown; a currency's value.
        {"", "Err:502", "-1.5"},
    };
    EXPECT_EQ(sheetRows(fixture("odf-style.ods"), 0), styled);
}

TEST_F(WorkbookFileTest, ASheetBeyondALimitIsRefusedWithItsSize) {
    struct Case {
        const char* file;
        TableLimits limits;
        QString problem;
    };
    const auto limits = [](long long rows, long long cols, long long cells) {
        TableLimits l;
        l.rows = rows;
        l.cols = cols;
        l.cells = cells;
        return l;
    };
    const QString book = "Donn\u00e9es has 4 rows of 8 columns (32 cells); ";
    const QString largest =
        " has 1,048,576 rows of 16,384 columns (17,179,869,184 cells); "
        "tabrix holds at most 20,000,000 cells.";
    const Case cases[] = {
        {"book.xlsx", limits(3, 100, 100), book + "tabrix holds at most 3 rows."},
        {"book.ods", limits(100, 7, 100), book + "tabrix holds at most 7 columns."},
        {"book.xls", limits(100, 100, 31), book + "tabrix holds at most 31 cells."},
        // Claimed by two cells, or by one cell repeated: refused without making the table.
        {"far-cell.xlsx", TableLimits::grid(), "Sheet1" + largest},
        {"repeated.ods", TableLimits::grid(), "Big" + largest},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        const TableRead read = readWorkbookSheet(fixture(c.file), 0, c.limits);
        EXPECT_FALSE(read.table.has_value());
        EXPECT_EQ(read.problem, c.problem);
    }
    // A sheet exactly at the limits is read.
    EXPECT_EQ(sheetRows(fixture("book.xlsx"), 0, limits(4, 8, 32)), bookFirstSheet());
}

TEST_F(WorkbookFileTest, WhatCannotBeReadGivesASentence) {
    const QByteArray xlsx = fixtureBytes("book.xlsx");
    // A byte changed inside the first sheet's packed XML.
    QByteArray changedSheet = xlsx;
    const qsizetype name = changedSheet.indexOf("xl/worksheets/sheet1.xml");
    const auto u16 = [&](qsizetype at) {
        return static_cast<unsigned char>(changedSheet[at]) |
               static_cast<unsigned char>(changedSheet[at + 1]) << 8;
    };
    const qsizetype data = name + u16(name - 4) + u16(name - 2);
    changedSheet[data + 40] = static_cast<char>(changedSheet[data + 40] ^ 0x55);

    const QString damaged = "It is damaged and cannot be read.";
    const QString notWorkbook = "It is not an Excel or OpenDocument workbook.";
    struct Case {
        const char* name;
        QString path;
        QString problem;
    };
    const Case cases[] = {
        {"no file", dir_.filePath("missing.xlsx"), "It cannot be opened for reading."},
        {"comma-separated text", writeFile("text.xlsx", "Item,Name\r\n1,2\r\n"), notWorkbook},
        {"an empty file", writeFile("empty.ods", ""), notWorkbook},
        {"a zip of another program", fixture("document.zip"), notWorkbook},
        {"an .xlsx cut short", writeFile("cut.xlsx", xlsx.first(xlsx.size() / 2)), damaged},
        {"an .ods cut short", writeFile("cut.ods", fixtureBytes("book.ods").first(3000)), damaged},
        {"an .xls cut short", writeFile("cut.xls", fixtureBytes("book.xls").first(1500)), damaged},
        {"a changed byte", writeFile("changed.xlsx", changedSheet), damaged},
        {"a zip bomb's claim", fixture("claims-2gb.xlsx"), "It is too large for tabrix to read."},
        // Found by fuzzing: libfreexl reads beyond a buffer converting a sheet's name.
        {"an .xls that misleads libfreexl", fixture("freexl-overread.xls"), damaged},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const TableRead read = readWorkbookSheet(c.path, 0);
        EXPECT_FALSE(read.table.has_value());
        EXPECT_EQ(read.problem, c.problem);
    }
    // The list of sheets needs no cells: only what stops it gives the sentence there.
    for (const Case& c : {cases[0], cases[1], cases[3], cases[4], cases[6]}) {
        SCOPED_TRACE(c.name);
        QString problem;
        EXPECT_TRUE(workbookSheets(c.path, problem).isEmpty());
        EXPECT_EQ(problem, c.problem);
    }
    for (const Case& c : {cases[0], cases[1], cases[3], cases[4]}) {
        EXPECT_EQ(workbookKindOf(c.path), std::nullopt) << c.name;
    }
    for (const char* file : {"book.xlsx", "book.ods", "book.xls"}) {
        SCOPED_TRACE(file);
        EXPECT_EQ(readWorkbookSheet(fixture(file), 2).problem, "It has no sheet 3.");
    }
}

TEST(WorkbookValuesTest, NumberFormatsThatShowDates) {
    struct Case {
        const char* code;
        bool date;
    };
    const Case cases[] = {
        {"yyyy-mm-dd", true}, {"m/d/yyyy", true},        {"h:mm", true},         {"mm:ss", true},
        {"[h]:mm:ss", true},  {"[$-409]d-mmm-yy", true}, {"General", false},     {"0.00", false},
        {"0.00E+00", false},  {"#,##0 \"days\"", false}, {"[Red]0.00", false},   {"\\d0", false},
        {"@", false},         {"_-* #,##0_-", false},    {"[<100]0;0.0", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        EXPECT_EQ(isDateFormatCode(QString::fromUtf8(c.code)), c.date);
    }
    EXPECT_TRUE(isBuiltinDateFormat(14));
    EXPECT_TRUE(isBuiltinDateFormat(22));
    EXPECT_FALSE(isBuiltinDateFormat(0));
    EXPECT_FALSE(isBuiltinDateFormat(49));  // "@", text
}

TEST(WorkbookValuesTest, IsoDatesAndDurations) {
    struct DateCase {
        const char* iso;
        std::optional<QString> text;
    };
    const DateCase dates[] = {
        {"2024-03-15", "03-15-2024"},
        {"1999-12-31T13:45:30", "12-31-1999 13:45:30"},
        {"2024-03-15 10:00:00.25Z", "03-15-2024 10:00:00"},
        {"1899-12-30T06:00", "12-30-1899 06:00:00"},
        {"2024-13-01", std::nullopt},
        {"2024-03-15X", std::nullopt},
        {"yesterday", std::nullopt},
    };
    for (const DateCase& c : dates) {
        SCOPED_TRACE(c.iso);
        EXPECT_EQ(isoDateText(QString::fromLatin1(c.iso)), c.text);
    }
    struct DurationCase {
        const char* iso;
        std::optional<double> days;
    };
    const DurationCase durations[] = {
        {"PT12H", 0.5},          {"P1DT6H", 1.25},     {"-PT6H", -0.25},
        {"PT0.5S", 0.5 / 86400}, {"PT", std::nullopt}, {"12:00", std::nullopt},
        {"P1H", std::nullopt},
    };
    for (const DurationCase& c : durations) {
        SCOPED_TRACE(c.iso);
        EXPECT_EQ(isoDurationDays(QString::fromLatin1(c.iso)), c.days);
    }
}

}  // namespace
}  // namespace vorn
