#pragma once

#include <QByteArrayView>
#include <cstdint>
#include <optional>
#include <vector>

#include "intake/access_pages.h"

namespace vorn {

// One index of a table, as the table's definition stores it.
struct AccessIndexDefinition {
    // The numbers of its key columns (a column's number, not its place in the list).
    std::vector<int> columns;
    // The page its tree starts on; an index page of the same table.
    std::uint32_t rootPage = 0;
    // A primary key, or an index that takes no key twice.
    bool unique = false;
};

// The indexes a table definition holds. `definition` is the definition page followed by the
// bytes after the 8-byte head of each page it continues on, as Access chains them. The parts of
// a definition follow each other: counts, columns, column names, indexes, index names and, in
// Jet 4 and later, the long-value columns' page lists ending in FF FF, which ends the length the
// definition states. Nothing when a part lies beyond the bytes or the parts do not add up.
std::optional<std::vector<AccessIndexDefinition>> accessIndexDefinitions(
    QByteArrayView definition, const AccessPageLayout& layout);

}  // namespace vorn
