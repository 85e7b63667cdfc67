/*
 * Runs the tables and convert commands on installed and fixture database files, checking printed
 * output, files written and exit statuses: 0 on success; 1 when a file is damaged, lacks a table
 * or cannot be written; and 2 on misuse. The native file that convert writes is read back with
 * readNativeMatrix to check its counts and cells.
 */
#include "support/cli_run.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <QTextStream>
#include <optional>

#include "intake/access_fixtures.h"
#include "intake/native_format.h"
#include "support/temp_drive.h"
#include "workspace/sequential_files.h"

namespace vorn {
namespace {

using testing::accessFixture;
using testing::installedNwind;
using testing::readBytes;

using testing::CliRun;

CliRun run(const QStringList& arguments) {
    return testing::runCli(arguments);
}

TEST(FileCommandsTest, ListsTables) {
    const CliRun nwind = run({"tables", installedNwind()});
    EXPECT_EQ(nwind.status, 0);
    EXPECT_EQ(nwind.out, "Customers\nOrders\n");
    // A damaged input fails with status 1 and a message naming the file.
    const CliRun damaged = run({"tables", accessFixture("truncated.mdb")});
    EXPECT_EQ(damaged.status, 1);
    EXPECT_TRUE(damaged.err.contains("truncated.mdb is damaged")) << damaged.err.toStdString();
}

TEST(FileCommandsTest, ConvertsOrdersToANativeFile) {
    const QTemporaryDir dir;
    const QString target = dir.filePath("orders.txt");
    // Given no table name, convert reads Orders, as the no-orders failure below shows, and the
    // .txt target is then read back as a native file.
    const CliRun converted = run({"convert", installedNwind(), target});
    ASSERT_EQ(converted.status, 0) << converted.err.toStdString();
    EXPECT_TRUE(converted.out.contains("830 records of 14 fields"));

    SequentialFiles files;
    std::optional<NativeMatrix> matrix = readNativeMatrix(files, target);
    ASSERT_TRUE(matrix);
    EXPECT_EQ(matrix->records, 830);
    EXPECT_EQ(matrix->fields, 14);
    // Field 1 is OrderID, and record 830, the last, holds 830 there.
    EXPECT_EQ(matrix->fieldId(1), "OrderID");
    EXPECT_EQ(matrix->cell(830, 1), "830");
}

TEST(FileCommandsTest, ConvertsAnyTableToDelimitedText) {
    const QTemporaryDir dir;
    const QString target = dir.filePath("products.CSV");
    // A ":Products" suffix picks the table, and the upper-case .CSV extension still yields
    // delimited text with CRLF line ends.
    const CliRun converted = run({"convert", accessFixture("no-orders.mdb") + ":Products", target});
    ASSERT_EQ(converted.status, 0) << converted.err.toStdString();
    EXPECT_EQ(readBytes(target),
              ",ProductID,ProductName,UnitPrice,UnitsInStock,Discontinued\r\n"
              ",1,Cobalt Tea Tin,12.50,40,False\r\n"
              ",2,Harlowmere Oat Biscuits,3.75,0,True\r\n"
              ",3,Juniper Lamp Oil,21.00,15,False\r\n");
    // Quotes, commas and line breaks inside values are quoted.
    const QString edge = dir.filePath("edge.csv");
    ASSERT_EQ(run({"convert", accessFixture("orders-edge.mdb"), edge}).status, 0);
    EXPECT_TRUE(readBytes(edge).contains(",\"Ardent \"\"Prime\"\" Supply, Ltd.\","));
}

TEST(FileCommandsTest, FailuresAreToldAndMisuseShowsTheUsage) {
    const QTemporaryDir dir;
    const CliRun noOrders = run({"convert", accessFixture("no-orders.mdb"), dir.filePath("x.csv")});
    EXPECT_EQ(noOrders.status, 1);
    EXPECT_TRUE(noOrders.err.contains("has no table \"Orders\""));
    // A failed convert must leave no target file behind.
    EXPECT_FALSE(QFile::exists(dir.filePath("x.csv")));
    const CliRun unwritable = run({"convert", installedNwind(), dir.filePath("no/such/dir/x.txt")});
    EXPECT_EQ(unwritable.status, 1);
    EXPECT_TRUE(unwritable.err.contains("could not be written"));
    // Each misuse exits 2 with the usage: no command, tables without a file, convert without a
    // target, and an unknown command.
    for (const QStringList& arguments :
         {QStringList{}, QStringList{"tables"}, QStringList{"convert", "a.mdb"},
          QStringList{"export", "a.mdb", "b"}}) {
        const CliRun misused = run(arguments);
        EXPECT_EQ(misused.status, 2);
        EXPECT_TRUE(misused.err.contains("\nusage: tabrix-cli")) << misused.err.toStdString();
    }
}

}  // namespace
}  // namespace vorn
