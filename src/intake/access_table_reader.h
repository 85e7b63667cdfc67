#pragma once

#include <cstdint>
#include <vector>

#include "intake/access_library.h"
#include "intake/access_reader.h"
#include "workspace/progress_report.h"

namespace vorn {

// Reads the records of `table`, whose definition and columns the library has read, from the
// data pages `pages` in their order. Each page must be a data page of this table and each row
// whole before the library takes it apart; each value must lie inside its row and be what its
// column can hold; long values must be exactly as long as they say. `uniqueKeys` lists, for
// each index that takes no key twice, the places of its key columns in the table's column list:
// a key met twice is damage. So is a count of records other than the one the definition
// states. Damaged, TooLarge (beyond maxCells cells as the console shows them) or Ok with `out`
// filled.
AccessStatus readAccessRecords(const AccessFile& file, MdbTableDef& table,
                               const std::vector<std::uint32_t>& pages,
                               const std::vector<std::vector<int>>& uniqueKeys, long long maxCells,
                               ProgressReport& progress, AccessTable& out);

}  // namespace vorn
