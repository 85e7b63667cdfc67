/*
 * Tests OptionFrame, which runs an action when one of its radio buttons is clicked. A staying
 * option runs once and then stays checked, while a command option runs on every click and then
 * returns to unchecked. The fixture puts three buttons in a laid-out container so keyboard tests
 * can reach them. It registers second with no action.
 */
#include "qt/option_frame.h"

#include <gtest/gtest.h>

#include <QRadioButton>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>

namespace vorn {
namespace {

// Three options sharing a frame: a staying one and two commands, counting their runs.
class OptionFrameTest : public ::testing::Test {
protected:
    OptionFrameTest() {
        // Adding the buttons to the layout reparents them to container, which deletes them, so the
        // raw pointers need no cleanup.
        auto* layout = new QVBoxLayout(&container);
        for (QRadioButton* option : {staying, first, second}) {
            layout->addWidget(option);
        }
        frame.addStaying(staying, [this] { ++stayingRuns; });
        frame.addCommand(first, [this] {
            ++firstRuns;
            // Records that the button is still checked while its action runs; it unchecks only
            // afterwards.
            checkedDuringAction = first->isChecked();
        });
        frame.addCommand(second);
    }

    QWidget container;
    QRadioButton* staying = new QRadioButton(QStringLiteral("Set"));
    QRadioButton* first = new QRadioButton(QStringLiteral("One"));
    QRadioButton* second = new QRadioButton(QStringLiteral("Two"));
    OptionFrame frame;
    int stayingRuns = 0;
    int firstRuns = 0;
    bool checkedDuringAction = false;
};

TEST_F(OptionFrameTest, CommandRunsOnEveryChoiceAndReturnsToUnselected) {
    for (int run = 1; run <= 3; ++run) {
        first->click();
        EXPECT_EQ(firstRuns, run);
        EXPECT_TRUE(checkedDuringAction);
        EXPECT_FALSE(first->isChecked());
    }
    second->click();
    EXPECT_FALSE(second->isChecked());
}

TEST_F(OptionFrameTest, StayingOptionRunsOnceUntilAnotherIsChosen) {
    staying->click();
    // A click on an already checked staying option does not run its action again.
    staying->click();
    EXPECT_EQ(stayingRuns, 1);
    EXPECT_TRUE(staying->isChecked());
    first->click();
    EXPECT_FALSE(staying->isChecked());
    staying->click();
    EXPECT_EQ(stayingRuns, 2);
    EXPECT_TRUE(staying->isChecked());
}

TEST_F(OptionFrameTest, ArrowKeysNeverChooseAnOption) {
    container.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&container));
    staying->click();
    for (QRadioButton* option : {staying, first, second}) {
        // Arrow keys sent to each button, checked or not, must neither run an action nor move the
        // checked state.
        for (const Qt::Key key : {Qt::Key_Down, Qt::Key_Up, Qt::Key_Right, Qt::Key_Left}) {
            QTest::keyClick(option, key);
        }
    }
    EXPECT_EQ(stayingRuns, 1);
    EXPECT_EQ(firstRuns, 0);
    EXPECT_TRUE(staying->isChecked());
}

TEST_F(OptionFrameTest, ResetUnselectsWithoutRunning) {
    staying->click();
    // unselectAll clears the checked state without running any action.
    frame.unselectAll();
    EXPECT_FALSE(staying->isChecked());
    EXPECT_EQ(stayingRuns, 1);
    EXPECT_EQ(firstRuns, 0);
}

}  // namespace
}  // namespace vorn
