// A user's drive is theirs alone: folders 0700, files 0600, whatever the umask, and one found
// more open is tightened; a drive that cannot take a file is found at start.
#include "workspace/private_drive.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>

#include "support/temp_drive.h"
#include "workspace/drive.h"
#include "workspace/sequential_files.h"

namespace vorn {
namespace {

using testing::writeBytes;

// Uses lstat, so a link is not followed. The file-type bits are masked off so the result compares
// directly with octal modes.
mode_t modeOf(const QString& path) {
    struct stat info {};
    EXPECT_EQ(::lstat(QFile::encodeName(path).constData(), &info), 0) << path.toStdString();
    return info.st_mode & 07777;
}

void setMode(const QString& path, mode_t mode) {
    // A failed ASSERT here returns only from this helper, and the calling test goes on.
    ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), mode), 0) << path.toStdString();
}

// Every folder and file below root (root included) with a mode other than the private one.
QStringList notPrivate(const QString& root) {
    QStringList open;
    if (modeOf(root) != kPrivateFolderMode) {
        open << root;
    }
    // Hidden entries are included and subfolders are walked.
    QDirIterator it(root, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        // Links are skipped, so a link's target, which may lie outside the drive, is not judged.
        if (QFileInfo(path).isSymLink()) {
            continue;
        }
        const mode_t mode = modeOf(path);
        const bool folder = QFileInfo(path).isDir();
        // A file passes with either the plain private mode or the program mode, because an
        // executable file in the drive is given the program mode instead.
        if (folder ? mode != kPrivateFolderMode
                   : mode != kPrivateFileMode && mode != kPrivateProgramMode) {
            // The mode is appended as four octal digits, so a failure lists each path with the
            // mode it had.
            open << QStringLiteral("%1 %2").arg(path).arg(mode, 4, 8, QLatin1Char('0'));
        }
    }
    return open;
}

// An umask that gives everyone read rights, as many desktops have, for one test.
class OpenUmask {
public:
    // umask returns the previous mask, which the destructor restores. With 022 set, group and
    // others get read rights by default, so any private mode seen must come from the code under
    // test.
    OpenUmask() : old_(::umask(022)) {}
    ~OpenUmask() { ::umask(old_); }

private:
    mode_t old_;
};

TEST(PrivateDriveTest, ASeededDriveIsTheUsersAlone) {
    const OpenUmask umask;
    QTemporaryDir home;
    const QString root = home.filePath(QStringLiteral("share/vorn/drive"));
    // Seeds a fresh drive from the installed tree under the open umask. The root and everything
    // below it must end up private, and the password file must exist.
    ASSERT_TRUE(Drive::seed(root, QStringLiteral(VORN_INSTALL_DRIVE)));
    EXPECT_EQ(notPrivate(root), QStringList());
    EXPECT_TRUE(QFile::exists(Drive(root).resolve(QStringLiteral("\\VORN\\Bolk82\\BOlk82.txt"))));
}

TEST(PrivateDriveTest, ADriveFoundMoreOpenIsTightened) {
    QTemporaryDir dir;
    const QString root = dir.filePath(QStringLiteral("drive"));
    // On a case-sensitive file system, VORN and vorn are two separate folders, and both must be
    // tightened.
    writeBytes(root + QStringLiteral("/VORN/Bolk82/BOlk82.txt"), "\"hash\"\r\n");
    writeBytes(root + QStringLiteral("/VORN/Print/passkey.pdf"), "%PDF");
    writeBytes(root + QStringLiteral("/vorn/tabrix.exe"), "#!/bin/sh\n");
    writeBytes(dir.filePath(QStringLiteral("elsewhere.txt")), "not the drive's");
    // A link inside the drive points at a file outside it with mode 0644. Tightening must leave
    // that file as it is.
    ASSERT_TRUE(QFile::link(dir.filePath(QStringLiteral("elsewhere.txt")),
                            root + QStringLiteral("/VORN/link.txt")));
    // The empty name stands for the root itself.
    for (const char* folder : {"", "/VORN", "/VORN/Bolk82", "/VORN/Print", "/vorn"}) {
        setMode(root + QLatin1String(folder), 0755);
    }
    setMode(root + QStringLiteral("/VORN/Print"), 0777);
    setMode(root + QStringLiteral("/VORN/Bolk82/BOlk82.txt"), 0644);
    setMode(root + QStringLiteral("/VORN/Print/passkey.pdf"), 0666);
    setMode(root + QStringLiteral("/vorn/tabrix.exe"), 0755);
    setMode(dir.filePath(QStringLiteral("elsewhere.txt")), 0644);

    EXPECT_EQ(tightenTree(root), QStringList());

    EXPECT_EQ(notPrivate(root), QStringList());
    // The shell script had 0755 and gets the program mode. The data file had 0644 and gets the
    // plain file mode.
    EXPECT_EQ(modeOf(root + QStringLiteral("/vorn/tabrix.exe")), kPrivateProgramMode);
    EXPECT_EQ(modeOf(root + QStringLiteral("/VORN/Bolk82/BOlk82.txt")), kPrivateFileMode);
    EXPECT_EQ(modeOf(dir.filePath(QStringLiteral("elsewhere.txt"))), 0644u)
        << "a link is not followed out of the drive";
}

