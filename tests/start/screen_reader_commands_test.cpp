// Commands a screen reader reaches on windows whose commands are labels or list items rather than
// buttons: the start screen's texts and the help window's topic list.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QListWidget>
#include <QPushButton>

#include "help/ui/help_window.h"
#include "qt/clickable_label.h"
#include "start/ui/start_screen.h"
#include "support/app_fixture.h"
#include "support/assistive_technology.h"
#include "support/printers.h"
#include "workspace/info_text.h"

namespace vorn {
namespace {

using ScreenReaderCommandsTest = testing::TabrixAppTest;

TEST_F(ScreenReaderCommandsTest, StartScreenTextsArePressedLikeButtons) {
    app_->showStartScreen();
    StartScreen* start = app_->startScreen();
    ASSERT_NE(start, nullptr);
    struct Case {
        ClickableLabel* label;
        const char* name;
        InfoUse use;
    };
    const Case cases[] = {
        {start->lblWhat, "What is Tabrix?", InfoUses::tabrixInfo()},
        {start->lblDisclaimer, "Disclaimer", InfoUses::disclaimer()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QAccessibleInterface* access = QAccessible::queryAccessibleInterface(c.label);
        ASSERT_NE(access, nullptr);
        EXPECT_EQ(access->role(), QAccessible::Button);
        EXPECT_EQ(access->text(QAccessible::Name), c.name);
        testing::doAccessibleAction(c.label, QAccessibleActionInterface::pressAction());
        QApplication::processEvents();
        EXPECT_TRUE(app_->session().infoWindows.textBox(c.use.window).contains("<EOF>"));
    }

    // "by VORN" starts the password change, which first asks for the new password.
    services_->answerInput(std::nullopt);
    testing::doAccessibleAction(start->lblMaker, QAccessibleActionInterface::pressAction());
    QApplication::processEvents();
    const auto asked = services_->callsOf("passwordBox");
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].text, "newpw");
}

// Each topic chosen shows its own text in a message box, and the help window comes back.
TEST_F(ScreenReaderCommandsTest, HelpTopicChosenFromTheListIsShown) {
    app_->showHelp();
    for (const int topic : {1, 2}) {
        SCOPED_TRACE(topic);
        HelpWindow* help = app_->helpWindow();
        ASSERT_NE(help, nullptr);
        help->cdmHelp->click();
        ASSERT_TRUE(help->lstHelp->isVisible());
        testing::doAccessibleAction(help->lstHelp, QAccessibleActionInterface::toggleAction(),
                                    topic);
        QApplication::processEvents();
        ASSERT_NE(app_->helpWindow(), nullptr);
        EXPECT_TRUE(app_->helpWindow()->isVisible());
    }
    const auto shown = services_->callsOf("msgBox");
    ASSERT_EQ(shown.size(), 2u);
    for (const auto& box : shown) {
        EXPECT_EQ(box.title, "Tabrix Help");
        EXPECT_TRUE(box.text.endsWith("<EOF>\r\n"));
    }
    EXPECT_NE(shown[0].text, shown[1].text);
}

}  // namespace
}  // namespace vorn
