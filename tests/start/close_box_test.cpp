// The title bar's close box of every window that can be the only one on screen: it does what the
// window's own way back does, and never ends the program or drops the matrix.
#include <gtest/gtest.h>

#include <QApplication>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <functional>

#include "console/ui/console_window.h"
#include "help/ui/portal_window.h"
#include "intake/ui/input_source_window.h"
#include "intake/ui/keyboard_wizard_window.h"
#include "output/ui/save_window.h"
#include "present/ui/present_window.h"
#include "present/ui/print_window.h"
#include "qt/owner_window.h"
#include "start/ui/about_box.h"
#include "start/ui/start_screen.h"
#include "support/app_fixture.h"
#include "support/printers.h"

namespace vorn {
namespace {

class CloseBoxTest : public testing::TabrixAppTest {
protected:
    // A matrix in a console that is hidden, as while a record or a print listing is shown.
    FlexGrid& hiddenMatrix() {
        app_->showConsole();
        FlexGrid& grid = app_->loadConsole().CCost;
        grid.setTextAt(1, 1, QStringLiteral("kept"));
        app_->setConsoleVisible(false);
        return grid;
    }

    // The user's click on the close box, then whatever the program does after it.
    static void closeByTitleBar(QWidget* window) {
        ASSERT_NE(window, nullptr);
        window->close();
        QApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    static std::vector<QWidget*> shownWindows() {
        std::vector<QWidget*> shown;
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (w->isVisible()) {
                shown.push_back(w);
            }
        }
        return shown;
    }
};

TEST_F(CloseBoxTest, NothingEndsTheProgramButItsOwnExits) {
    EXPECT_FALSE(QGuiApplication::quitOnLastWindowClosed());
}

TEST_F(CloseBoxTest, TheOnlyWindowShownGoesBackTheWayItsReturnButtonDoes) {
    struct Case {
        const char* name;
        std::function<QWidget*()> showAlone;
        std::function<QWidget*()> comesBack;
    };
    const auto console = [this]() -> QWidget* { return app_->consoleWindow(); };
    const Case cases[] = {
        {"record presentation (Back to Spreadsheet)",
         [this] {
             hiddenMatrix();
             app_->showRecordPresentation();
             return app_->presentWindow();
         },
         console},
        {"print window (Continue EDIT)",
         [this] {
             hiddenMatrix();
             app_->showPrintWindow();
             return app_->printWindow();
         },
         console},
        {"save window (Return to Edit)",
         [this] {
             hiddenMatrix();
             app_->showSaveWindow();
             return app_->saveWindow();
         },
         console},
        {"internet portal (Exit to Spreadsheet)",
         [this] {
             hiddenMatrix();
             app_->showPortal();
             return app_->portalWindow();
         },
         console},
        {"bookmark window (Return)",
         [this] {
             hiddenMatrix();
             app_->showConsole();
             app_->consoleWindow()->cmdBookMark->click();
             QApplication::processEvents();
             const std::vector<QWidget*> shown = shownWindows();
             return shown.size() == 1 && shown[0]->objectName() == "frmBook" ? shown[0] : nullptr;
         },
         console},
        {"keyboard wizard (Home)",
         [this] {
             app_->showKeyboardWizard();
             return app_->keyboardWizard();
         },
         [this]() -> QWidget* { return app_->inputSourceWindow(); }},
        {"About box (OK)",
         [this] {
             app_->showAbout();
             return app_->aboutBox();
         },
         [this]() -> QWidget* { return app_->startScreen(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QWidget* window = c.showAlone();
        QApplication::processEvents();
        ASSERT_EQ(shownWindows(), std::vector<QWidget*>{window});

        closeByTitleBar(window);

        QWidget* next = c.comesBack();
        ASSERT_NE(next, nullptr);
        EXPECT_TRUE(next->isVisible());
        if (next == app_->consoleWindow()) {
            EXPECT_EQ(app_->loadConsole().CCost.textAt(1, 1), "kept");
        }
        for (QWidget* w : shownWindows()) {
            w->hide();
        }
    }
}

// Windows whose only way out is EXIT: closing one with a matrix in the console asks first, and
// No keeps everything as it was.
TEST_F(CloseBoxTest, ClosingTheConsoleAsksBeforeTheMatrixIsLost) {
    hiddenMatrix();
    app_->showConsole();
    services_->answerMsgBox(kNo);

    closeByTitleBar(app_->consoleWindow());

    ASSERT_EQ(services_->callsOf("msgBox").size(), 1u);
    EXPECT_EQ(services_->callsOf("msgBox")[0].text,
              "End Tabrix? A matrix not saved with SaveFile is lost.");
    EXPECT_EQ(services_->callsOf("msgBox")[0].title, "Exit Tabrix");
    ASSERT_NE(app_->consoleWindow(), nullptr);
    EXPECT_TRUE(app_->consoleWindow()->isVisible());
    EXPECT_EQ(app_->loadConsole().CCost.textAt(1, 1), "kept");
}

// A message box needs an owner even when no window is active, or closing it would look to the
// toolkit like the last window of the program going away.
TEST_F(CloseBoxTest, DialogsBelongToAShownWindowWhenNoneIsActive) {
    app_->showStartScreen();
    QApplication::processEvents();
    QWidget* owner = ownerWindow();
    ASSERT_NE(owner, nullptr);
    EXPECT_TRUE(owner->isVisible());
}

}  // namespace
}  // namespace vorn
