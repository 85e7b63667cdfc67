// The critical-value tables of the correlation and ANOVA windows: two counts, then labels and
// values item by item, read into grids of the windows' sizes in both reading modes.
#include "scratch_drive.h"
#include "tools/numeric/critical_table.h"
#include "workspace/flex_grid.h"
#include "workspace/sequential_files.h"

namespace {

void load(const QString& path, int rows, int cols, bool leadingNumbers) {
    vorn::SequentialFiles files;
    vorn::FlexGrid grid(rows, cols);
    try {
        vorn::loadCriticalTable(files, path, grid, leadingNumbers);
    } catch (const vorn::FileError&) {
    } catch (const vorn::GridError&) {
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QString path = vorn::fuzz::scratch().put("\\VORN\\Test\\Text\\Table.txt", data, size);
    load(path, 40, 3, false);
    load(path, 23, 11, true);
    return 0;
}
