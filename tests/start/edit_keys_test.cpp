// The editing keys of the desktop (Ctrl+V, Ctrl+X, Ctrl+Z) in every text box of every window,
// whatever the clipboard holds: nothing crashes, a text is pasted where typing is allowed, an
// empty clipboard or a picture leaves the box as it was, and Ctrl+Z takes a paste back.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QImage>
#include <QLineEdit>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTextEdit>
#include <functional>

#include "console/ui/console_window.h"
#include "intake/ui/keyboard_wizard_window.h"
#include "start/password_lock.h"
#include "start/ui/login_window.h"
#include "support/app_fixture.h"
#include "support/grid_text.h"
#include "workspace/sequential_files.h"

namespace vorn {
namespace {

// The three clipboard states that every text box is driven with.
enum class Clipboard { Empty, Text, Picture };

const char* nameOf(Clipboard clipboard) {
    switch (clipboard) {
        case Clipboard::Empty:
            return "empty clipboard";
        case Clipboard::Text:
            return "text on the clipboard";
        case Clipboard::Picture:
            return "picture on the clipboard";
    }
    // Reached only for a value outside the three enumerators.
    return "";
}

// The text put on the clipboard; expectations for a box that takes typing compare against before +
// kPasted.
const QString kPasted = QStringLiteral("7");

// What the desktop's clipboard offers. An X11 clipboard that nobody owns hands out data with
// no format at all, not nothing, and that is what an empty one looks like here too.
void fillClipboard(Clipboard clipboard) {
    QClipboard* board = QGuiApplication::clipboard();
    switch (clipboard) {
        case Clipboard::Empty:
            // QClipboard takes ownership of the new QMimeData; an object with no formats leaves a
            // paste nothing to insert.
            board->setMimeData(new QMimeData);
            break;
        case Clipboard::Text:
            board->setText(kPasted);
            break;
        case Clipboard::Picture: {
            // An image with no text format, so a paste into any text box must insert nothing.
            QImage picture(8, 8, QImage::Format_RGB32);
            picture.fill(Qt::darkGreen);
            board->setImage(picture);
            break;
        }
    }
}

// The text boxes a user can reach: shown and enabled.
std::vector<QWidget*> reachableTextBoxes(QWidget* window) {
    std::vector<QWidget*> boxes;
    // findChildren searches the whole tree, so boxes inside frames count; isVisible is true only
    // when every ancestor is shown, so boxes in a hidden frame are left out.
    for (QWidget* w : window->findChildren<QWidget*>()) {
        const bool textBox = qobject_cast<QLineEdit*>(w) || qobject_cast<QTextEdit*>(w) ||
                             qobject_cast<QPlainTextEdit*>(w);
        if (textBox && w->isVisible() && w->isEnabled()) {
            boxes.push_back(w);
        }
    }
    return boxes;
}

// Callers pass only boxes from reachableTextBoxes, which are always one of these three types.
QString textOf(const QWidget* box) {
    if (const auto* line = qobject_cast<const QLineEdit*>(box)) {
        return line->text();
    }
    if (const auto* rich = qobject_cast<const QTextEdit*>(box)) {
        return rich->toPlainText();
    }
    return qobject_cast<const QPlainTextEdit*>(box)->toPlainText();
}

// A read-only box takes no paste, so for it every clipboard state must leave the text as it was.
bool takesTyping(const QWidget* box) {
    if (const auto* line = qobject_cast<const QLineEdit*>(box)) {
        return !line->isReadOnly();
    }
    if (const auto* rich = qobject_cast<const QTextEdit*>(box)) {
        return !rich->isReadOnly();
    }
    return !qobject_cast<const QPlainTextEdit*>(box)->isReadOnly();
}

// The cursor at the end with nothing selected, so Ctrl+X has nothing to cut.
void putCursorAtEnd(QWidget* box) {
    if (auto* line = qobject_cast<QLineEdit*>(box)) {
        line->deselect();
        // end(false) moves the cursor without extending a selection, so the deselect above stays
        // in force.
        line->end(false);
    } else if (auto* rich = qobject_cast<QTextEdit*>(box)) {
        rich->moveCursor(QTextCursor::End);
    } else {
        qobject_cast<QPlainTextEdit*>(box)->moveCursor(QTextCursor::End);
    }
}

// An unnamed box is described by its parent; an unnamed QLineEdit inside a widget named frame1
// gives "box in frame1 (QLineEdit)".
QString describe(const QWidget* box) {
    QString name = box->objectName();
    if (name.isEmpty() && box->parentWidget() != nullptr) {
        name = QStringLiteral("box in ") + box->parentWidget()->objectName();
    }
    return name + QStringLiteral(" (") + QString::fromLatin1(box->metaObject()->className()) +
           QLatin1Char(')');
}

// Presses a button found by its object name; a failed ASSERT here leaves only this helper, and the
// test goes on.
void click(QWidget* window, const char* designName) {
    auto* button = window->findChild<QPushButton*>(QString::fromLatin1(designName));
    ASSERT_NE(button, nullptr) << designName;
    button->click();
}

class EditKeysTest : public testing::TabrixAppTest {
protected:
    // Puts a header row and three records into the console's matrix, so windows that read the
    // matrix find the fields Sales, Costs and Staff, then hides the console.
    void SetUp() override {
        app_->showConsole();
        testing::setRows(app_->loadConsole().CCost, {{"", "Sales", "Costs", "Staff"},
                                                     {"1", "10", "4", "2"},
                                                     {"2", "12", "5", "3"},
                                                     {"3", "15", "7", "3"}});
        app_->setConsoleVisible(false);
    }

