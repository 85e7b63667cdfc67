// Lists of commands choose an item however the user picks it: mouse, keyboard or a screen reader.
#include "qt/commands.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QListWidget>
#include <QTest>

#include "support/assistive_technology.h"

namespace vorn {
namespace {

class ItemChosenTest : public ::testing::Test {
protected:
    ItemChosenTest() {
        list_.addItems({"Sales", "Costs", "Région", "日本"});
        onItemChosen(&list_, [this](int row) { chosen_.push_back(row); });
        list_.show();
        list_.setFocus();
        QApplication::processEvents();
    }

    void click(int row) {
        QTest::mouseClick(list_.viewport(), Qt::LeftButton, {},
                          list_.visualItemRect(list_.item(row)).center());
    }

    // The screen reader's action on an item, as it reaches the program.
    void toggleByAssistiveTechnology(int row) {
        testing::doAccessibleAction(&list_, QAccessibleActionInterface::toggleAction(), row);
        QApplication::processEvents();
    }

    QListWidget list_;
    std::vector<int> chosen_;
};

TEST_F(ItemChosenTest, EachWayOfPickingChoosesOnce) {
    click(2);
    EXPECT_EQ(chosen_, std::vector<int>{2});
    click(2);  // again: the command runs again
    EXPECT_EQ(chosen_, (std::vector<int>{2, 2}));

    toggleByAssistiveTechnology(3);
    EXPECT_EQ(chosen_, (std::vector<int>{2, 2, 3}));
    EXPECT_EQ(list_.currentRow(), 3);

    // Arrows only move; Return chooses where they stopped.
    QTest::keyClick(&list_, Qt::Key_Up);
    QTest::keyClick(&list_, Qt::Key_Up);
    EXPECT_EQ(chosen_.size(), 3u);
    QTest::keyClick(&list_, Qt::Key_Return);
    EXPECT_EQ(chosen_, (std::vector<int>{2, 2, 3, 1}));

    // Filling or selecting from the program's side chooses nothing.
    list_.setCurrentRow(0);
    list_.clearSelection();
    list_.clear();
    list_.addItems({"One", "Two"});
    EXPECT_EQ(chosen_.size(), 4u);
}

}  // namespace
}  // namespace vorn
