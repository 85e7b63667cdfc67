/*
 * Checks the Access reader: readAccessTable and AccessDatabase open an .mdb or .accdb file, list
 * its user tables and turn a table into field names plus records of strings, reporting an
 * AccessStatus. The first tests compare fixture contents, refusal statuses, the cell limit and the
 * problem texts against known values. The later tests write byte-level damaged copies of fixtures
 * to a temporary file. The damage is either at labelled header offsets, at random bytes, or as
 * whole pages copied or swapped. Each read must then either refuse with no records or give records
 * exactly as wide as the field list. Every variant starts from an untouched copy of the source
 * bytes, and pages are treated as 4096 bytes.
 */
#include "intake/access_reader.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <cstring>
#include <functional>
#include <ostream>
#include <random>

#include "access_fixtures.h"
#include "support/printers.h"
#include "support/temp_drive.h"

// Readable failure messages for texts.
namespace vorn {

// Lets gtest print a status as its integer when a comparison fails; gtest finds it by
// argument-dependent lookup because it sits in namespace vorn.
static void PrintTo(AccessStatus status, std::ostream* os) {
    *os << "AccessStatus(" << static_cast<int>(status) << ")";
}

namespace {

using testing::accessFixture;
using testing::installedNwind;
using testing::readBytes;
using testing::writeBytes;

// The column order that the installed database and the empty fixture must report; the edge
// fixtures append Notes, Rush and Weight to it.
const QStringList kOrdersFields = {"OrderID",        "CustomerID",  "EmployeeID", "OrderDate",
                                   "RequiredDate",   "ShippedDate", "ShipVia",    "Freight",
                                   "ShipName",       "ShipAddress", "ShipCity",   "ShipRegion",
                                   "ShipPostalCode", "ShipCountry"};

// Gives -1 when the name is absent, so callers pass only names the table is known to have.
int column(const AccessTable& table, const char* name) {
    return static_cast<int>(table.fields.indexOf(QLatin1String(name)));
}

TEST(AccessReaderTest, ReadsNwindOrders) {
    AccessTable table;
    ASSERT_EQ(readAccessTable(installedNwind(), "Orders", table), AccessStatus::Ok);
    EXPECT_EQ(table.fields, kOrdersFields);
    ASSERT_EQ(table.records.size(), 830u);

    const int freight = column(table, "Freight");
    const int shipped = column(table, "ShippedDate");
    const int region = column(table, "ShipRegion");
    // Dates are expected as month-day-year with no time part, and money with exactly two decimals,
    // so dropping the point gives whole cents: "32.38" becomes 3238.
    const QRegularExpression date(QStringLiteral("^\\d\\d-\\d\\d-\\d{4}$"));
    const QRegularExpression money(QStringLiteral("^\\d+\\.\\d\\d$"));
    long long freightCents = 0;
    int emptyShipped = 0;
    int emptyRegion = 0;
    for (std::size_t i = 0; i < table.records.size(); ++i) {
        const QStringList& record = table.records[i];
        ASSERT_EQ(record.size(), 14);
        // OrderID runs 1 to 830 in record order, so records must come back in stored order with
        // none skipped or repeated.
        EXPECT_EQ(record[0], QString::number(i + 1));
        EXPECT_TRUE(date.match(record[column(table, "OrderDate")]).hasMatch()) << i;
        // Stops before summing, because toLongLong yields 0 for a malformed text and would hide it
        // in the total.
        ASSERT_TRUE(money.match(record[freight]).hasMatch()) << record[freight].toStdString();
        // The copy is needed because remove changes the string in place and the record is const.
        freightCents += QString(record[freight]).remove(QLatin1Char('.')).toLongLong();
        emptyShipped += record[shipped].isEmpty() ? 1 : 0;
        emptyRegion += record[region].isEmpty() ? 1 : 0;
    }
    EXPECT_EQ(freightCents, 4305974);  // 43059.74
    EXPECT_EQ(emptyShipped, 40);
    EXPECT_EQ(emptyRegion, 435);
    EXPECT_EQ(table.records[0][column(table, "OrderDate")], "07-05-2022");
    EXPECT_EQ(table.records[829][column(table, "OrderDate")], "04-20-2024");
    // A text holding a comma must come back as one cell, not split.
    EXPECT_EQ(table.records[2][column(table, "ShipAddress")], "215 Old Mill Road, Unit 21");
}

TEST(AccessReaderTest, ListsTheUserTables) {
    const AccessDatabase nwind(installedNwind());
    ASSERT_EQ(nwind.status(), AccessStatus::Ok);
    // Only the two user tables are listed; system tables of the file such as MSysRelationships
    // must not appear.
    EXPECT_EQ(nwind.tables(), (QStringList{"Customers", "Orders"}));

    AccessTable customers;
    // Asks for the lower-case name, so table lookup must ignore case.
    ASSERT_EQ(nwind.readTable("customers", customers), AccessStatus::Ok);
    EXPECT_EQ(customers.fields,
              (QStringList{"CustomerID", "CompanyName", "ContactName", "City", "Country"}));
    EXPECT_EQ(customers.records.size(), 91u);

    const AccessDatabase accdb(accessFixture("orders-2007.accdb"));
    ASSERT_EQ(accdb.status(), AccessStatus::Ok);
    EXPECT_EQ(accdb.tables(), QStringList{"Orders"});
}

// Every value of the edge fixture, as its README describes it.
std::vector<QStringList> edgeRecords() {
    QString memo = QStringLiteral("Packing instructions, line one.\r\n");
    // Each row has 17 cells: the 14 Orders columns, then Notes, Rush and Weight. Row 2 shows nulls
    // as empty strings. Row 3 holds non-Latin text, a negative amount and a tiny double. Row 4
    // holds dates before 1899 and a four-decimal amount.
    return {
        {"1", "ARDSU", "4", "03-14-2023 09:30:00", "04-11-2023", "03-20-2023 16:45:30", "2",
         "32.38", "Ardent \"Prime\" Supply, Ltd.", "12 Quillon Road, Suite 4", "Harlowmere",
         "North Reach", "AV-4021", "Arvenland", "Leave at dock 2.", "True", "0.1"},
        {"2", "", "", "05-02-2023", "", "", "", "", "Brindle Goods Inc", "", "", "", "", "", "",
         "False", ""},
        {"3", "HOLPA", "7", "06-30-2023 23:59:59", "07-28-2023", "07-03-2023 08:00:00", "3",
         "-15.75", QStringLiteral("H\u00f6fg\u00e4rtner S\u00fc\u00dfwaren & Caf\u00e9 \u6771"),
         QStringLiteral("K\u00f6nigsweg 7, T\u00fcr 3"), QStringLiteral("M\u00e4larbr\u00fcck"),
         QStringLiteral("S\u00fcdhang"), "8042", QStringLiteral("\u00d6sterlund"),
         QStringLiteral("Gutschrift: Kiste besch\u00e4digt (cr\u00e9dit, \u6771)"), "False",
         "1E-300"},
        {"4", "ZEPWH", "1", "07-18-1895", "08-15-1895", "07-25-1895", "1", "1234.5678",
         "Zephyrine Wholesale", "1 Archive Lane", "Tessvale", "", "AV-0001", "Arvenland", "<memo>",
         "True", "-2.5"},
    };
}

// Shared by the Jet 4 and Access 2007 tests, so both formats must yield identical text for every
// cell.
void expectEdgeTable(const AccessTable& table) {
    EXPECT_EQ(table.fields, kOrdersFields + QStringList({"Notes", "Rush", "Weight"}));
    const std::vector<QStringList> expected = edgeRecords();
    ASSERT_EQ(table.records.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        // Traces the 1-based record number, which equals the OrderID of the row.
        SCOPED_TRACE(i + 1);
        ASSERT_EQ(table.records[i].size(), expected[i].size());
        for (qsizetype j = 0; j < expected[i].size(); ++j) {
            // The marker stands for the 3000-character memo, which is checked on its own after the
            // loop.
            if (expected[i][j] == "<memo>") {
                continue;
            }
            EXPECT_EQ(table.records[i][j], expected[i][j]) << table.fields[j].toStdString();
        }
    }
    const QString memo = table.records[3][column(table, "Notes")];
    // The exact length and both ends show the long value was joined whole across its pages, with
    // its CRLF kept.
    EXPECT_EQ(memo.size(), 3000);
    EXPECT_TRUE(memo.startsWith("Packing instructions, line one.\r\n"));
    EXPECT_TRUE(memo.endsWith("[END OF MEMO]"));
}

TEST(AccessReaderTest, ReadsEveryEdgeValueOfJet4) {
    AccessTable table;
    ASSERT_EQ(readAccessTable(accessFixture("orders-edge.mdb"), "Orders", table), AccessStatus::Ok);
    expectEdgeTable(table);
}

TEST(AccessReaderTest, ReadsEveryEdgeValueOfAccess2007) {
    AccessTable table;
    ASSERT_EQ(readAccessTable(accessFixture("orders-2007.accdb"), "Orders", table),
              AccessStatus::Ok);
    expectEdgeTable(table);
}

TEST(AccessReaderTest, AnEmptyTableHasItsFieldsAndNoRecords) {
    AccessTable table;
    ASSERT_EQ(readAccessTable(accessFixture("orders-empty.mdb"), "Orders", table),
              AccessStatus::Ok);
    // An empty table still reports its fields.
    EXPECT_EQ(table.fields, kOrdersFields);
    EXPECT_TRUE(table.records.empty());
}

TEST(AccessReaderTest, ATableOtherThanOrders) {
    const AccessDatabase database(accessFixture("no-orders.mdb"));
    ASSERT_EQ(database.status(), AccessStatus::Ok);
    EXPECT_EQ(database.tables(), QStringList{"Products"});
    AccessTable table;
    // A missing table is refused without spoiling the open database; the next read of another
    // table on the same object succeeds.
    EXPECT_EQ(database.readTable("Orders", table), AccessStatus::MissingTable);
    ASSERT_EQ(database.readTable("Products", table), AccessStatus::Ok);
    // Booleans read as True or False, and amounts keep two decimals.
    const std::vector<QStringList> expected = {
        {"1", "Cobalt Tea Tin", "12.50", "40", "False"},
        {"2", "Harlowmere Oat Biscuits", "3.75", "0", "True"},
        {"3", "Juniper Lamp Oil", "21.00", "15", "False"},
    };
    EXPECT_EQ(table.records, expected);
}

TEST(AccessReaderTest, RefusesWhatIsNoReadableDatabase) {
    const QTemporaryDir dir;
    const QString folder = dir.filePath("folder.mdb");
    // A folder named like a database must be refused as NotAccess, not reported as a missing file.
    QDir().mkpath(folder);
    const QString empty = dir.filePath("empty.mdb");
    writeBytes(empty, {});
    const QString text = dir.filePath("text.mdb");
    // Two pages' worth of 'x' bytes: the right size for whole pages but not a database.
    writeBytes(text, QByteArray(8192, 'x'));
    QByteArray nwind = readBytes(installedNwind());
    const QString oddSize = dir.filePath("odd.mdb");
    // Dropping 100 bytes leaves a size that is not a multiple of the page size; that file reads as
    // Damaged, not NotAccess.
    writeBytes(oddSize, nwind.left(nwind.size() - 100));
    QByteArray version = nwind;
    // Overwriting the byte at 0x14 gives the unknown-version case, which must read as NotAccess
    // rather than Damaged.
    version[0x14] = 9;
    const QString unknownVersion = dir.filePath("version.mdb");
    writeBytes(unknownVersion, version);
    struct Case {
        const char* name;
        QString path;
        AccessStatus status;
    };
    const Case cases[] = {
        {"missing", dir.filePath("missing.mdb"), AccessStatus::MissingFile},
        {"a folder", folder, AccessStatus::NotAccess},
        {"an empty file", empty, AccessStatus::NotAccess},
        {"a text file", text, AccessStatus::NotAccess},
        {"the fixtures' README", accessFixture("README.md"), AccessStatus::NotAccess},
        {"an unknown version", unknownVersion, AccessStatus::NotAccess},
        {"not whole pages", oddSize, AccessStatus::Damaged},
        {"truncated.mdb", accessFixture("truncated.mdb"), AccessStatus::Damaged},
    };
    // A failed open must leave no table list, and readTable must repeat the open status and leave
    // the fields empty.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const AccessDatabase database(c.path);
        EXPECT_EQ(database.status(), c.status);
        EXPECT_TRUE(database.tables().isEmpty());
        AccessTable table;
        EXPECT_EQ(database.readTable("Orders", table), c.status);
        EXPECT_TRUE(table.fields.isEmpty());
    }
}

TEST(AccessReaderTest, ATableBeyondTheCellLimitIsTooLarge) {
    const AccessDatabase database(installedNwind());
    AccessTable table;
    // 831 rows of 15 cells with the heading row and column.
    EXPECT_EQ(database.readTable("Orders", table, 831 * 15), AccessStatus::Ok);
    // One cell below the exact count already refuses, so the limit counts every cell inclusively.
    // The same object also reads again after a refusal.
    EXPECT_EQ(database.readTable("Orders", table, 831 * 15 - 1), AccessStatus::TooLarge);
    EXPECT_EQ(database.readTable("Orders", table, 10), AccessStatus::TooLarge);
}

TEST(AccessReaderTest, ProblemTextsNameTheFileAndTheTable) {
    const QString path = QStringLiteral("/drive/VORN/Test/NWIND.MDB");
    // On Windows the path is shown with backslashes, so each text must hold the native form.
    const QString shown = QDir::toNativeSeparators(path);
    for (AccessStatus status :
         {AccessStatus::MissingFile, AccessStatus::Unreadable, AccessStatus::NotAccess,
          AccessStatus::Damaged, AccessStatus::MissingTable, AccessStatus::TooLarge}) {
        EXPECT_TRUE(accessProblemText(status, path, "Orders").contains(shown));
    }
    EXPECT_EQ(accessProblemText(AccessStatus::MissingTable, path, "Orders"),
              "The Access database " + shown + " has no table \"Orders\".");
    // Ok has no problem, so its text is empty.
    EXPECT_TRUE(accessProblemText(AccessStatus::Ok, path, "Orders").isEmpty());
}

// ---- Damaged files: every read ends, in a refusal or in a table of whole records ---------

constexpr int kPage = 4096;

struct Variant {
    std::string name;
    QByteArray bytes;
    // Only the four header overrides of the Orders definition page set this; the test counts
    // exactly four per source.
    bool mustRefuse = false;  // damage to the definition of Orders itself
};

// The page holding the definition of Orders: a table definition naming its last column.
qsizetype ordersDefinitionPage(const QByteArray& file) {
    // Scans from page 2 for a page whose first byte is 0x02 (the byte the damage code treats as a
    // table definition) and whose bytes contain the name in UTF-16. It returns -1 when no page
    // matches.
    const QString name = QStringLiteral("ShipPostalCode");
    const QByteArray utf16(reinterpret_cast<const char*>(name.utf16()), name.size() * 2);
    for (qsizetype p = 2; p < file.size() / kPage; ++p) {
        if (file[p * kPage] == 0x02 && file.mid(p * kPage, kPage).contains(utf16)) {
            return p;
        }
    }
    return -1;
}

// Copies four raw bytes with no bounds check, so at + 4 must lie inside the array; putInt32 and
// putInt16 follow the same rule when writing.
std::uint32_t int32At(const QByteArray& bytes, qsizetype at) {
    std::uint32_t value = 0;
    std::memcpy(&value, bytes.constData() + at, 4);
    return value;
}

void putInt32(QByteArray& bytes, qsizetype at, std::uint32_t value) {
    std::memcpy(bytes.data() + at, &value, 4);
}

void putInt16(QByteArray& bytes, qsizetype at, std::uint16_t value) {
    std::memcpy(bytes.data() + at, &value, 2);
}

// Reads the variant's Orders; a read that does not refuse must hold whole records.
void expectRefusedOrWhole(const QString& path, std::size_t* refused = nullptr) {
    AccessTable table;
    const AccessStatus status = readAccessTable(path, "Orders", table);
    if (status != AccessStatus::Ok) {
        EXPECT_TRUE(status == AccessStatus::Damaged || status == AccessStatus::NotAccess ||
                    status == AccessStatus::MissingTable || status == AccessStatus::TooLarge)
            << static_cast<int>(status);
        EXPECT_TRUE(table.records.empty());
        if (refused != nullptr) {
            ++*refused;
        }
        return;
    }
    for (const QStringList& record : table.records) {
        ASSERT_EQ(record.size(), table.fields.size());
    }
}

std::vector<Variant> structuralDamage(const QByteArray& original) {
    std::vector<Variant> variants;
    const qsizetype pages = original.size() / kPage;
    const qsizetype orders = ordersDefinitionPage(original);
    // Truncations to whole pages, kept only when shorter than the source.
    for (qsizetype cut : {3, 5, 10, 20, 25, 30, 32, 36}) {
        if (cut < pages) {
            variants.push_back(
                {"cut to " + std::to_string(cut) + " pages", original.left(cut * kPage)});
        }
    }
    for (qsizetype p = 2; p < pages; ++p) {
        const qsizetype at = p * kPage;
        const std::string page = " of page " + std::to_string(p);
        // The four overrides below are flagged mustRefuse only on Orders' own definition page;
        // other tables' definitions may be damaged without Orders noticing.
        if (original[at] == 0x02) {  // a table definition
            const std::size_t first = variants.size();
            QByteArray b = original;
            putInt16(b, at + 45, 0xFFFF);
            variants.push_back({"column count" + page, b});
            b = original;
            putInt32(b, at + 51, 0x7FFFFFFF);
            variants.push_back({"index count" + page, b});
            b = original;
            putInt32(b, at + 55, 0xFFFFFF00);  // usage map on a page beyond the file
            variants.push_back({"usage map far away" + page, b});
            b = original;
            putInt32(b, at + 16, 0x7FFFFFFF);  // more records than the file holds
            variants.push_back({"record count" + page, b});
            for (std::size_t i = first; i < variants.size(); ++i) {
                variants[i].mustRefuse = p == orders;
            }
            // The free-space map read as the usage map: it may well name the same pages.
            b = original;
            // Copies the word at offset 59 into offset 55 and is never flagged, because both may
            // name the same pages and the read may rightly succeed.
            putInt32(b, at + 55, int32At(b, at + 59));
            variants.push_back({"usage map swapped" + page, b});
        }
        if (original[at] == 0x01) {  // a data page, long values (LVAL) included
            // The row count is the little-endian 16-bit word at offsets 12 and 13. The row offsets
            // follow from offset 14, two bytes each, masked to their low 13 bits. At most the
            // first four rows are damaged.
            const int rows = static_cast<unsigned char>(original[at + 12]) |
                             static_cast<unsigned char>(original[at + 13]) << 8;
            for (int r = 0; r < rows && r < 4; ++r) {
                const int start = (static_cast<unsigned char>(original[at + 14 + 2 * r]) |
                                   static_cast<unsigned char>(original[at + 15 + 2 * r]) << 8) &
                                  0x1FFF;
                // Skips a row whose four-byte write would run past the page.
                if (start + 4 > kPage) {
                    continue;
                }
                QByteArray b = original;
                // A long-value chain's link to itself, or the row's first word wherever it is.
                putInt32(b, at + start, static_cast<std::uint32_t>(p << 8 | r));
                variants.push_back({"row " + std::to_string(r) + " links to itself" + page, b});
                b = original;
                // 0x0FFF is 4095, an offset at the very end of the page.
                putInt16(b, at + 14 + 2 * r, 0x0FFF);
                variants.push_back({"row " + std::to_string(r) + " offset" + page, b});
            }
            QByteArray b = original;
            putInt16(b, at + 12, 0xFFFF);
            variants.push_back({"row count" + page, b});
        }
    }
    return variants;
}

TEST(AccessReaderTest, StructuralDamageEndsInARefusalOrWholeRecords) {
    const QTemporaryDir dir;
    const QString path = dir.filePath("damaged.mdb");
    for (const QString& source :
         {installedNwind(), accessFixture("orders-edge.mdb"), accessFixture("orders-2007.accdb")}) {
        const QByteArray original = readBytes(source);
        // Greater than 2 also rules out -1, so the Orders definition was found before any variant
        // is built.
        ASSERT_GT(ordersDefinitionPage(original), 2);
        const std::vector<Variant> variants = structuralDamage(original);
        std::size_t mustRefuse = 0;
        for (const Variant& variant : variants) {
            SCOPED_TRACE(source.toStdString() + ": " + variant.name);
            // Every variant overwrites the same temporary file before it is read.
            writeBytes(path, variant.bytes);
            std::size_t refused = 0;
            expectRefusedOrWhole(path, &refused);
            // Damage to bytes Orders does not use may go unnoticed; to its definition, never.
            if (variant.mustRefuse) {
                EXPECT_EQ(refused, 1u);
                ++mustRefuse;
            }
        }
        // Four overrides per definition page, and only Orders' page flagged, give exactly four per
        // source.
        EXPECT_EQ(mustRefuse, 4u);
    }
}

TEST(AccessReaderTest, ATableCutShortIsDamaged) {
    const QTemporaryDir dir;
    const QString path = dir.filePath("cut.mdb");
    const QByteArray nwind = readBytes(installedNwind());
    // The last pages hold Orders' records: without them the table cannot be read whole.
    writeBytes(path, nwind.left(nwind.size() - 4 * kPage));
    AccessTable table;
    EXPECT_EQ(readAccessTable(path, "Orders", table), AccessStatus::Damaged);
}

TEST(AccessReaderTest, RandomDamageNeverHangsOrCrashes) {
    const QTemporaryDir dir;
    const QString path = dir.filePath("fuzzed.mdb");
    // A fixed seed makes each run damage the same bytes.
    std::mt19937 random(20240611);
    for (const char* name : {"orders-edge.mdb", "orders-2007.accdb"}) {
        const QByteArray original = readBytes(accessFixture(name));
        // The pages that matter: table definitions and data, long values included.
        std::vector<qsizetype> pages;
        for (qsizetype p = 2; p < original.size() / kPage; ++p) {
            if (original[p * kPage] == 0x01 || original[p * kPage] == 0x02) {
                pages.push_back(p);
            }
        }
        ASSERT_FALSE(pages.empty());
        // 300 rounds per fixture, each with 1 to 12 changes. The test passes as long as every read
        // returns, either refusing or giving whole records.
        for (int round = 0; round < 300; ++round) {
            QByteArray bytes = original;
            const int changes = 1 + static_cast<int>(random() % 12);
            for (int i = 0; i < changes; ++i) {
                const qsizetype page = pages[random() % pages.size()];
                // Half of the writes land in the first 128 bytes of a page, where the headers sit.
                // The others land anywhere up to offset 4091, so a four-byte write stays inside
                // the page.
                const qsizetype at =
                    page * kPage +
                    static_cast<qsizetype>(random() % 2 ? random() % 128 : random() % (kPage - 4));
                switch (random() % 4) {
                    case 0:
                        bytes[at] = static_cast<char>(random());
                        break;
                    case 1:
                        bytes[at] = static_cast<char>(0xFF);
                        break;
                    case 2:
                        putInt32(bytes, at, static_cast<std::uint32_t>(random()));
                        break;
                    default:
                        bytes[at] = 0;
                        break;
                }
            }
            SCOPED_TRACE(std::string(name) + " round " + std::to_string(round));
            writeBytes(path, bytes);
            expectRefusedOrWhole(path);
        }
    }
}

// ---- Damage that reads like a sound file to the library ---------------------------------

QByteArray pageOf(const QByteArray& file, qsizetype page) {
    // Returns a copy, so changing the result leaves the file untouched.
    return file.mid(page * kPage, kPage);
}

// The page's type and the definition page it belongs to ("LVAL" for long values).
std::string pageKind(const QByteArray& file, qsizetype page) {
    const QByteArray bytes = pageOf(file, page);
    // The owner is the word at offset 4. "2/0" is a page of type 2 with owner 0, and "1/31" is a
    // type-1 page owned by the definition on page 31.
    const std::uint32_t owner = int32At(bytes, 4);
    return std::to_string(bytes[0]) + "/" +
           (owner == 0x4C41564CU ? std::string("LVAL") : std::to_string(owner));
}

void copyPage(QByteArray& file, qsizetype from, qsizetype to) {
    // Replaces exactly one page with one page, so the file length never changes.
    file.replace(to * kPage, kPage, pageOf(file, from));
}

void swapPages(QByteArray& file, qsizetype first, qsizetype second) {
    // The first page is kept before it is overwritten; without the copy both pages would end up as
    // the second.
    const QByteArray kept = pageOf(file, first);
    copyPage(file, second, first);
    file.replace(second * kPage, kPage, kept);
}

// The start of row `row` of a data page.
qsizetype rowStart(const QByteArray& file, qsizetype page, int row) {
    // The low byte plus the high byte masked to five bits gives the same 13-bit offset as the mask
    // in structuralDamage, added to the page's start.
    return page * kPage +
           (static_cast<unsigned char>(file[page * kPage + 14 + 2 * row]) |
            (static_cast<unsigned char>(file[page * kPage + 15 + 2 * row]) & 0x1F) << 8);
}

// Each of these damaged files once read as a table of records without a word of warning but
// the library's on standard error (NWIND.MDB: Orders defined on page 31, its records on pages
// 35 to 84, MSysRelationships defined on page 5, the catalog's records on page 14;
// orders-edge.mdb: the 3000-character memo on the long-value pages 31 and 32).
TEST(AccessReaderTest, DamageThatOnceReadAsRecordsIsRefused) {
    const QByteArray nwind = readBytes(installedNwind());
    const QByteArray edge = readBytes(accessFixture("orders-edge.mdb"));
    // The layout in the comment above is confirmed first, so a different installed file fails here
    // instead of damaging the wrong pages.
    ASSERT_EQ(pageKind(nwind, 31), "2/0");
    ASSERT_EQ(pageKind(nwind, 35), "1/31");
    ASSERT_EQ(pageKind(nwind, 37), "1/31");
    ASSERT_EQ(pageKind(nwind, 43), "1/31");
    ASSERT_EQ(pageKind(nwind, 5), "2/0");
    ASSERT_EQ(pageKind(edge, 31), "1/LVAL");
    ASSERT_EQ(pageKind(edge, 32), "1/LVAL");
    struct Case {
        const char* name;
        const QByteArray& source;
        std::function<void(QByteArray&)> damage;
    };
    const Case cases[] = {
        {"a data page's row count raised", nwind,
         [](QByteArray& f) { putInt16(f, 35 * kPage + 12, 40); }},
        {"a data page copied over one of fewer rows", nwind,
         [](QByteArray& f) { copyPage(f, 35, 37); }},
        {"a data page copied over one of as many rows", nwind,
         [](QByteArray& f) { copyPage(f, 35, 43); }},
        {"the definition swapped with a system table's", nwind,
         [](QByteArray& f) { swapPages(f, 31, 5); }},
        {"the catalog naming Customers' definition for Orders", nwind,
         [](QByteArray& f) {
             // Catalog row 19 on page 14 holds 31, the page of Orders' definition, two bytes into
             // the row. ASSERT_EQ returns only from the lambda, and its failure is still recorded.
             const qsizetype id = rowStart(f, 14, 19) + 2;
             ASSERT_EQ(int32At(f, id), 31u);
             putInt32(f, id, 24);
         }},
        {"the stored record count lowered", nwind,
         [](QByteArray& f) { putInt32(f, 31 * kPage + 16, 829); }},
        {"a catalog record the library cannot take apart", nwind,
         [](QByteArray& f) { putInt16(f, rowStart(f, 14, 3), 0xFFFF); }},
        {"the memo's first page zeroed", edge,
         [](QByteArray& f) { f.replace(31 * kPage, kPage, QByteArray(kPage, '\0')); }},
        {"the memo's last page zeroed", edge,
         [](QByteArray& f) { f.replace(32 * kPage, kPage, QByteArray(kPage, '\0')); }},
        {"the memo's first page copied over its last", edge,
         [](QByteArray& f) { copyPage(f, 31, 32); }},
        {"a NUL character in a text", edge,
         [](QByteArray& f) {
             const QString cafe = QStringLiteral("Caf");
             const qsizetype at = f.indexOf(
                 QByteArray(reinterpret_cast<const char*>(cafe.utf16()), cafe.size() * 2));
             ASSERT_GT(at, 0);
             // "Caf" in UTF-16 is C,0,a,0,f,0; zeroing offset 2 turns the 'a' into U+0000.
             f[at + 2] = '\0';
         }},
    };
    const QTemporaryDir dir;
    const QString path = dir.filePath("damaged.mdb");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QByteArray bytes = c.source;
        c.damage(bytes);
        writeBytes(path, bytes);
        AccessTable table;
        // Every case must be Damaged and leave no records, though the library alone would have
        // read them.
        EXPECT_EQ(readAccessTable(path, "Orders", table), AccessStatus::Damaged);
        EXPECT_TRUE(table.records.empty());
    }
}

// The library's warnings are the reader's to weigh: nothing reaches standard error.
TEST(AccessReaderTest, TheLibrarysWarningsAreNotPrinted) {
    QByteArray bytes = readBytes(installedNwind());
    // Both the catalog damage and the raised row count are applied. The read must still refuse as
    // Damaged while writing nothing to descriptor 2.
    putInt16(bytes, rowStart(bytes, 14, 3), 0xFFFF);
    putInt16(bytes, 35 * kPage + 12, 40);
    const QTemporaryDir dir;
    const QString path = dir.filePath("damaged.mdb");
    writeBytes(path, bytes);
    ::testing::internal::CaptureStderr();
    AccessTable table;
    const AccessStatus status = readAccessTable(path, "Orders", table);
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
    EXPECT_EQ(status, AccessStatus::Damaged);
}

}  // namespace
}  // namespace vorn
