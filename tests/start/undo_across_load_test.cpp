// A load replaces the matrix, and like every other edit it can be taken back: the matrix of a
// console closed by Home comes back with Ctrl+Z in the console of the loaded one.
#include <gtest/gtest.h>

#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "console/ui/console_window.h"
#include "intake/ui/input_source_window.h"
#include "qt/grid_view.h"
#include "start/ui/start_screen.h"
#include "support/app_fixture.h"

namespace vorn {
namespace {

class UndoAcrossLoadTest : public testing::TabrixAppTest {
protected:
    void press(const QKeySequence& keys) {
        QTest::keySequence(app_->consoleWindow()->CCost, keys);
        QApplication::processEvents();
    }
    FlexGrid& grid() { return app_->loadConsole().CCost; }
};

TEST_F(UndoAcrossLoadTest, CtrlZAfterALoadBringsBackTheMatrixHomeClosed) {
    const QString file = drive_.root() + "/two.txt";
    testing::writeBytes(file, "1\r\n1\r\n\"r1\"\r\n\"f1\"\r\n\"loaded\"\r\n");

    app_->showStartScreen();
    app_->startScreen()->cmdImmediate->click();
    QApplication::processEvents();
    grid().setCurrentCell(2, 3);
    QTest::keyClicks(app_->consoleWindow()->CCost, "typed before");
    QTest::keyClick(app_->consoleWindow()->CCost, Qt::Key_Return);
    ASSERT_EQ(grid().textAt(2, 3), "typed before");

    app_->consoleWindow()->cmdHome->click();
    QApplication::processEvents();
    services_->answerOpenFile(file);
    app_->inputSourceWindow()->optFileSelect->click();
    QApplication::processEvents();
    ASSERT_NE(app_->consoleWindow(), nullptr);
    ASSERT_EQ(grid().rows(), 2);
    ASSERT_EQ(grid().textAt(1, 1), "loaded");
    ASSERT_EQ(app_->workspace().InitRows, 2);
    ASSERT_FALSE(app_->workspace().NoInitialMatrix);

    press(QKeySequence::Undo);
    EXPECT_EQ(grid().rows(), 25);
    EXPECT_EQ(grid().cols(), 10);
    EXPECT_EQ(grid().textAt(2, 3), "typed before");
    EXPECT_TRUE(app_->workspace().NoInitialMatrix);  // as after "Create a New Database"

    press(QKeySequence::Undo);  // and the typing before it
    EXPECT_EQ(grid().textAt(2, 3), "");

    press(QKeySequence(Qt::CTRL | Qt::Key_Y));
    press(QKeySequence(Qt::CTRL | Qt::Key_Y));
    EXPECT_EQ(grid().rows(), 2);
    EXPECT_EQ(grid().textAt(1, 1), "loaded");
    EXPECT_EQ(app_->workspace().InitRows, 2);
}

}  // namespace
}  // namespace vorn
