/*
 * Tests Drive, which maps Windows-style paths onto a local root folder by matching existing names
 * without regard to case. Drive also seeds a user's drive from an installed copy and picks its
 * root from the arguments or the environment. The resolve tests build real folders in a temporary
 * directory, because which spelling is returned depends on what exists on disk.
 */
#include "workspace/drive.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

#include "support/temp_drive.h"

namespace vorn {
namespace {

using testing::readBytes;
using testing::writeBytes;

TEST(DriveTest, WindowsPathsMapBelowTheRootWithoutRegardToCase) {
    QTemporaryDir dir;
    QDir(dir.path()).mkpath("VORN/Bolk82");
    writeBytes(dir.filePath("VORN/Bolk82/BOlk82.txt"), "x");
    QDir(dir.path()).mkpath("VORN/Text");
    const Drive drive(dir.path());
    const QString root = dir.path();
    struct Case {
        const char* windowsPath;
        QString local;
    };
    // The drive letter, whichever it is, is dropped, and both slash kinds separate names. Existing
    // names come back in their on-disk spelling ("bolk82.TXT" gives "BOlk82.txt"). A missing name
    // keeps the case it was written in. "." and ".." are folded, but ".." stops at the root. An
    // empty path gives the root itself.
    const Case cases[] = {
        {"\\VORN\\Bolk82\\BOlk82.txt", root + "/VORN/Bolk82/BOlk82.txt"},
        {"c:\\vorn\\Bolk82\\Bolk82.txt", root + "/VORN/Bolk82/BOlk82.txt"},
        {"C:\\VORN\\BOLK82\\bolk82.TXT", root + "/VORN/Bolk82/BOlk82.txt"},
        {"\\vorn\\text\\GetStart.txt", root + "/VORN/Text/GetStart.txt"},  // missing: as written
        {"c:/vorn/thoughts/", root + "/VORN/thoughts"},
        {"D:\\VORN", root + "/VORN"},
        {"\\..\\..\\etc\\passwd", root + "/etc/passwd"},  // never above the root
        {"\\VORN\\.\\Text\\..\\Bolk82", root + "/VORN/Bolk82"},
        {"", root},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.windowsPath);
        EXPECT_EQ(drive.resolve(QString::fromLatin1(c.windowsPath)), c.local);
    }
}

// Two files differ only in case here, so a case-blind match alone could return either; the exactly
// spelled one must be chosen.
TEST(DriveTest, ExactNameWinsOverACaseVariant) {
    QTemporaryDir dir;
    writeBytes(dir.filePath("Notes.txt"), "upper");
    writeBytes(dir.filePath("notes.txt"), "lower");
    const Drive drive(dir.path());
    EXPECT_EQ(drive.resolve("\\notes.txt"), dir.filePath("notes.txt"));
    EXPECT_EQ(drive.resolve("\\Notes.txt"), dir.filePath("Notes.txt"));
}

// The user already has the tree spelled "vorn/bolk82", so the installed "VORN/Bolk82" file is not
// copied over "mine". Info.txt goes into the user's existing "vorn" folder rather than into a new
// "VORN" tree.
TEST(DriveTest, SeedingCopiesOnlyWhatTheDriveLacks) {
    QTemporaryDir installed;
    writeBytes(installed.filePath("VORN/Bolk82/BOlk82.txt"), "factory");
    writeBytes(installed.filePath("VORN/Text/Info.txt"), "new text");
    QTemporaryDir user;
    writeBytes(user.filePath("vorn/bolk82/bolk82.txt"), "mine");
    ASSERT_TRUE(Drive::seed(user.path(), installed.path()));
    EXPECT_EQ(readBytes(user.filePath("vorn/bolk82/bolk82.txt")), "mine");
    EXPECT_FALSE(QFileInfo::exists(user.filePath("VORN")));  // no second tree beside the user's
    EXPECT_EQ(readBytes(user.filePath("vorn/Text/Info.txt")), "new text");
}

// Precedence, tried in order: "--drive PATH", then "--drive=PATH", then VORN_DRIVE, then
// XDG_DATA_HOME with "vorn/drive" appended. Each variable is unset again so it cannot leak into
// the later checks or tests.
TEST(DriveTest, RootChoiceFollowsArgumentsThenEnvironment) {
    EXPECT_EQ(Drive::chooseRoot({"tabrix", "--drive", "/tmp/d1"}), "/tmp/d1");
    EXPECT_EQ(Drive::chooseRoot({"tabrix", "--drive=/tmp/d2"}), "/tmp/d2");
    qputenv("VORN_DRIVE", "/tmp/d3");
    EXPECT_EQ(Drive::chooseRoot({"tabrix"}), "/tmp/d3");
    qunsetenv("VORN_DRIVE");
    qputenv("XDG_DATA_HOME", "/tmp/xdg");
    EXPECT_EQ(Drive::chooseRoot({"tabrix"}), "/tmp/xdg/vorn/drive");
    qunsetenv("XDG_DATA_HOME");
}

}  // namespace
}  // namespace vorn

namespace vorn {
namespace {

TEST(DriveTest, SeedingWorksFromARelativeInstalledPath) {
    QTemporaryDir installed;
    testing::writeBytes(installed.filePath("VORN/Text/A.txt"), "a");
    QTemporaryDir user;
    // The installed path is made relative to the current folder, so seed must resolve it against
    // that folder rather than against the user's root.
    const QString relative = QDir::current().relativeFilePath(installed.path());
    ASSERT_TRUE(Drive::seed(user.path(), relative));
    EXPECT_EQ(testing::readBytes(user.filePath("VORN/Text/A.txt")), "a");
}

}  // namespace
}  // namespace vorn
