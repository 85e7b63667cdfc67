// Reading critical-value tables: the installed layout, and damaged files that must end in the
// errors the windows turn into their input-error message.
#include <gtest/gtest.h>

#include "support/temp_drive.h"
#include "tools/numeric/critical_table.h"
#include "workspace/flex_grid.h"
#include "workspace/sequential_files.h"

namespace vorn {
namespace {

const QString kTable = QStringLiteral("\\VORN\\Test\\Text\\Table.txt");

TEST(CriticalTable, LabelsAndValuesLandWhereTheCountsPlaceThem) {
    testing::TempDrive disk;
    disk.write(kTable, "2,2\n1,2\n.05,.01\n.997,1.000\n.950,.990\n");
    SequentialFiles files;
    FlexGrid grid(4, 3);
    loadCriticalTable(files, disk.drive().resolve(kTable), grid, false);
    EXPECT_EQ(grid.textAt(1, 0), "1");
    EXPECT_EQ(grid.textAt(2, 0), "2");
    EXPECT_EQ(grid.textAt(0, 1), ".05");
    EXPECT_EQ(grid.textAt(0, 2), ".01");
    EXPECT_EQ(grid.textAt(1, 2), "1.000");
    EXPECT_EQ(grid.textAt(2, 1), ".950");
    // The file is closed again whatever happened, so the next load may use the same number.
    EXPECT_NO_THROW(loadCriticalTable(files, disk.drive().resolve(kTable), grid, false));
}

TEST(CriticalTable, DamagedFilesAreRefusedWithTheirError) {
    struct Case {
        const char* bytes;
        bool fileError;  // otherwise a grid error
    };
    const Case cases[] = {
        {"", true},                           // nothing at all
        {"2,2\n1,2\n.05\n", true},            // ends before its values
        {"x,2\n", false},                     // a count that is not a number
        {"-1,2\n", false},                    // a negative count
        {"1.5,2\n", false},                   // a count that is not whole
        {"1e300,2\n", false},                 // far beyond any int: refused, never converted
        {"2,1e10\n", false},                  // just beyond an int
        {"NaN,1\n", false},                   // not a number by any reading
        {"9,9\n1,2,3,4,5,6,7,8,9\n", false},  // more rows than the grid holds
    };
    for (const Case& c : cases) {
        testing::TempDrive disk;
        disk.write(kTable, c.bytes);
        SequentialFiles files;
        FlexGrid grid(4, 3);
        const QString path = disk.drive().resolve(kTable);
        if (c.fileError) {
            EXPECT_THROW(loadCriticalTable(files, path, grid, true), FileError) << c.bytes;
        } else {
            EXPECT_THROW(loadCriticalTable(files, path, grid, true), GridError) << c.bytes;
        }
    }
}

}  // namespace
}  // namespace vorn
