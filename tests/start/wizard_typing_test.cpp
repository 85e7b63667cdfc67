// The keyboard wizard hands the user a console with the typed matrix; the first key typed there
// must replace the cell the console opens on, as after every other way a matrix comes in.
#include <gtest/gtest.h>

#include <QPushButton>
#include <QTest>

#include "console/ui/console_window.h"
#include "intake/ui/keyboard_wizard_window.h"
#include "qt/grid_view.h"
#include "support/app_fixture.h"

namespace vorn {
namespace {

class WizardTypingTest : public testing::TabrixAppTest {
protected:
    void click(const char* name) {
        auto* button = app_->keyboardWizard()->findChild<QPushButton*>(QString::fromLatin1(name));
        ASSERT_NE(button, nullptr) << name;
        button->click();
        QApplication::processEvents();
    }
    // Start Input with 2 records and 2 fields, numbered records, fields A and B.
    void countAndName() {
        app_->showKeyboardWizard();
        for (const char* answer : {"2", "2", "A", "B"}) {
            services_->answerInput(QString::fromLatin1(answer));
        }
        services_->answerMsgBox(kYes);  // "Auto ID Records?(Recommended),Yes"
        click("cmdStartInput");
        click("cmdContinue");
        click("AddAssets");
        click("AddDests");
    }
    FlexGrid& grid() { return app_->loadConsole().CCost; }
    void type(const QString& text) { QTest::keyClicks(app_->consoleWindow()->CCost, text); }
};

TEST_F(WizardTypingTest, TypingAfterTheDataEntryReplacesTheCellTheConsoleOpensOn) {
    countAndName();
    for (const char* value : {"old11", "old12", "old21", "old22"}) {
        services_->answerInput(QString::fromLatin1(value));
    }
    click("AddCosts");
    ASSERT_NE(app_->consoleWindow(), nullptr);
    ASSERT_TRUE(app_->consoleWindow()->isVisible());
    const int row = grid().row();
    const int col = grid().col();
    const QString before = grid().textAt(row, col);
    ASSERT_FALSE(before.isEmpty()) << "the console opens on a data cell";

    type("new");

    EXPECT_EQ(grid().textAt(row, col).toStdString(), "new") << "was " << before.toStdString();
}

}  // namespace
}  // namespace vorn
