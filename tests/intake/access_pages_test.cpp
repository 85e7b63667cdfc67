// The structure checks the Access reader makes on pages, rows and table definitions before the
// mdbtools library acts on them.
#include "intake/access_pages.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>

#include "access_fixtures.h"
#include "intake/access_definition.h"
#include "support/temp_drive.h"

namespace vorn {
namespace {

constexpr int kPage = 4096;
const AccessPageLayout kJet4;

void putHalf(QByteArray& bytes, qsizetype at, int value) {
    bytes[at] = static_cast<char>(value & 0xFF);
    bytes[at + 1] = static_cast<char>(value >> 8 & 0xFF);
}

void putWord(QByteArray& bytes, qsizetype at, std::uint32_t value) {
    for (int i = 0; i < 4; ++i) {
        bytes[at + i] = static_cast<char>(value >> (8 * i) & 0xFF);
    }
}

// A data page of the table defined on page 31 with rows at 4000..4096 (row 0), a deleted row
// 3900..4000 and 3800..3900.
QByteArray dataPage() {
    QByteArray page(kPage, '\0');
    page[0] = 0x01;
    page[1] = 0x01;
    putWord(page, 4, 31);
    putHalf(page, 12, 3);
    putHalf(page, 14, 4000);
    putHalf(page, 16, 3900 | 0x4000);
    putHalf(page, 18, 3800);
    return page;
}

TEST(AccessPagesTest, ASoundDataPageListsItsRows) {
    const auto rows = accessPageRows(dataPage(), kJet4, 31);
    ASSERT_TRUE(rows.has_value());
    ASSERT_EQ(rows->size(), 3u);
    EXPECT_EQ((*rows)[0].start, 4000);
    EXPECT_EQ((*rows)[0].end, 4096);
    EXPECT_FALSE((*rows)[0].deleted);
    EXPECT_TRUE((*rows)[1].deleted);
    EXPECT_EQ((*rows)[2].start, 3800);
    EXPECT_EQ((*rows)[2].end, 3900);

    QByteArray longValues = dataPage();
    putWord(longValues, 4, kAccessLongValueOwner);
    EXPECT_TRUE(accessPageRows(longValues, kJet4, kAccessLongValueOwner).has_value());
}

TEST(AccessPagesTest, APageThatDoesNotHoldTogetherListsNoRows) {
    struct Case {
        const char* name;
        std::function<void(QByteArray&)> damage;
    };
    const Case cases[] = {
        {"a table definition page", [](QByteArray& p) { p[0] = 0x02; }},
        {"a page of another table", [](QByteArray& p) { putWord(p, 4, 24); }},
        {"a page of long values", [](QByteArray& p) { putWord(p, 4, kAccessLongValueOwner); }},
        {"a row table beyond the page", [](QByteArray& p) { putHalf(p, 12, 2042); }},
        {"more rows than starts", [](QByteArray& p) { putHalf(p, 12, 4); }},
        {"a row inside the row table", [](QByteArray& p) { putHalf(p, 18, 19); }},
        {"a row beyond the page", [](QByteArray& p) { putHalf(p, 14, 4097); }},
        {"a row above the one before", [](QByteArray& p) { putHalf(p, 18, 3950); }},
        {"a live row without bytes", [](QByteArray& p) { putHalf(p, 18, 3900); }},
        {"a page cut short", [](QByteArray& p) { p.chop(1); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QByteArray page = dataPage();
        c.damage(page);
        EXPECT_FALSE(accessPageRows(page, kJet4, 31).has_value());
    }
    // A deleted row may keep no bytes at all.
    QByteArray page = dataPage();
    putHalf(page, 16, 4000 | 0x4000);
    EXPECT_TRUE(accessPageRows(page, kJet4, 31).has_value());
}

// A Jet 4 row of three columns, two of them variable: the column count, 4 bytes of the fixed
// column, "ab" and "cde", the end of data (9), the offsets 6 and 8 from the last backwards,
// the count of variable columns and one byte of null mask.
QByteArray jet4Row() {
    QByteArray row;
    row.append("\x03\x00", 2);
    row.append("\x01\x02\x03\x04", 4);
    row.append("abcde");
    row.append("\x0b\x00\x08\x00\x06\x00", 6);  // end 11, "cde" at 8, "ab" at 6
    row.append("\x02\x00", 2);
    row.append('\x07');
    return row;
}

TEST(AccessPagesTest, ARowIsWholeWhenItsOffsetsMeetItsOffsetTable) {
    EXPECT_TRUE(accessRowIsWhole(jet4Row(), kJet4, true));
    struct Case {
        const char* name;
        std::function<void(QByteArray&)> damage;
    };
    const Case cases[] = {
        {"the end of data moved", [](QByteArray& r) { r[11] = 10; }},
        {"offsets out of order", [](QByteArray& r) { r[13] = 5; }},
        {"more variable columns", [](QByteArray& r) { r[17] = 3; }},
        {"a variable column before the count", [](QByteArray& r) { r[15] = 1; }},
        {"a column count beyond the row", [](QByteArray& r) { putHalf(r, 0, 200); }},
        {"no room for the offsets", [](QByteArray& r) { r = r.right(4); }},
        {"a single byte", [](QByteArray& r) { r = r.left(1); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QByteArray row = jet4Row();
        c.damage(row);
        EXPECT_FALSE(accessRowIsWhole(row, kJet4, true));
    }
    // A table without variable columns stores no offsets at all.
    EXPECT_TRUE(accessRowIsWhole(QByteArray("\x01\x00\x2a\x01", 4), kJet4, false));
}

// The definition page of NWIND.MDB's Orders, page 31: a primary key on OrderID and an index on
// CustomerID, their trees on pages 33 and 34.
QByteArray ordersDefinition() {
    return testing::readBytes(testing::installedNwind()).mid(31 * kPage, kPage);
}

TEST(AccessPagesTest, ADefinitionNamesItsIndexesAndTheirKeys) {
    const auto indexes = accessIndexDefinitions(ordersDefinition(), kJet4);
    ASSERT_TRUE(indexes.has_value());
    ASSERT_EQ(indexes->size(), 2u);
    EXPECT_EQ((*indexes)[0].columns, std::vector<int>{0});
    EXPECT_EQ((*indexes)[0].rootPage, 33u);
    EXPECT_TRUE((*indexes)[0].unique);
    EXPECT_EQ((*indexes)[1].columns, std::vector<int>{1});
    EXPECT_EQ((*indexes)[1].rootPage, 34u);
    EXPECT_FALSE((*indexes)[1].unique);

    // MSysObjects: its primary key on Id and a unique index on ParentId and Name.
    const QByteArray catalog = testing::readBytes(testing::installedNwind()).mid(2 * kPage, kPage);
    const auto catalogIndexes = accessIndexDefinitions(catalog, kJet4);
    ASSERT_TRUE(catalogIndexes.has_value());
    ASSERT_EQ(catalogIndexes->size(), 2u);
    EXPECT_TRUE((*catalogIndexes)[0].unique);
    EXPECT_TRUE((*catalogIndexes)[1].unique);
}

TEST(AccessPagesTest, ADefinitionWhosePartsDoNotAddUpHasNoIndexes) {
    struct Case {
        const char* name;
        std::function<void(QByteArray&)> damage;
    };
    const Case cases[] = {
        {"one column more", [](QByteArray& d) { putHalf(d, 45, 15); }},
        {"one column less", [](QByteArray& d) { putHalf(d, 45, 13); }},
        {"one index more", [](QByteArray& d) { putWord(d, 47, 3); }},
        {"one real index more", [](QByteArray& d) { putWord(d, 51, 3); }},
        {"a longer stated length", [](QByteArray& d) { putWord(d, 8, 943); }},
        // The first name's length, after the counts, 2 real indexes' heads and 14 columns.
        {"a column name longer", [](QByteArray& d) { putHalf(d, 63 + 2 * 12 + 14 * 25, 16); }},
        // The primary key's entry (at 839) names its real index at 8.
        {"a primary key on a real index the table lacks",
         [](QByteArray& d) { putWord(d, 839 + 8, 5); }},
        {"counts beyond the page", [](QByteArray& d) { putWord(d, 51, 0x7FFFFFFF); }},
        {"a page cut short", [](QByteArray& d) { d.truncate(900); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QByteArray definition = ordersDefinition();
        c.damage(definition);
        EXPECT_FALSE(accessIndexDefinitions(definition, kJet4).has_value());
    }
}

}  // namespace
}  // namespace vorn
