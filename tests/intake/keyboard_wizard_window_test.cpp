/*
 * Exercises KeyboardWizardWindow, the Qt form over KeyboardWizard. Controls are found by object
 * name and clicked with QTest, while dialog answers come from the scripted services. The test
 * checks which controls show at each step and the text they carry. It also checks that later
 * controls keep the geometry they had while hidden, and that typing into the record combo's line
 * edit reaches the wizard state and the console lists.
 */
#include "intake/ui/keyboard_wizard_window.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "doubles/recording_windows.h"
#include "support/scripted_services.h"
#include "support/session_fixture.h"
#include "workspace/workspace.h"

namespace vorn {
namespace {

using testing::SessionParts;

class KeyboardWizardWindowTest : public ::testing::Test, protected SessionParts {
protected:
    template <typename W = QWidget>
    W* control(const char* name) {
        // A missing control records a failure naming it, and this returns nullptr.
        W* widget = window_.findChild<W*>(QString::fromLatin1(name));
        EXPECT_NE(widget, nullptr) << name;
        return widget;
    }
    // A real mouse click, so the button's clicked signal runs the wizard step behind it.
    void click(const char* name) { QTest::mouseClick(control<QPushButton>(name), Qt::LeftButton); }

    KeyboardWizardWindow window_{session_};
};

TEST_F(KeyboardWizardWindowTest, StartInputBringsUpTheCountsAndTheNextButtons) {
    window_.resize(1280, 800);
    window_.show();
    // isVisible is false for any child of a window that is not shown, so the visibility checks
    // need the window exposed first.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window_));
    EXPECT_EQ(window_.windowTitle(), "Zelt/Basic  KEYBOARD INPUT");
    EXPECT_EQ(control("cmdStartInput")->accessibleDescription(), "cmdStartInput");
    EXPECT_EQ(control("cmdStartInput")->toolTip(), "Begin Keyboard Input");
    for (const char* hidden : {"cmdColumnsIn", "lblIntRows", "cmdRowsIn", "lblIntColumns",
                               "lblRows", "lblCols", "cmdContinue", "cmdEdit", "AddAssets",
                               "lstAssets", "AddDests", "lstDests", "AddCosts", "lstCosts"}) {
        EXPECT_FALSE(control(hidden)->isVisible()) << hidden;
    }
    // Controls that come later already have their places.
    const QRect continueBefore = control("cmdContinue")->geometry();
    const QRect recordsBefore = control("AddAssets")->geometry();

    services_.answerInput("3");
    services_.answerInput("2");
    click("cmdStartInput");

    EXPECT_FALSE(control("cmdStartInput")->isVisible());
    EXPECT_EQ(control<QLabel>("lblIntRows")->text(), "3");
    EXPECT_EQ(control<QLabel>("lblIntColumns")->text(), "2");
    // The label captions are crossed with their names: cmdColumnsIn reads records and cmdRowsIn
    // reads fields.
    EXPECT_EQ(control<QLabel>("cmdColumnsIn")->text(), "Number of Records       =");
    EXPECT_EQ(control<QLabel>("cmdRowsIn")->text(), "Number of Fields           = ");
    for (const char* shown :
         {"cmdColumnsIn", "lblIntRows", "cmdRowsIn", "lblIntColumns", "cmdContinue", "cmdEdit"}) {
        EXPECT_TRUE(control(shown)->isVisible()) << shown;
        EXPECT_TRUE(control(shown)->isEnabled()) << shown;
    }
    // lblRows receives the count even though it stays hidden.
    EXPECT_FALSE(control("lblRows")->isVisible());
    EXPECT_EQ(control<QLabel>("lblRows")->text(), "3");
    EXPECT_EQ(control("cmdContinue")->geometry(), continueBefore);

    click("cmdContinue");
    EXPECT_FALSE(control("cmdEdit")->isVisible());
    EXPECT_TRUE(control("AddAssets")->isVisible());
    EXPECT_EQ(control("AddAssets")->geometry(), recordsBefore);
    // Yes gives automatic identifiers, so the record list ends with three items, the last being
    // "30".
    services_.answerMsgBox(kYes);
    click("AddAssets");
    services_.answerInput("North");
    services_.answerInput("South");
    click("AddDests");

    // The record list shows what was entered under its own title; typing into it is its change
    // event, which copies the identifiers to the console.
    auto* records = control<QComboBox>("lstAssets");
    ASSERT_TRUE(records->isVisible());
    EXPECT_EQ(records->count(), 3);
    EXPECT_EQ(records->itemText(2), "30");
    // The editable combo's current text is the padded caption, while its accessibleName is the
    // unpadded title.
    EXPECT_EQ(records->currentText(), "   Record ID's");
    EXPECT_EQ(control<QPushButton>("AddAssets")->text(), "   Record ID's");
    EXPECT_EQ(records->accessibleName(), "Record ID's");
    // One typed character is appended to the caption text, and the copy into the console lists
    // still holds each identifier once.
    QTest::keyClicks(records->lineEdit(), "x");
    EXPECT_EQ(window_.wizard().state().lstAssets.text, "   Record ID'sx");
    EXPECT_EQ(windows_.console->cboCInput, (QStringList{"10", "20", "30"}));
    EXPECT_EQ(windows_.console->cboCDests, (QStringList{"North", "South"}));
    EXPECT_EQ(control<QComboBox>("lstDests")->count(), 2);
    EXPECT_TRUE(control("AddCosts")->isVisible());

    // reset returns the start button and leaves Continue disabled, in its original place.
    window_.reset();
    EXPECT_TRUE(control("cmdStartInput")->isVisible());
    EXPECT_TRUE(control<QLabel>("lblIntRows")->text().isEmpty());
    EXPECT_FALSE(control("cmdContinue")->isEnabled());
    EXPECT_FALSE(control("cmdEdit")->isEnabled());
    EXPECT_EQ(control("cmdContinue")->geometry(), continueBefore);
}

}  // namespace
}  // namespace vorn
