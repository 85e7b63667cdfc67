// The first complete cycle a user goes through, driven on the real windows: a new matrix typed
// into the console, saved as a native file, and loaded back through the input source window.
#include <gtest/gtest.h>

#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "console/ui/console_window.h"
#include "intake/ui/input_source_window.h"
#include "output/ui/save_window.h"
#include "qt/grid_view.h"
#include "start/ui/start_screen.h"
#include "support/app_fixture.h"

namespace vorn {
namespace {

class SaveLoadFlowTest : public testing::TabrixAppTest {
protected:
    // Types text into the console grid the way a user does, then Enter.
    void typeLine(const QString& text) {
        GridView* view = app_->consoleWindow()->CCost;
        QTest::keyClicks(view, text);
        QTest::keyClick(view, Qt::Key_Return);
    }
};

TEST_F(SaveLoadFlowTest, NewMatrixTypedSavedAndLoadedBack) {
    app_->showStartScreen();
    app_->startScreen()->cmdImmediate->click();
    QApplication::processEvents();
    ASSERT_NE(app_->consoleWindow(), nullptr);
    FlexGrid& grid = app_->loadConsole().CCost;
    ASSERT_EQ(grid.rows(), 25);
    ASSERT_EQ(grid.cols(), 10);

    // Column 1: the field name in row 0, then two values; Enter moves down one row each time.
    grid.setCurrentCell(0, 1);
    typeLine("Cost");
    typeLine("1.5");
    typeLine("2");
    EXPECT_EQ(grid.textAt(0, 1), "Cost");
    EXPECT_EQ(grid.textAt(1, 1), "1.5");
    EXPECT_EQ(grid.textAt(2, 1), "2");

    const QString path = drive_.root() + "/matrix.txt";
    services_->answerMsgBox(kYes);  // "Press Yes to accept and store data,"
    services_->answerSaveFile(path);
    app_->consoleWindow()->findChild<QPushButton*>("cmdContinue")->click();
    QApplication::processEvents();
    ASSERT_NE(app_->saveWindow(), nullptr);
    app_->saveWindow()->optQvText->click();
    QApplication::processEvents();

    QByteArray expected = "24\r\n9\r\n";
    for (int r = 1; r <= 24; ++r) {
        expected += "\"\"\r\n";
    }
    expected += "\"Cost\"\r\n";
    for (int c = 2; c <= 9; ++c) {
        expected += "\"\"\r\n";
    }
    for (int r = 1; r <= 24; ++r) {
        for (int c = 1; c <= 9; ++c) {
            expected += c == 1 && r == 1   ? "\"1.5\"\r\n"
                        : c == 1 && r == 2 ? "\"2\"\r\n"
                                           : "\"\"\r\n";
        }
    }
    EXPECT_EQ(testing::readBytes(path), expected);
    EXPECT_EQ(app_->saveWindow(), nullptr);

    // Back through the input source window.
    app_->consoleWindow()->cmdHome->click();
    QApplication::processEvents();
    ASSERT_NE(app_->inputSourceWindow(), nullptr);
    services_->answerOpenFile(path);
    app_->inputSourceWindow()->optFileSelect->click();
    QApplication::processEvents();
    ASSERT_NE(app_->consoleWindow(), nullptr);
    FlexGrid& loaded = app_->loadConsole().CCost;
    EXPECT_EQ(loaded.rows(), 25);
    EXPECT_EQ(loaded.cols(), 10);
    EXPECT_EQ(loaded.textAt(0, 1), "Cost");
    EXPECT_EQ(loaded.textAt(1, 1), "1.5");
    EXPECT_EQ(loaded.textAt(2, 1), "2");
    EXPECT_EQ(loaded.row(), 1);
    EXPECT_EQ(loaded.col(), 1);
    EXPECT_TRUE(services_->callsOf("msgBox").size() == 1u);  // only the confirmation
}

// Cancel in the open dialog of "Tabrix Database" is no failure: no message, and the input
// source window stays with its options ready for another choice.
TEST_F(SaveLoadFlowTest, CancelInTheOpenDialogKeepsTheInputSourceQuietly) {
    app_->showInputSource();
    InputSourceWindow* source = app_->inputSourceWindow();
    ASSERT_NE(source, nullptr);
    services_->answerOpenFile(std::nullopt);

    source->optFileSelect->click();
    QApplication::processEvents();

    EXPECT_EQ(services_->callsOf("openFile").size(), 1u);
    EXPECT_TRUE(services_->callsOf("msgBox").empty());
    ASSERT_EQ(app_->inputSourceWindow(), source);
    EXPECT_TRUE(source->isVisible());
    EXPECT_FALSE(source->optFileSelect->isChecked());
    EXPECT_EQ(app_->consoleWindow(), nullptr);
}

}  // namespace
}  // namespace vorn
