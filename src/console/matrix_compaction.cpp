#include "console/matrix_compaction.h"

#include <algorithm>

#include "workspace/flex_grid.h"

namespace vorn {

namespace {

// The grid refuses to lose its last line, or a line it shows as a heading. The console shows at
// most one heading line, so a refused deletion only ever meets a grid of one line, where the
// deletion had nothing to move before the refusal.
int fewestLines(int fixedCount) {
    return std::max(1, fixedCount);
}

CompactionSweep planSweep(const std::vector<bool>& null, int fewest) {
    CompactionSweep sweep;
    int lines = static_cast<int>(null.size());
    bool movedIntoPlace = false;
    for (int i = 0; i < static_cast<int>(null.size()); ++i) {
        if (movedIntoPlace) {
            movedIntoPlace = false;
            continue;
        }
        if (!null[static_cast<std::size_t>(i)]) {
            continue;
        }
        sweep.lastNullAt = i - static_cast<int>(sweep.removed.size());
        if (lines > fewest) {
            sweep.removed.push_back(i);
            --lines;
            movedIntoPlace = true;
        } else {
            ++sweep.refused;
        }
    }
    return sweep;
}

std::vector<bool> removalMask(const std::vector<int>& removed, int count) {
    std::vector<bool> mask(static_cast<std::size_t>(count), false);
    for (int i : removed) {
        mask[static_cast<std::size_t>(i)] = true;
    }
    return mask;
}

// Both passes count the grid's rows as it stood before them; the column pass comes second.
void removeColumns(FlexGrid& grid, const std::vector<int>& removed, ProgressReport& progress,
                   qint64 before) {
    if (removed.empty()) {
        return;
    }
    const std::vector<bool> gone = removalMask(removed, grid.cols());
    for (int r = 0; r < grid.rows(); ++r) {
        progress.reach(before + r);
        int to = 0;
        for (int c = 0; c < grid.cols(); ++c) {
            if (gone[static_cast<std::size_t>(c)]) {
                continue;
            }
            if (to != c) {
                grid.setTextAt(r, to, grid.textAt(r, c));
            }
            ++to;
        }
    }
    grid.setCols(grid.cols() - static_cast<int>(removed.size()));
}

void removeRows(FlexGrid& grid, const std::vector<int>& removed, ProgressReport& progress) {
    if (removed.empty()) {
        return;
    }
    const std::vector<bool> gone = removalMask(removed, grid.rows());
    int to = 0;
    for (int r = 0; r < grid.rows(); ++r) {
        progress.reach(r);
        if (gone[static_cast<std::size_t>(r)]) {
            continue;
        }
        if (to != r) {
            for (int c = 0; c < grid.cols(); ++c) {
                grid.setTextAt(to, c, grid.textAt(r, c));
            }
        }
        ++to;
    }
    grid.setRows(grid.rows() - static_cast<int>(removed.size()));
}

}  // namespace

CompactionPlan planCompaction(const FlexGrid& grid) {
    std::vector<bool> nullRows(static_cast<std::size_t>(grid.rows()), true);
    std::vector<bool> nullCols(static_cast<std::size_t>(grid.cols()), true);
    for (int r = 0; r < grid.rows(); ++r) {
        for (int c = 0; c < grid.cols(); ++c) {
            if (!grid.isTextEmptyAt(r, c)) {
                nullRows[static_cast<std::size_t>(r)] = false;
                nullCols[static_cast<std::size_t>(c)] = false;
            }
        }
    }
    CompactionPlan plan;
    plan.columns = planSweep(nullCols, fewestLines(grid.fixedCols()));
    plan.rows = planSweep(nullRows, fewestLines(grid.fixedRows()));
    return plan;
}

void applyCompaction(FlexGrid& grid, const CompactionPlan& plan, ProgressReport progress) {
    // What remains is the kept rows by the kept columns whatever the order; rows go first so
    // the column shift has fewer rows to move.
    const FlexGrid::BulkUpdate batch(grid);
    const int rows = grid.rows();
    const int keptRows = rows - static_cast<int>(plan.rows.removed.size());
    progress.start(static_cast<qint64>(rows) + keptRows);
    removeRows(grid, plan.rows.removed, progress);
    removeColumns(grid, plan.columns.removed, progress, rows);
    progress.finish();
}

}  // namespace vorn
