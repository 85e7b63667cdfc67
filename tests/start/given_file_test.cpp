// A file opened from a file manager reaches tabrix as its command line's file: after the login
// it is loaded as the user would load it from the start screen, told apart by its content.
#include "start/given_file.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QTemporaryDir>

#include "console/ui/console_window.h"
#include "intake/ui/input_source_window.h"
#include "start/ui/start_screen.h"
#include "support/app_fixture.h"

namespace vorn {
namespace {

// Writes test files into the drive folder and opens them as the command line's file would after
// the login.
class GivenFileTest : public testing::TabrixAppTest {
protected:
    QString file(const char* name, const QByteArray& bytes) {
        const QString path = drive_.root() + QLatin1Char('/') + QLatin1String(name);
        testing::writeBytes(path, bytes);
        return path;
    }
    // The state right after the login.
    bool openAfterLogin(const QString& path) {
        // The start screen is shown first, as it is right after the login, so the test can check
        // it is gone once the file is opened.
        app_->showStartScreen();
        // Returns whether the file was loaded; the processEvents after it lets the windows show or
        // close before the checks.
        const bool opened = openGivenFile(app_->session(), path);
        QApplication::processEvents();
        return opened;
    }
    bool consoleShown() const {
        return app_->consoleWindow() != nullptr && app_->consoleWindow()->isVisible();
    }
};

TEST_F(GivenFileTest, NativeFileAndCsvOpenInTheConsole) {
    struct Case {
        const char* name;
        QByteArray bytes;
        const char* fieldId;
        const char* cell;
    };
    // The expected field name sits in row 0 and the expected cell in row 2 of column 1, e.g.
    // sales.csv must give "Sales" above "7".
    const Case cases[] = {
        // Named .txt like a text file, but a database by its content.
        {"matrix.txt",
         "2\r\n2\r\n\"10\"\r\n\"20\"\r\n\"Cost\"\r\n\"Price\"\r\n\"1.5\"\r\n"
         "\"3\"\r\n\"2\"\r\n\"4\"\r\n",
         "Cost", "2"},
        {"sales.csv", "Region,Sales\r\nNorth,12\r\nSouth,7\r\n", "Sales", "7"},
        {"no extension", "Region;Sales\nNorth;12\nSouth;7\n", "Sales", "7"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(openAfterLogin(file(c.name, c.bytes)));
        ASSERT_TRUE(consoleShown());
        const FlexGrid& grid = app_->loadConsole().CCost;
        EXPECT_EQ(grid.textAt(0, 1), c.fieldId);
        EXPECT_EQ(grid.textAt(2, 1), c.cell);
        // A loaded file takes the user past the start screen and the input source window, so
        // neither accessor holds a window.
        EXPECT_EQ(app_->startScreen(), nullptr);
        EXPECT_EQ(app_->inputSourceWindow(), nullptr);
        EXPECT_TRUE(services_->callsOf("msgBox").empty());
    }
}

TEST_F(GivenFileTest, AFileThatCannotBeReadIsToldAndTheInputSourceWindowStays) {
    struct Case {
        const char* name;
        bool create;
        QByteArray bytes;
        const char* message;
    };
    const Case cases[] = {
        // Counts that promise more cells than the file holds.
        {"short.txt", true, "3\r\n2\r\n\"10\"\r\n", "Input file not prepared for Tabrix"},
        {"missing.csv", false, "", " Input ASCII File Error"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        services_->clearCalls();
        // A case that is not created names a path with no file behind it.
        const QString path = c.create ? file(c.name, c.bytes) : drive_.root() + "/" + c.name;
        // A failed open shows exactly one message box; its text is compared from the start,
        // including a leading space where the expected text has one.
        EXPECT_FALSE(openAfterLogin(path));
        const auto boxes = services_->callsOf("msgBox");
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_TRUE(boxes[0].text.startsWith(QLatin1String(c.message)))
            << boxes[0].text.toStdString();
        EXPECT_FALSE(consoleShown());
        // After the failure the input source window is shown, so the user can choose another way
        // in.
        ASSERT_NE(app_->inputSourceWindow(), nullptr);
        EXPECT_TRUE(app_->inputSourceWindow()->isVisible());
    }
}

// Decides by content alone: two whole-number lines, even with spaces around them, make a database;
// text, a third number line, an eleven-digit count, an empty file and a missing file do not.
TEST(NativeDatabaseContent, TwoCountLinesMakeADatabaseWhateverTheName) {
    QTemporaryDir dir;
    struct Case {
        QByteArray bytes;
        bool native;
    };
    const Case cases[] = {
        {"2\r\n2\r\n\"10\"\r\n", true},
        {"0\r\n0\r\n", true},
        {" 12 \n3\n", true},
        {"Region,Sales\r\n", false},
        {"12\r\nNorth\r\n", false},
        {"12\r\n3\r\n4\r\n", false},  // a column of numbers from a spreadsheet
        {"12345678901\r\n2\r\n", false},
        {"", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bytes.toStdString());
        // One path is written over for each case, so every check reads only that case's bytes.
        const QString path = dir.filePath(QStringLiteral("f"));
        testing::writeBytes(path, c.bytes);
        EXPECT_EQ(looksLikeNativeDatabase(path), c.native);
    }
    EXPECT_FALSE(looksLikeNativeDatabase(dir.filePath(QStringLiteral("missing"))));
}

}  // namespace
}  // namespace vorn
