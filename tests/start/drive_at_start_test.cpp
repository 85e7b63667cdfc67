// At start tabrix makes its drive the user's alone and says plainly when the drive cannot be
// used, before any login.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QTimer>

#include "start/password_lock.h"
#include "start/ui/login_window.h"
#include "support/app_fixture.h"
#include "workspace/private_drive.h"

namespace vorn {
namespace {

// Keeps the permission bits together with setuid, setgid and sticky, and drops the file-type bits;
// a failed stat is recorded as a test failure and gives 0 from the zeroed struct.
mode_t modeOf(const QString& path) {
    struct stat info {};
    EXPECT_EQ(::stat(QFile::encodeName(path).constData(), &info), 0) << path.toStdString();
    return info.st_mode & 07777;
}

using DriveAtStartTest = testing::TabrixAppTest;

TEST_F(DriveAtStartTest, ADriveFoundOpenToOthersIsTightenedBeforeTheLogin) {
    const QString passwordFile =
        drive_.drive().resolve(QString::fromLatin1(PasswordLock::kReadPath));
    // Opens the drive folder and its password file to group and others before start, as a drive
    // made by hand might be found.
    ASSERT_EQ(::chmod(QFile::encodeName(drive_.root()).constData(), 0755), 0);
    ASSERT_EQ(::chmod(QFile::encodeName(passwordFile).constData(), 0644), 0);
    bool loginShown = false;
    // The timer fires only once start runs the event loop of the login, so it sees the login as
    // shown and cancels it, which lets start return.
    QTimer::singleShot(0, app_.get(), [&] {
        loginShown = app_->loginWindow() != nullptr && app_->loginWindow()->isVisible();
        if (loginShown) {
            app_->loginWindow()->cmdCancel->click();
        }
    });

    EXPECT_FALSE(app_->start());

    EXPECT_TRUE(loginShown);
    // Both modes must already be the private ones by the time the login is cancelled, and
    // tightening them shows no message box.
    EXPECT_EQ(modeOf(drive_.root()), kPrivateFolderMode);
    EXPECT_EQ(modeOf(passwordFile), kPrivateFileMode);
    EXPECT_TRUE(services_->callsOf("msgBox").empty());
}

TEST_F(DriveAtStartTest, ADriveWithoutItsPasswordFileIsReportedInsteadOfALogin) {
    const QString passwordFile =
        drive_.drive().resolve(QString::fromLatin1(PasswordLock::kReadPath));
    // Without this file no password can ever be checked, so start must report the drive instead of
    // offering a login.
    ASSERT_TRUE(QFile::remove(passwordFile));
    // Should a login come up after all, it is given up so the test can tell.
    QTimer::singleShot(0, app_.get(), [&] {
        // The login window is looked up first, since in the expected path no login exists to
        // cancel.
        if (app_->loginWindow() != nullptr) {
            app_->loginWindow()->cmdCancel->click();
        }
    });

    EXPECT_FALSE(app_->start());

    // A null accessor means no login window was ever made during start.
    EXPECT_EQ(app_->loginWindow(), nullptr) << "no login that could never succeed";
    ASSERT_EQ(services_->callsOf("msgBox").size(), 1u);
    const auto message = services_->callsOf("msgBox")[0];
    // The message names the drive folder and the missing file in native separators, so the user
    // sees the same paths a file manager shows.
    EXPECT_EQ(message.text,
              "Tabrix cannot use its drive folder:\n" + QDir::toNativeSeparators(drive_.root()) +
                  "\n\nA file the program needs is missing or cannot be read:\n" +
                  QDir::toNativeSeparators(passwordFile) +
                  "\n\nPut this right (free some disk space, or start Tabrix with --drive and "
                  "another folder), then start Tabrix again.");
    EXPECT_EQ(message.title, "Tabrix");
    // The single message box must use the critical icon.
    EXPECT_EQ(message.icon, Icon::Critical);
}

}  // namespace
}  // namespace vorn
