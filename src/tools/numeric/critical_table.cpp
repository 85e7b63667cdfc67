/*
 * Reads a critical-value table from a sequential file into a grid. The two counts come first, then
 * the row labels, the column labels and the values in that order. The file is closed on every
 * exit, including when a read or a grid write throws.
 */
#include "tools/numeric/critical_table.h"

#include <cmath>
#include <limits>

#include "workspace/flex_grid.h"
#include "workspace/number_text.h"
#include "workspace/sequential_files.h"

namespace vorn {

namespace {

constexpr int kTableFile = 1;

int count(const QString& item) {
    const std::optional<double> value = readNumber(item);
    // Compared as doubles before any conversion: a huge or NaN count must be refused, not cast.
    if (!value || !(*value >= 0) || *value > std::numeric_limits<int>::max() ||
        *value != std::floor(*value)) {
        throw GridError("a table count is not a whole number");
    }
    return static_cast<int>(*value);
}

}  // namespace

void loadCriticalTable(SequentialFiles& files, const QString& localPath, FlexGrid& grid,
                       bool leadingNumbers) {
    files.openInput(kTableFile, localPath);
    // The destructor closes file 1 even when a count or setTextAt throws partway through the
    // table.
    struct Closer {
        SequentialFiles& files;
        ~Closer() { files.close(kTableFile); }
    } closer{files};
    const auto item = [&] {
        const QString text = files.inputItem(kTableFile);
        return leadingNumbers ? plainNumberText(readLeadingNumber(text)) : text;
    };
    // Rows are read before columns, and both counts are read raw, never through the leading-number
    // rule of item().
    const int rows = count(files.inputItem(kTableFile));
    const int cols = count(files.inputItem(kTableFile));
    for (int r = 1; r <= rows; ++r) {
        grid.setTextAt(r, 0, item());
    }
    for (int c = 1; c <= cols; ++c) {
        grid.setTextAt(0, c, item());
    }
    for (int r = 1; r <= rows; ++r) {
        for (int c = 1; c <= cols; ++c) {
            grid.setTextAt(r, c, item());
        }
    }
}

}  // namespace vorn
