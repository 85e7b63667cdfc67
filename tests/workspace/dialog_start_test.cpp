/*
 * Checks dialogStart, which turns a requested initial name and the user's last folder into the
 * folder a file dialog opens in and the file name it proposes.
 */
#include "workspace/dialog_start.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

namespace vorn {
namespace {

TEST(DialogStart, OpensInTheFolderTheRequestNamesElseWhereTheUserWasLast) {
    QTemporaryDir drive;
    ASSERT_TRUE(QDir(drive.path()).mkpath(QStringLiteral("VORN/Icons")));
    const QString icons = drive.filePath(QStringLiteral("VORN/Icons"));
    const QString last = drive.path();
    struct Case {
        QString initialName;
        QString lastFolder;
        QString folder;
        QString proposed;
    };
    // Read from the cases: an existing folder in the request wins. A bare pattern or a missing
    // folder falls back to lastFolder, or to the home folder when lastFolder is empty. A name
    // without wildcards, such as "mine.png", is proposed.
    const Case cases[] = {
        {icons + "/*.*", last, icons, ""},
        {icons + "/*.*", "", icons, ""},
        {icons + "/mine.png", last, icons, "mine.png"},
        {"*.txt", last, last, ""},
        {"*.txt", "", QDir::homePath(), ""},
        {drive.filePath("gone/*.*"), last, last, ""},
        {"matrix.txt", last, last, "matrix.txt"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.initialName.toStdString());
        const DialogStart start = dialogStart(c.initialName, c.lastFolder);
        EXPECT_EQ(start.folder, c.folder);
        EXPECT_EQ(start.proposedName, c.proposed);
    }
}

}  // namespace
}  // namespace vorn
