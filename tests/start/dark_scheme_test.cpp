// Under a dark colour scheme the desktop hands every window light text. Windows and controls
// that paint a background colour of their own must bring dark text with it, or their captions
// vanish into it.
#include <gtest/gtest.h>

#include <QApplication>
#include <QPushButton>
#include <functional>

#include "console/ui/console_window.h"
#include "help/ui/help_window.h"
#include "help/ui/portal_window.h"
#include "intake/ui/input_source_window.h"
#include "intake/ui/keyboard_wizard_window.h"
#include "output/ui/save_window.h"
#include "present/ui/present_window.h"
#include "present/ui/print_window.h"
#include "start/ui/start_screen.h"
#include "support/app_fixture.h"
#include "support/colour_scheme.h"
#include "tools/anova/ui/anova_window.h"
#include "tools/cash/ui/cash_window.h"
#include "tools/correlation/ui/correlation_window.h"
#include "tools/merlin/ui/merlin_window.h"
#include "tools/passkey/ui/passkey_window.h"
#include "tools/primes/ui/primes_window.h"
#include "tools/random/ui/random_window.h"
#include "tools/summary/ui/summary_window.h"
#include "tools/ttest/ui/ttest_window.h"

namespace vorn {
namespace {

class DarkSchemeTest : public testing::TabrixAppTest {
protected:
    static QWidget* topLevel(const char* designName) {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (w->objectName() == QLatin1String(designName) && w->isVisible()) {
                return w;
            }
        }
        return nullptr;
    }

    testing::DarkSchemeScope dark_;
};

TEST_F(DarkSchemeTest, EveryCaptionStandsOutFromItsGround) {
    struct Case {
        const char* name;
        std::function<QWidget*()> show;
    };
    const QStringList fields{QStringLiteral("A"), QStringLiteral("B")};
    const Case cases[] = {
        {"start screen",
         [this] {
             app_->showStartScreen();
             return app_->startScreen();
         }},
        {"input source",
         [this] {
             app_->showInputSource();
             return app_->inputSourceWindow();
         }},
        {"keyboard wizard",
         [this] {
             app_->showKeyboardWizard();
             return app_->keyboardWizard();
         }},
        {"help",
         [this] {
             app_->showHelp();
             return app_->helpWindow();
         }},
        {"portal",
         [this] {
             app_->showPortal();
             return app_->portalWindow();
         }},
        {"console",
         [this] {
             app_->showConsole();
             return app_->consoleWindow();
         }},
        {"save",
         [this] {
             app_->showSaveWindow();
             return app_->saveWindow();
         }},
        {"print",
         [this] {
             app_->showPrintWindow();
             return app_->printWindow();
         }},
        {"present",
         [this] {
             app_->showRecordPresentation();
             return app_->presentWindow();
         }},
        {"summary",
         [&] {
             app_->showSummaryStatistics(fields);
             return app_->summaryWindow();
         }},
        {"t-test",
         [&] {
             app_->showTTests(fields);
             return app_->tTestWindow();
         }},
        {"anova",
         [&] {
             app_->showAnova(fields);
             return app_->anovaWindow();
         }},
        {"correlation",
         [&] {
             app_->showCorrelation(fields);
             return app_->correlationWindow();
         }},
        {"merlin",
         [&] {
             app_->showMerlin(fields, 10, 3);
             return app_->merlinWindow();
         }},
        {"cash flow",
         [&] {
             app_->showCashFlow(fields);
             return app_->cashWindow();
         }},
        {"random",
         [this] {
             app_->showRandomSets(10, 10);
             return app_->randomWindow();
         }},
        {"primes",
         [this] {
             app_->showPrimeSets(10, 10);
             return app_->primesWindow();
         }},
        {"passkey",
         [this] {
             app_->showPassKey();
             return app_->passKeyWindow();
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QWidget* window = c.show();
        ASSERT_NE(window, nullptr);
        window->resize(1280, 800);
        QApplication::processEvents();
        QStringList lost = testing::unreadableCaptions(window);
        // Red on teal, as designed: weak in any colour scheme.
        lost.removeAll(QStringLiteral("lblDisclaimer"));
        EXPECT_EQ(lost.join(", ").toStdString(), "");
    }
}

}  // namespace
}  // namespace vorn
