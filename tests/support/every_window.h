/*
 * Lists each of tabrix's windows with a function that opens it the way the program does and
 * returns the widget, so that a test can loop over all of them. Most entries call the app's show
 * method and then its accessor, joined by the comma operator, so the accessor is read only after
 * showing. A window with no accessor is found by its design name among the visible top-level
 * widgets. The functions hold a raw pointer to the app, so the list must not be used after the app
 * is gone.
 */
#pragma once

#include <QApplication>
#include <QPushButton>
#include <QStringList>
#include <QWidget>
#include <functional>
#include <vector>

#include "console/ui/console_window.h"
#include "help/ui/help_window.h"
#include "help/ui/portal_window.h"
#include "intake/ui/input_source_window.h"
#include "intake/ui/keyboard_wizard_window.h"
#include "output/ui/save_window.h"
#include "present/ui/present_window.h"
#include "present/ui/print_window.h"
#include "start/ui/about_box.h"
#include "start/ui/start_screen.h"
#include "start/ui/tabrix_app.h"
#include "tools/anova/ui/anova_window.h"
#include "tools/cash/ui/cash_window.h"
#include "tools/correlation/ui/correlation_window.h"
#include "tools/merlin/ui/merlin_window.h"
#include "tools/passkey/ui/passkey_window.h"
#include "tools/primes/ui/primes_window.h"
#include "tools/random/ui/random_window.h"
#include "tools/summary/ui/summary_window.h"
#include "tools/ttest/ui/ttest_window.h"

namespace vorn::testing {

// The visible top-level window of that design name, if there is one.
inline QWidget* visibleTopLevel(const char* designName) {
    // Hidden windows with the same name are skipped. The first visible match wins, and null is
    // returned when there is none.
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w->objectName() == QLatin1String(designName) && w->isVisible()) {
            return w;
        }
    }
    return nullptr;
}

// One of tabrix's windows and how the program opens it.
struct OpenedWindow {
    const char* name;
    std::function<QWidget*()> show;
};

// Every window of the running tabrix, each opened the way the program opens it (the analysis
// windows on the fields A and B).
inline std::vector<OpenedWindow> everyTabrixWindow(TabrixApp& app) {
    const QStringList fields{QStringLiteral("A"), QStringLiteral("B")};
    TabrixApp* a = &app;
    // The field list is captured by copy in the analysis entries, so each function still holds "A"
    // and "B" when it runs after this call returns.
    return {
        {"start screen", [a] { return (a->showStartScreen(), a->startScreen()); }},
        {"input source", [a] { return (a->showInputSource(), a->inputSourceWindow()); }},
        {"keyboard wizard", [a] { return (a->showKeyboardWizard(), a->keyboardWizard()); }},
        {"about", [a] { return (a->showAbout(), a->aboutBox()); }},
        {"help", [a] { return (a->showHelp(), a->helpWindow()); }},
        {"portal", [a] { return (a->showPortal(), a->portalWindow()); }},
        {"console", [a] { return (a->showConsole(), a->consoleWindow()); }},
        {"save", [a] { return (a->showSaveWindow(), a->saveWindow()); }},
        {"print", [a] { return (a->showPrintWindow(), a->printWindow()); }},
        {"present", [a] { return (a->showRecordPresentation(), a->presentWindow()); }},
        {"bookmark",
         [a] {
             // The bookmark window is reached through the console: marking first with cmdBookMark
             // and then pressing cmdShowmark. The events are processed before frmBook is looked
             // up, so its window is already shown.
             a->showConsole();
             a->consoleWindow()->findChild<QPushButton*>("cmdBookMark")->click();
             a->consoleWindow()->findChild<QPushButton*>("cmdShowmark")->click();
             QApplication::processEvents();
             return visibleTopLevel("frmBook");
         }},
        {"summary", [a, fields] { return (a->showSummaryStatistics(fields), a->summaryWindow()); }},
        {"t-test", [a, fields] { return (a->showTTests(fields), a->tTestWindow()); }},
        {"anova", [a, fields] { return (a->showAnova(fields), a->anovaWindow()); }},
        {"correlation",
         [a, fields] { return (a->showCorrelation(fields), a->correlationWindow()); }},
        {"merlin", [a, fields] { return (a->showMerlin(fields, 10, 3), a->merlinWindow()); }},
        {"cash flow", [a, fields] { return (a->showCashFlow(fields), a->cashWindow()); }},
        {"random", [a] { return (a->showRandomSets(10, 10), a->randomWindow()); }},
        {"primes", [a] { return (a->showPrimeSets(10, 10), a->primesWindow()); }},
        {"passkey", [a] { return (a->showPassKey(), a->passKeyWindow()); }},
    };
}

}  // namespace vorn::testing
