/*
 * Checks raw Jet page bytes before rows are taken from them: the owner a data or index page names,
 * the row table of a data page, and the offset table at the end of a Jet 4 row. Each function
 * returns nothing or false instead of reading past the bytes it was handed.
 */
#include "intake/access_pages.h"

namespace vorn {

namespace {

// A row start's two high bits are flags; the rest is the offset in the page.
constexpr int kOffsetMask = 0x1FFF;
// 0x1FFF keeps 13 bits, so offsets reach 8191, enough for 4 KiB pages.
constexpr int kDeletedRow = 0x4000;

int int16At(QByteArrayView bytes, qsizetype at) {
    return static_cast<unsigned char>(bytes[at]) | static_cast<unsigned char>(bytes[at + 1]) << 8;
}

}  // namespace

// Two little-endian 16-bit halves at bytes 4 and 6; a page shorter than 8 bytes gives 0.
std::uint32_t accessPageOwner(QByteArrayView page) {
    if (page.size() < 8) {
        return 0;
    }
    return static_cast<std::uint32_t>(int16At(page, 4)) |
           static_cast<std::uint32_t>(int16At(page, 6)) << 16;
}

std::optional<std::vector<AccessRowPlace>> accessPageRows(QByteArrayView page,
                                                          const AccessPageLayout& layout,
                                                          std::uint32_t owner) {
    if (page.size() != layout.pageSize || static_cast<unsigned char>(page[0]) != kAccessDataPage ||
        accessPageOwner(page) != owner) {
        return std::nullopt;
    }
    const int count = int16At(page, layout.rowCountAt());
    // Jet 4 with 3 rows: row count at 12, entries at 14 to 19, so tableEnd is 20.
    const int tableEnd = layout.rowCountAt() + 2 + 2 * count;
    if (tableEnd > layout.pageSize) {
        return std::nullopt;
    }
    std::vector<AccessRowPlace> rows;
    rows.reserve(static_cast<std::size_t>(count));
    // Rows fill the page from its end, so each row ends where the one listed before it starts:
    // starts 4000 then 3900 give [4000, 4096) and [3900, 4000).
    int end = layout.pageSize;
    for (int i = 0; i < count; ++i) {
        const int entry = int16At(page, layout.rowCountAt() + 2 + 2 * i);
        const int start = entry & kOffsetMask;
        const bool deleted = (entry & kDeletedRow) != 0;
        if (start < tableEnd || start > end || (!deleted && start == end)) {
            return std::nullopt;
        }
        rows.push_back({start, end, deleted});
        end = start;
    }
    return rows;
}

bool accessRowIsWhole(QByteArrayView row, const AccessPageLayout& layout, bool variableColumns) {
    const qsizetype size = row.size();
    const int countSize = layout.jet3 ? 1 : 2;
    if (size < countSize) {
        return false;
    }
    // Jet 3 keeps the column count in one byte, Jet 4 in two.
    const int columns = layout.jet3 ? static_cast<unsigned char>(row[0]) : int16At(row, 0);
    const qsizetype maskSize = (columns + 7) / 8;
    if (countSize + maskSize > size) {
        return false;
    }
    if (layout.jet3 || !variableColumns) {
        return true;
    }
    // count, null mask, variable-column count and the data's end offset at the least
    const qsizetype tableStart = size - maskSize - 2;
    if (tableStart - 2 < countSize) {
        return false;
    }
    const int variables = int16At(row, tableStart);
    // variables + 1 offsets sit below the count: with 2 variables they take 31 to 36, and dataEnd
    // is 31.
    const qsizetype dataEnd = tableStart - 2 * (variables + 1);
    if (dataEnd < countSize) {
        return false;
    }
    int previous = countSize;
    // Offsets must not fall below the one before, starting from the end of the count; the last one
    // has to equal dataEnd.
    for (int i = 0; i <= variables; ++i) {
        const int offset = int16At(row, tableStart - 2 * (i + 1));
        if (offset < previous) {
            return false;
        }
        previous = offset;
    }
    return previous == dataEnd;
}

}  // namespace vorn
