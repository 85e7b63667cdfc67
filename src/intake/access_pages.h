#pragma once

#include <QByteArrayView>
#include <cstdint>
#include <optional>
#include <vector>

namespace vorn {

// Where things lie on the pages of a Jet 3 (2 KiB pages) or Jet 4 / ACE (4 KiB pages) file.
struct AccessPageLayout {
    int pageSize = 4096;
    bool jet3 = false;

    // A data page: its type byte, free space, owner, then a row count and a table of row starts.
    int rowCountAt() const { return jet3 ? 8 : 12; }
    // A table definition page: the length of the whole definition, the table's record count,
    // the byte that tells a user table ('N') from a system table ('S'), the counts of variable
    // columns, of all columns, of indexes and of the real indexes that hold index trees.
    int definitionLengthAt() const { return 8; }
    int recordCountAt() const { return jet3 ? 12 : 16; }
    int tableKindAt() const { return jet3 ? 20 : 40; }
    int variableColumnCountAt() const { return jet3 ? 23 : 43; }
    int columnCountAt() const { return jet3 ? 25 : 45; }
    int indexCountAt() const { return jet3 ? 27 : 47; }
    int realIndexCountAt() const { return jet3 ? 31 : 51; }
};

constexpr unsigned char kAccessDataPage = 0x01;
constexpr unsigned char kAccessDefinitionPage = 0x02;
constexpr unsigned char kAccessIndexPage = 0x03;
constexpr unsigned char kAccessIndexLeafPage = 0x04;
constexpr unsigned char kAccessUsageMapPage = 0x05;
constexpr unsigned char kAccessUserTable = 'N';
constexpr unsigned char kAccessSystemTable = 'S';
// The owner a page of long values (memo texts, OLE objects) names instead of a table: "LVAL".
constexpr std::uint32_t kAccessLongValueOwner = 0x4C41564CU;

// The page that owns a data or index page: the table definition page it belongs to.
std::uint32_t accessPageOwner(QByteArrayView page);

// One row listed by a data page: its bytes [start, end) of the page, and whether the page marks
// it deleted (a deleted row keeps its place, often empty).
struct AccessRowPlace {
    int start = 0;
    int end = 0;
    bool deleted = false;
};

// The rows a data page lists, when it is a data page of `owner` (a table definition's page
// number, or kAccessLongValueOwner) and its row table holds together: the table itself and every
// row lie inside the page, each row starts at or below the one before it (rows fill a page from
// its end), and a row that is not deleted has bytes. Nothing otherwise.
std::optional<std::vector<AccessRowPlace>> accessPageRows(QByteArrayView page,
                                                          const AccessPageLayout& layout,
                                                          std::uint32_t owner);

// Whether a Jet 4 / ACE row of a table with variable-length columns is laid out whole: from its
// end backwards the null mask, the count of variable columns and their offsets in ascending
// order, the last offset marking where the data end, right before that offset table. A Jet 3
// row keeps its offsets in single bytes with a jump table; only its null mask is checked.
bool accessRowIsWhole(QByteArrayView row, const AccessPageLayout& layout, bool variableColumns);

}  // namespace vorn
