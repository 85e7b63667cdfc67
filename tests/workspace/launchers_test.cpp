#include "workspace/launchers.h"

#include <gtest/gtest.h>

#include <QFile>

#include "support/printers.h"
#include "support/temp_drive.h"

namespace vorn {
namespace {

using testing::TempDrive;

// A program that finds tabrix beside it writes the launcher only where there is none.
TEST(Launchers, MissingLauncherIsWrittenOnlyForAnInstalledProgram) {
    TempDrive drive;
    const QString launcher = tabrixLauncherPath(drive.drive());

    placeMissingLauncher(drive.drive(), drive.root() + QStringLiteral("/no-such-tabrix"));
    EXPECT_FALSE(QFile::exists(launcher));

    placeMissingLauncher(drive.drive(), QStringLiteral("/bin/echo"));
    ASSERT_TRUE(QFile::exists(launcher));
    EXPECT_TRUE(testing::readBytes(launcher).contains("/bin/echo"));
    EXPECT_EQ(programInDrive(drive.drive(), QStringLiteral("c:\\VORN\\Tabrix.exe")), launcher);

    // Whatever is there already stays, ours or the user's.
    placeMissingLauncher(drive.drive(), QStringLiteral("/bin/true"));
    EXPECT_FALSE(testing::readBytes(launcher).contains("/bin/true"));
    drive.write(QStringLiteral("\\VORN\\tabrix.exe"), "user's own\n");
    placeMissingLauncher(drive.drive(), QStringLiteral("/bin/echo"));
    EXPECT_EQ(drive.read(QStringLiteral("\\VORN\\tabrix.exe")), "user's own\n");
}

}  // namespace
}  // namespace vorn