TEST(PrivateDriveTest, FilesWrittenIntoTheDriveAreTheUsersAlone) {
    const OpenUmask umask;
    testing::TempDrive drive;
    SequentialFiles files;
    // Outputs below the drive root get the private file mode. Outputs elsewhere keep what the 022
    // umask gives, 0644.
    files.keepPrivateBelow(drive.root());
    ASSERT_TRUE(QDir().mkpath(drive.root() + QStringLiteral("/VORN")));
    const QString inside = drive.drive().resolve(QStringLiteral("\\VORN\\native.txt"));
    QTemporaryDir elsewhere;
    const QString outside = elsewhere.filePath(QStringLiteral("export.txt"));
    // Channel 1 is reused for both paths, and each output is closed before the next one opens.
    for (const QString& path : {inside, outside}) {
        files.openOutput(1, path);
        files.writeQuoted(1, QStringLiteral("x"));
        files.close(1);
    }
    EXPECT_EQ(modeOf(inside), kPrivateFileMode);
    EXPECT_EQ(modeOf(outside), 0644u) << "the user's own files keep the usual rights";

    const QString folder = drive.drive().resolve(QStringLiteral("\\VORN\\Thoughts\\2025"));
    // Creates two new levels, Thoughts and the folder below it, and both must be private, not only
    // the last.
    ASSERT_TRUE(makePrivateFolder(folder));
    EXPECT_EQ(modeOf(folder), kPrivateFolderMode);
    EXPECT_EQ(modeOf(QFileInfo(folder).absolutePath()), kPrivateFolderMode);
}

// Files may not grow beyond 0 bytes while one lives: writing fails as on a full disk.
class NoRoomForFiles {
public:
    // Only the soft limit drops to zero and the hard limit stays, so the destructor can raise it
    // back. SIGXFSZ is ignored because its default action would end the test process. With the
    // signal ignored, a write past the limit fails instead.
    NoRoomForFiles() {
        ::getrlimit(RLIMIT_FSIZE, &old_);
        oldSignal_ = ::signal(SIGXFSZ, SIG_IGN);
        rlimit none = old_;
        none.rlim_cur = 0;
        ::setrlimit(RLIMIT_FSIZE, &none);
    }
    ~NoRoomForFiles() {
        ::setrlimit(RLIMIT_FSIZE, &old_);
        ::signal(SIGXFSZ, oldSignal_);
    }

private:
    rlimit old_{};
    sighandler_t oldSignal_ = nullptr;
};

TEST(PrivateDriveTest, ADriveThatCannotBeUsedIsSaidSoAtStart) {
    // Each block builds its own drive and checks one outcome: nullopt for a usable drive,
    // otherwise the problem text.
    const QStringList needed{QStringLiteral("\\VORN\\Bolk82\\BOlk82.txt")};
    {
        SCOPED_TRACE("an installed drive");
        testing::TempDrive drive(testing::TempDrive::Contents::Installed);
        // The root is loosened first, so the test shows prepareDrive tightening it to the folder
        // mode and removing its hidden test file.
        setMode(drive.root(), 0755);
        EXPECT_EQ(prepareDrive(drive.drive(), needed), std::nullopt);
        EXPECT_EQ(modeOf(drive.root()), kPrivateFolderMode);
        EXPECT_EQ(QDir(drive.root()).entryList(QDir::Hidden | QDir::Files), QStringList())
            << "the test file is gone";
    }
    {
        SCOPED_TRACE("a folder that cannot be created");
        QTemporaryDir dir;
        // A plain file stands where a folder is needed, so file/drive cannot be created.
        writeBytes(dir.filePath(QStringLiteral("file")), "in the way");
        const Drive drive(dir.filePath(QStringLiteral("file/drive")));
        EXPECT_EQ(prepareDrive(drive, needed),
                  QStringLiteral("The folder does not exist and could not be created."));
    }
    {
        SCOPED_TRACE("the password file missing, as when the disk filled up while seeding");
        // A drive without Installed contents lacks the file listed in needed.
        testing::TempDrive drive;
        EXPECT_EQ(prepareDrive(drive.drive(), needed),
                  "A file the program needs is missing or cannot be read:\n" +
                      QDir::toNativeSeparators(drive.root() + "/VORN/Bolk82/BOlk82.txt"));
    }
    {
        SCOPED_TRACE("no room for a file");
        testing::TempDrive drive(testing::TempDrive::Contents::Installed);
        std::optional<QString> problem;
        {
            // The limit is lifted when this inner block ends, before the checks. A failing check
            // therefore cannot leave the process unable to write.
            const NoRoomForFiles full;
            problem = prepareDrive(drive.drive(), needed);
        }
        ASSERT_TRUE(problem.has_value());
        EXPECT_TRUE(problem->startsWith(QStringLiteral("A test file could not be written in it: ")))
            << problem->toStdString();
    }
}

TEST(PrivateDriveTest, TheMessageNamesTheFolderAndWhatToDo) {
    // A fixed path lets the whole message be compared. The message holds the program name, the
    // folder, the given problem, and advice that names the program twice.
    const Drive drive(QStringLiteral("/home/ann/.local/share/vorn/drive"));
    EXPECT_EQ(driveProblemMessage(QStringLiteral("Tabrix"), drive,
                                  QStringLiteral("A test file could not be written in it: No "
                                                 "space left on device.")),
              "Tabrix cannot use its drive folder:\n/home/ann/.local/share/vorn/drive\n\nA test "
              "file could not be written in it: No space left on device.\n\nPut this right (free "
              "some disk space, or start Tabrix with --drive and another folder), then start "
              "Tabrix again.");
}

}  // namespace
}  // namespace vorn