    // Ctrl+V, Ctrl+X and Ctrl+Z in each reachable text box of the window.
    void driveEditingKeys(QWidget* window) {
        ASSERT_NE(window, nullptr);
        window->show();
        QApplication::processEvents();
        // The boxes are gathered once, before any key is pressed, and the same list is used for
        // all three clipboard states.
        const std::vector<QWidget*> boxes = reachableTextBoxes(window);
        for (const Clipboard clipboard : {Clipboard::Empty, Clipboard::Text, Clipboard::Picture}) {
            SCOPED_TRACE(nameOf(clipboard));
            for (QWidget* box : boxes) {
                SCOPED_TRACE(describe(box).toStdString());
                // The clipboard is refilled before each box, so every box starts from the same
                // clipboard whatever the keys in the box before it did.
                fillClipboard(clipboard);
                box->setFocus();
                // With the cursor at the end and no selection, a paste appends to the text and
                // Ctrl+X has nothing to cut, so only the paste is left for Ctrl+Z to take back.
                putCursorAtEnd(box);
                const QString before = textOf(box);

                QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
                const QString pasted = textOf(box);
                QTest::keyClick(box, Qt::Key_X, Qt::ControlModifier);
                QTest::keyClick(box, Qt::Key_Z, Qt::ControlModifier);
                QApplication::processEvents();

                // A box holding "typed" with text on the clipboard must read "typed7" after Ctrl+V
                // and "typed" again after Ctrl+Z; any other clipboard state or a read-only box
                // must read "typed" after Ctrl+V.
                if (clipboard == Clipboard::Text && takesTyping(box)) {
                    EXPECT_EQ(pasted, before + kPasted);
                    EXPECT_EQ(textOf(box), before) << "Ctrl+Z takes the paste back";
                } else {
                    EXPECT_EQ(pasted, before);
                }
            }
        }
        // None of the keys in any box may raise a message box.
        EXPECT_TRUE(services_->callsOf("msgBox").empty());
    }
};

// The login window is built directly with its own lock, since the program's start would hold it
// modal; the password box gets a text so there is something before the cursor.
TEST_F(EditKeysTest, TheLoginWindow) {
    SequentialFiles files;
    PasswordLock lock(drive_.drive(), files, PasswordLock::minimalCost());
    LoginWindow login(lock, *services_);
    login.txtPassword->setText(QStringLiteral("typed"));
    driveEditingKeys(&login);
}

TEST_F(EditKeysTest, EveryWindowOfTheProgram) {
    TabrixApp& app = *app_;
    const QStringList fields{QStringLiteral("Sales"), QStringLiteral("Costs"),
                             QStringLiteral("Staff")};
    struct Case {
        const char* name;
        std::function<QWidget*()> open;
    };
    const Case cases[] = {
        {"start screen",
         [&]() -> QWidget* {
             app.showStartScreen();
             return app.startScreen();
         }},
        {"input source",
         [&]() -> QWidget* {
             app.showInputSource();
             return app.inputSourceWindow();
         }},
        {"keyboard wizard, up to its identifier lists",
         [&]() -> QWidget* {
             app.showKeyboardWizard();
             KeyboardWizardWindow* wizard = app.keyboardWizard();
             // The answers are queued for the input prompts that the following clicks bring up.
             services_->answerInput(QStringLiteral("3"));
             services_->answerInput(QStringLiteral("2"));
             click(wizard, "cmdStartInput");
             click(wizard, "cmdContinue");
             services_->answerMsgBox(kYes);
             click(wizard, "AddAssets");
             services_->answerInput(QStringLiteral("North"));
             services_->answerInput(QStringLiteral("South"));
             click(wizard, "AddDests");
             // Clears the calls made during the walk, including the answered message box, so the
             // check in driveEditingKeys that no message box appeared counts only the editing
             // keys.
             services_->clearCalls();
             return wizard;
         }},
        {"console with its Find frame open",
         [&]() -> QWidget* {
             app.showConsole();
             // Opening the Find frame makes its text box shown, so it is among the reachable
             // boxes.
             app.consoleWindow()->mnuFind->trigger();
             return app.consoleWindow();
         }},
        {"bookmark window",
         [&]() -> QWidget* {
             app.showConsole();
             app.consoleWindow()->cmdBookMark->click();
             QApplication::processEvents();
             // The bookmark window has no accessor and is found among the top-level widgets by its
             // object name and visibility.
             for (QWidget* w : QApplication::topLevelWidgets()) {
                 if (w->objectName() == QLatin1String("frmBook") && w->isVisible()) {
                     return w;
                 }
             }
             return nullptr;
         }},
        {"save window",
         [&]() -> QWidget* {
             app.showSaveWindow();
             return app.saveWindow();
         }},
        {"About box",
         [&]() -> QWidget* {
             app.showAbout();
             return app.aboutBox();
         }},
        {"help window",
         [&]() -> QWidget* {
             app.showHelp();
             return app.helpWindow();
         }},
        {"internet portal",
         [&]() -> QWidget* {
             app.showPortal();
             return app.portalWindow();
         }},
        {"print window",
         [&]() -> QWidget* {
             app.showPrintWindow();
             return app.printWindow();
         }},
        {"record presentation",
         [&]() -> QWidget* {
             app.showRecordPresentation();
             return app.presentWindow();
         }},
        {"summary statistics",
         [&]() -> QWidget* {
             app.showSummaryStatistics(fields);
             return app.summaryWindow();
         }},
        {"correlation",
         [&]() -> QWidget* {
             app.showCorrelation(fields);
             return app.correlationWindow();
         }},
        {"t-test",
         [&]() -> QWidget* {
             app.showTTests(fields);
             return app.tTestWindow();
         }},
        {"ANOVA",
         [&]() -> QWidget* {
             app.showAnova(fields);
             return app.anovaWindow();
         }},
        {"Merlin",
         [&]() -> QWidget* {
             app.showMerlin(fields, 4, 4);
             return app.merlinWindow();
         }},
        {"cash flow",
         [&]() -> QWidget* {
             app.showCashFlow(fields);
             return app.cashWindow();
         }},
        {"random sets",
         [&]() -> QWidget* {
             app.showRandomSets(4, 4);
             return app.randomWindow();
         }},
        {"prime sets",
         [&]() -> QWidget* {
             app.showPrimeSets(4, 4);
             return app.primesWindow();
         }},
        {"PassKey",
         [&]() -> QWidget* {
             app.showPassKey();
             return app.passKeyWindow();
         }},
    };
    // Sums the reachable boxes of each window, so the test fails if most windows turn out to have
    // no boxes to drive.
    int boxesDriven = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QWidget* window = c.open();
        driveEditingKeys(window);
        // For a null window driveEditingKeys has already failed its assertion, so there is nothing
        // to count or hide.
        if (window != nullptr) {
            boxesDriven += static_cast<int>(reachableTextBoxes(window).size());
            window->hide();
        }
    }
    // The print window's title box, where the crash was seen, is among them.
    ASSERT_NE(app.printWindow(), nullptr);
    // The print window was hidden in the loop, so it is shown again for its boxes to count as
    // reachable.
    app.printWindow()->show();
    EXPECT_EQ(reachableTextBoxes(app.printWindow()).size(), 3u);
    EXPECT_GT(boxesDriven, 10);
}

}  // namespace
}  // namespace vorn
