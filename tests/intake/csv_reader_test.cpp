/*
 * Tests the streaming CSV reader from the outcome a caller sees: each input is fed as byte views,
 * finish() gives a TableRead holding either a table or a problem text, and rowsOf turns the table
 * into rows for comparison. Most tests feed the same bytes at several piece sizes and expect the
 * same table, so no value, quote, line end or character may depend on where a feed boundary falls.
 * Further tests cover UTF-16 input, inputs that are refused, broken limits, a column choice made
 * from the first record, and readCsv, which reads a QIODevice to its end.
 */
#include "intake/csv_reader.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QFile>
#include <QRandomGenerator>
#include <vector>

#include "workspace/progress_report.h"

namespace vorn {
namespace {

using Rows = std::vector<QStringList>;

// The vector is sized to m.rows() up front; each row then gets every column in order, so two
// tables compare whole with EXPECT_EQ and both print when they differ.
Rows rowsOf(const TextMatrix& m) {
    Rows rows(static_cast<std::size_t>(m.rows()));
    for (int r = 0; r < m.rows(); ++r) {
        for (int c = 0; c < m.cols(); ++c) {
            rows[static_cast<std::size_t>(r)] << m.at(r, c);
        }
    }
    return rows;
}

// Reads the bytes handed over in pieces of `piece` bytes (0: all at once), so that every value,
// quote, line end and character may be cut between two pieces.
// The first `whole` bytes go in at once.
TableRead readInPieces(const QByteArray& bytes, qsizetype piece, TableLimits limits = {},
                       qsizetype whole = 0) {
    CsvReader reader(limits);
    // A piece of 0 feeds everything in one call, and every other piece size is compared with that
    // read.
    if (piece == 0) {
        reader.feed(bytes);
    } else {
        // When `whole` is 0 this view is empty and every byte goes through the loop below.
        reader.feed(QByteArrayView(bytes).first(whole));
        // The last slice is cut short by std::min: 10 bytes in pieces of 7 go in as 7 bytes at 0,
        // then 3 bytes at 7.
        for (qsizetype at = whole; at < bytes.size(); at += piece) {
            // Once feed returns false, no more pieces go in; finish is still called and gives the
            // outcome.
            if (!reader.feed(
                    QByteArrayView(bytes).sliced(at, std::min(piece, bytes.size() - at)))) {
                break;
            }
        }
    }
    return reader.finish();
}

// A failed open counts as a test failure naming the file; readAll then returns nothing, and the
// comparison that follows fails as well.
QByteArray fixture(const char* name) {
    QFile file(QStringLiteral(VORN_SOURCE_DIR "/tests/intake/data/csv/") + QLatin1String(name));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name;
    return file.readAll();
}

// The name is printed with every failure, and `rows` are the cells expected after padding.
struct Case {
    const char* name;
    QByteArray bytes;
    Rows rows;
};

// The three fixtures written by other programs share these rows: a separator inside a value, a
// doubled quote, a line break inside a value, characters of several bytes and an empty last field.
const Rows kPeople = {{"id", "name", "amount", "note"},
                      {"1", "Smith, J", "12.5", "He said \"hi\""},
                      {"2", "Müller", "-3", "two\nlines"},
                      {"3", "東京 🙂", "1e3", ""}};

// The list is built on each call because the fixtures are read from disk. The separator cases pin
// the choice: one used consistently on every line wins, the most frequent wins among those, and
// commas win a tie.
std::vector<Case> cases() {
    return {
        {"RFC 4180 with CR LF and no line end after the last line",
         "id,v,w\r\na,1,10\r\nb,2,20\r\nc,3,30",
         {{"id", "v", "w"}, {"a", "1", "10"}, {"b", "2", "20"}, {"c", "3", "30"}}},
        {"quoted separators, doubled quotes and line breaks",
         "\"Smith, J\",\"say \"\"x\"\"\",\"a\r\nb\"\n",
         {{"Smith, J", "say \"x\"", "a\r\nb"}}},
        {"a quote inside an unquoted value is a character", "5\"3,x\n", {{"5\"3", "x"}}},
        {"text after a closing quote joins the value", "\"ab\"cd,e\n", {{"abcd", "e"}}},
        {"empty last fields and empty quoted fields count as columns",
         "a,b,\n\"\",,\n",
         {{"a", "b", ""}, {"", "", ""}}},
        {"ragged lines are padded to the widest",
         "a\nb,c,d\ne,f\n",
         {{"a", "", ""}, {"b", "c", "d"}, {"e", "f", ""}}},
        {"a lone CR ends a line like LF and CR LF",
         "a,b\rc,d\r\ne,f\n",
         {{"a", "b"}, {"c", "d"}, {"e", "f"}}},
        {"blank lines inside stay as empty rows, blank lines at the end go",
         "a,b\n\nc,d\n\n\r\n",
         {{"a", "b"}, {"", ""}, {"c", "d"}}},
        {"a UTF-8 byte order mark is not text",
         "\xEF\xBB\xBFid,x\n1,2\n",
         {{"id", "x"}, {"1", "2"}}},
        {"bytes that are not UTF-8 are Windows-1252", "K\xF6ln,\x80 5\n", {{"Köln", "€ 5"}}},
        {"semicolons when the lines use them throughout, decimal commas stay",
         "Kunde;Betrag\nA;1,5\nB;2,25\n",
         {{"Kunde", "Betrag"}, {"A", "1,5"}, {"B", "2,25"}}},
        {"tabs when the lines use them throughout",
         "a\tb\n1\t2,5\n3\t4,5\n",
         {{"a", "b"}, {"1", "2,5"}, {"3", "4,5"}}},
        {"of separators on every line, the most frequent",
         "a;b,c;d\n1;2,3;4\n",
         {{"a", "b,c", "d"}, {"1", "2,3", "4"}}},
        {"commas on a tie", "a;b,c\nd;e,f\n", {{"a;b", "c"}, {"d;e", "f"}}},
        {"commas when they are the consistent ones",
         "a,b;c\n1,2\n3,4;x\n",
         {{"a", "b;c"}, {"1", "2"}, {"3", "4;x"}}},
        {"one column without any separator", "x\n1\n2", {{"x"}, {"1"}, {"2"}}},
        {"an unclosed quote keeps what follows", "a,\"b,c\nd\n", {{"a", "b,c\nd\n"}}},
        {"tabrix's own export form reads back as the console wrote it",
         "\",Cost,Price,\"\r\n\"A,1.5,3,\"\r\n\"B,,x\"y,\"\r\n",
         {{"", "Cost", "Price"}, {"A", "1.5", "3"}, {"B", "", "xy"}}},
        {"Python's csv module (excel dialect)", fixture("python_excel.csv"), kPeople},
        {"Python's excel-tab dialect with a byte order mark", fixture("python_tab_bom.tsv"),
         kPeople},
        {"UTF-16 with a byte order mark, tab separated", fixture("excel_unicode_text.txt"),
         kPeople},
        {"German: semicolons, decimal commas, Windows-1252, no final line end",
         fixture("german_semicolon_cp1252.csv"),
         {{"Kunde", "Betrag", "Ort"}, {"Müller", "1,5", "Köln"}, {"Groß", "-2,25", "Düsseldorf"}}},
        {"every value quoted, ragged, an empty last field",
         fixture("python_quote_all_ragged.csv"),
         {{"a", "b", "c", ""}, {"1", "2", "", ""}, {"3", "4", "5", ""}}},
    };
}

// Each case runs whole and in pieces of 1, 2 and 7 bytes; pieces of 1 separate the two bytes of
// every CR LF and the bytes of every character. ASSERT ends the run at the first case with no
// table.
TEST(CsvReaderTest, ReadsWhatOtherProgramsWriteWhereverThePiecesAreCut) {
    for (const Case& c : cases()) {
        for (const qsizetype piece : {qsizetype{0}, qsizetype{1}, qsizetype{2}, qsizetype{7}}) {
            const TableRead read = readInPieces(c.bytes, piece);
            ASSERT_TRUE(read.table)
                << c.name << " in pieces of " << piece << ": " << read.problem.toStdString();
            EXPECT_EQ(rowsOf(*read.table), c.rows) << c.name << " in pieces of " << piece;
        }
    }
}

// Random texts of the pieces that matter (quotes, every separator, every line end, characters of
// several bytes, bytes that are not UTF-8) read the same whole and cut anywhere. They follow a
// first line longer than the sample the reader looks at before it parses, so the cuts fall
// where the parsing goes on piece by piece.
TEST(CsvReaderTest, PiecesOfAnySizeReadLikeTheWholeText) {
    // These are the units a random tail is built from, lone bytes among them, so a cut may land
    // inside a character or next to bytes that are not UTF-8.
    const QByteArray parts[] = {"\"",
                                ",",
                                ";",
                                "\t",
                                "\r\n",
                                "\n",
                                "\r",
                                "ab",
                                "\xC3\xA9",
                                "\xE2\x82\xAC",
                                "\xF0\x9F\x99\x82",
                                "\xE9",
                                "\xC3",
                                " "};
    // A fixed seed gives the same 500 tails on every run, so a failure repeats, and the failure
    // message prints the tail in hex.
    QRandomGenerator random(7);
    for (int round = 0; round < 500; ++round) {
        QByteArray tail;
        // bounded(0, 40) excludes 40, so a tail has 0 to 39 units, and the empty tail is among
        // them.
        const int length = static_cast<int>(random.bounded(0, 40));
        for (int i = 0; i < length; ++i) {
            tail += parts[random.bounded(static_cast<int>(std::size(parts)))];
        }
        // The lines the separator is found from are all in the head.
        const QByteArray head =
            QByteArray(CsvReader::kSampleBytes, 'h') + ",h\n" + QByteArray("h,h\n").repeated(50);
        const QByteArray text = head + tail;
        const TableRead whole = readInPieces(text, 0);
        for (const qsizetype piece : {1, 2, 3, 5}) {
            // The head goes in as one piece and only the tail is cut, so every cut falls after the
            // sample.
            const TableRead pieces = readInPieces(text, piece, {}, head.size());
            // The two reads must agree on whether a table comes out at all before their rows are
            // compared.
            ASSERT_EQ(pieces.table.has_value(), whole.table.has_value())
                << tail.toHex().toStdString();
            if (whole.table) {
                const auto afterHead = [](const TableRead& read) {
                    Rows rows = rowsOf(*read.table);
                    // The 51 head rows, the long first line and the 50 short ones, are dropped
                    // from both reads, and only the rows after them are compared.
                    rows.erase(rows.begin(), rows.begin() + 51);
                    return rows;
                };
                ASSERT_EQ(afterHead(pieces), afterHead(whole))
                    << "piece " << piece << " tail " << tail.toHex().toStdString();
            }
        }
    }
}

// UTF-16 arrives cut anywhere too: inside a unit, and between the two units of an emoji.
TEST(CsvReaderTest, Utf16CutAnywhereReadsLikeTheWholeText) {
    // The text has CR LF line ends, a tab inside quotes, a character that takes two UTF-16 units,
    // and U+FEFF inside values; the expected rows keep every U+FEFF in the values, so only the
    // mark the bytes start with is dropped.
    const QString text =
        QStringLiteral("id\tname\r\n1\t東京 🙂\r\n2\t\"a\tb\"\r\n\uFEFF3\t\uFEFF\r\n");
    // Each text starts with the byte order mark for its byte order. Iterating the QString yields
    // UTF-16 units, and each unit is written low byte first into `little` and high byte first into
    // `big`.
    QByteArray little = "\xFF\xFE";
    QByteArray big = "\xFE\xFF";
    for (const QChar unit : text) {
        little += char(unit.unicode() & 0xFF);
        little += char(unit.unicode() >> 8);
        big += char(unit.unicode() >> 8);
        big += char(unit.unicode() & 0xFF);
    }
    const Rows expected = {
        {"id", "name"}, {"1", "東京 🙂"}, {"2", "a\tb"}, {"\uFEFF3", "\uFEFF"}};
    for (const QByteArray& bytes : {little, big}) {
        // Odd piece sizes cut units between their two bytes; pieces of 2 keep each unit whole but
        // can fall between the two units of the emoji.
        for (const qsizetype piece : {1, 2, 3, 5, 7}) {
            CsvReader reader({}, 8);  // a short sample, so that the pieces are parsed one by one
            for (qsizetype at = 0; at < bytes.size(); at += piece) {
                reader.feed(QByteArrayView(bytes).sliced(at, std::min(piece, bytes.size() - at)));
            }
            const TableRead read = reader.finish();
            ASSERT_TRUE(read.table) << read.problem.toStdString();
            EXPECT_EQ(rowsOf(*read.table), expected) << "piece " << piece;
        }
    }
}

// Each input is read whole and in 4096-byte pieces, and the problem text must contain the phrase
// given. Inputs with NUL bytes are built with an explicit length so that the NUL is kept. A 7-byte
// line repeated kSampleBytes / 7 + 1 times always exceeds kSampleBytes, so the NUL in the last
// case lies beyond the sample.
TEST(CsvReaderTest, RefusesWhatIsNoTable) {
    const struct {
        const char* name;
        QByteArray bytes;
        const char* problem;
    } refused[] = {
        {"nothing at all", "", "It holds no values."},
        {"only line ends", "\r\n\n\n", "It holds no values."},
        {"a binary file", QByteArray("PK\x03\x04\0\0\x14\0", 8), "NUL bytes"},
        {"NUL bytes after the sample",
         QByteArray(CsvReader::kSampleBytes + 10, 'a') + QByteArray(1, '\0'), "NUL bytes"},
        {"NUL bytes inside quotes", QByteArray("\"a\0b\"\n", 6), "NUL bytes"},
        {"NUL bytes in tabrix's own form after the sample",
         QByteArray("\"a,b,\"\n").repeated(CsvReader::kSampleBytes / 7 + 1) +
             QByteArray("\"x\0,\"\n", 6),
         "NUL bytes"},
    };
    for (const auto& r : refused) {
        for (const qsizetype piece : {qsizetype{0}, qsizetype{4096}}) {
            const TableRead read = readInPieces(r.bytes, piece);
            EXPECT_FALSE(read.table) << r.name;
            EXPECT_TRUE(read.problem.contains(QLatin1String(r.problem)))
                << r.name << ": " << read.problem.toStdString();
        }
    }
}

// The braces give cells, rows and columns, as the names of the cases show. Each input goes in one
// byte at a time. The ragged case holds only 5 values, but padding makes it 3 rows by 3 columns,
// and 9 cells break the limit of 8.
TEST(CsvReaderTest, StopsAtTheFirstBrokenLimitAndNamesIt) {
    const struct {
        const char* name;
        QByteArray bytes;
        TableLimits limits;
        const char* problem;
    } cases[] = {
        {"rows", "a\nb\nc\nd\n", {100, 3, 100}, "at most 2 records"},
        {"columns", "a,b,c,d\n", {100, 100, 3}, "at most 2 fields"},
        {"cells of a ragged table", "a\nb\nc,d,e\n", {8, 100, 100}, "at most 8 cells"},
    };
    for (const auto& c : cases) {
        const TableRead read = readInPieces(c.bytes, 1, c.limits);
        EXPECT_FALSE(read.table) << c.name;
        EXPECT_TRUE(read.problem.contains(QLatin1String(c.problem)))
            << c.name << ": " << read.problem.toStdString();
    }
    // Exactly at the limits is fine.
    EXPECT_TRUE(readInPieces("a,b\nc,d\n", 0, {4, 2, 2}).table);
}

// The callback receives the fields of the first record, with the quoted comma kept inside "v, 1",
// and returns indexes 3 and 1. The table keeps those columns in that order, and the short line
// "b,2" gets an empty cell for its missing column 3.
TEST(CsvReaderTest, KeepsOnlyTheChosenColumnsInTheirOrder) {
    CsvReader reader;
    QStringList seen;
    reader.chooseColumns([&](const QStringList& first) {
        seen = first;
        return std::vector<int>{3, 1};
    });
    reader.feed("id,\"v, 1\",w,x\na,1,10,100\nb,2\n");
    const TableRead read = reader.finish();
    ASSERT_TRUE(read.table);
    EXPECT_EQ(seen, (QStringList{"id", "v, 1", "w", "x"}));
    EXPECT_EQ(rowsOf(*read.table), (Rows{{"x", "v, 1"}, {"100", "1"}, {"", "2"}}));
}

// 300000 numbered lines under the header "h" give 300001 rows, and the last one holds "299999".
TEST(CsvReaderTest, ReadsADeviceToItsEndAndNamesTheFileSizeAtALimit) {
    QByteArray bytes = "h\n";
    for (int i = 0; i < 300000; ++i) {
        bytes += QByteArray::number(i) + '\n';
    }
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    ProgressReport progress;
    const TableRead whole = readCsv(buffer, {}, progress);
    ASSERT_TRUE(whole.table);
    EXPECT_EQ(whole.table->rows(), 300001);
    EXPECT_EQ(whole.table->at(300000, 0), QStringLiteral("299999"));

    // The buffer is rewound so the same bytes are read again under small limits. It holds
    // 1,988,892 bytes, about 1.9 times 1024 × 1024, and that size is what the problem text names.
    buffer.seek(0);
    const TableRead limited = readCsv(buffer, {1000, 1000, 1000}, progress);
    EXPECT_FALSE(limited.table);
    EXPECT_TRUE(limited.problem.contains(QLatin1String("(1.9 MB)")))
        << limited.problem.toStdString();
}

}  // namespace
}  // namespace vorn
