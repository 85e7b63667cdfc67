#pragma once

#include <vector>

#include "workspace/progress_report.h"

namespace vorn {

class FlexGrid;

// One sweep of CompactMatrix over the columns or over the rows. The sweep walks positions
// 0, 1, 2 ... and deletes a null line where it stands; the line that moves into that place is
// not looked at in the same sweep. Of two adjacent null lines only the first goes, and the
// second waits for the next run.
struct CompactionSweep {
    std::vector<int> removed;  // indices, before the sweep, of the lines that go (ascending)
    int refused = 0;           // null lines the grid would not give up (its last line)
    int lastNullAt = -1;       // position, when it was found, of the last null line; -1 if none

    bool foundNull() const { return lastNullAt >= 0; }
};

// The columns sweep first, then the rows. A line is null when all its cells are empty, its
// identifier included.
struct CompactionPlan {
    CompactionSweep columns;
    CompactionSweep rows;

    bool removesAnything() const { return !columns.removed.empty() || !rows.removed.empty(); }
};

// Works out what the deletions one by one would do, in one look at every cell. Removing null
// columns leaves every row's verdict unchanged, so both sweeps are planned on the grid as it is.
CompactionPlan planCompaction(const FlexGrid& grid);

// Removes the planned lines, moving every remaining text at most once. Colours stay with the
// positions, as they do when lines are deleted one at a time.
// The rows looked at, once for the records and once for the fields, are the steps of the progress.
void applyCompaction(FlexGrid& grid, const CompactionPlan& plan, ProgressReport progress = {});

}  // namespace vorn
