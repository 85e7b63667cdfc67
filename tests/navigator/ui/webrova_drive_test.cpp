// At start webrova makes its drive the user's alone and says plainly when it cannot use it.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QFile>
#include <QTemporaryDir>

#include "navigator/ui/webrova_app.h"
#include "support/scripted_services.h"
#include "support/temp_drive.h"
#include "workspace/private_drive.h"

namespace vorn {
namespace {

using testing::ScriptedServices;
using testing::TempDrive;

// The raw pointer is taken before the app takes ownership of the services, and stays valid for as
// long as app lives.
struct Started {
    ScriptedServices* services = nullptr;
    std::unique_ptr<WebrovaApp> app;
};

// start() is where the app checks its drive, tightening permissions or reporting a problem, so
// each test looks only after it returns.
Started startOn(const QString& root) {
    auto services = std::make_unique<ScriptedServices>();
    Started started{services.get(), nullptr};
    started.app = std::make_unique<WebrovaApp>(root, std::move(services));
    started.app->start();
    return started;
}

TEST(WebrovaDriveTest, ADriveOpenToOthersIsTightenedAtStart) {
    const TempDrive drive(TempDrive::Contents::Installed);
    const QString thoughts = drive.drive().resolve(QStringLiteral("c:\\vorn\\thoughts"));
    testing::writeBytes(thoughts + QStringLiteral("/01-02-2025 9 5 7.txt"), "a note");
    // Widens the root to 0755 and the note to 0644, so start must change both.
    ASSERT_EQ(::chmod(QFile::encodeName(drive.root()).constData(), 0755), 0);
    ASSERT_EQ(::chmod(QFile::encodeName(thoughts + "/01-02-2025 9 5 7.txt").constData(), 0644), 0);

    const Started started = startOn(drive.root());

    struct stat info {};
    ASSERT_EQ(::stat(QFile::encodeName(drive.root()).constData(), &info), 0);
    // Masking with 0777 compares only the permission bits, not the file-type bits of st_mode.
    EXPECT_EQ(info.st_mode & 0777, kPrivateFolderMode);
    ASSERT_EQ(::stat(QFile::encodeName(thoughts + "/01-02-2025 9 5 7.txt").constData(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, kPrivateFileMode);
    EXPECT_TRUE(started.services->callsOf("msgBox").empty());
}

TEST(WebrovaDriveTest, ADriveThatCannotBeCreatedIsReportedAtStart) {
    QTemporaryDir dir;
    // A plain file sits where a folder must go, so the root beneath it cannot be created.
    testing::writeBytes(dir.filePath(QStringLiteral("file")), "in the way");
    const QString root = dir.filePath(QStringLiteral("file/drive"));

    const Started started = startOn(root);

    const auto messages = started.services->callsOf("msgBox");
    ASSERT_EQ(messages.size(), 1u);
    // The expected text is built by the same driveProblemMessage from the app's name, the drive
    // and the reason.
    EXPECT_EQ(messages[0].text, driveProblemMessage(QStringLiteral("Webrova"), Drive(root),
                                                    QStringLiteral("The folder does not exist "
                                                                   "and could not be created.")));
    EXPECT_EQ(messages[0].title, "Webrova");
    EXPECT_EQ(messages[0].icon, Icon::Critical);
}

}  // namespace
}  // namespace vorn
