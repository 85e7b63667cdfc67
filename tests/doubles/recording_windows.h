#pragma once

#include <QStringList>
#include <memory>

#include "workspace/tabrix_session.h"

namespace vorn::testing {

// TabrixWindows without widgets: records which windows were shown and unloaded, and keeps a
// console model so handlers can fill its grid.
class RecordingWindows : public TabrixWindows {
public:
    // Entries in call order. Repeated calls add repeated entries, so a window shown twice appears
    // twice.
    QStringList log;
    // Owns the console model; null means no console is loaded, which `isConsoleLoaded` reports and
    // `loadConsole` uses to decide whether to create one.
    std::unique_ptr<ConsoleModel> console;
    bool quitCalled = false;

    // Logs and allocates only when no model exists. Later calls return the same model silently, so
    // handlers keep filling one grid. A reference taken here stays valid only until
    // `unloadConsole` resets the pointer.
    ConsoleModel& loadConsole() override {
        if (!console) {
            log << "loadConsole";
            console = std::make_unique<ConsoleModel>();
        }
        return *console;
    }
    bool isConsoleLoaded() const override { return console != nullptr; }
    void showConsole() override { log << "showConsole"; }
    // Records one of two words and leaves the model alone, so hiding does not unload the console.
    void setConsoleVisible(bool visible) override {
        log << (visible ? "consoleVisible" : "consoleHidden");
    }
    // After this reset, the next `loadConsole` builds a fresh, empty model and logs "loadConsole"
    // again.
    void unloadConsole() override {
        log << "unloadConsole";
        console.reset();
    }
    void showStartScreen() override { log << "showStartScreen"; }
    void unloadStartScreen() override { log << "unloadStartScreen"; }
    void showInputSource() override { log << "showInputSource"; }
    void unloadInputSource() override { log << "unloadInputSource"; }
    void showKeyboardWizard() override { log << "showKeyboardWizard"; }
    void unloadKeyboardWizard() override { log << "unloadKeyboardWizard"; }
    void resetKeyboardWizard() override { log << "resetKeyboardWizard"; }
    void showSaveWindow() override { log << "showSaveWindow"; }
    void unloadSaveWindow() override { log << "unloadSaveWindow"; }
    void showAbout() override { log << "showAbout"; }
    void showHelp() override { log << "showHelp"; }
    void unloadHelp() override { log << "unloadHelp"; }
    void showRecordPresentation() override { log << "showRecordPresentation"; }
    void unloadRecordPresentation() override { log << "unloadRecordPresentation"; }
    void showPrintWindow() override { log << "showPrintWindow"; }
    void unloadPrintWindow() override { log << "unloadPrintWindow"; }
    void showPortal() override { log << "showPortal"; }
    void unloadPortal() override { log << "unloadPortal"; }
    // Field ids are joined with commas and followed by rows and columns. For example, ids {a,b}
    // with 3 rows and 4 cols give "showMerlin a,b 3 4", and an empty list gives two blanks before
    // the 3.
    void showMerlin(const QStringList& fieldIds, int rows, int cols) override {
        log << QStringLiteral("showMerlin %1 %2 %3").arg(fieldIds.join(u',')).arg(rows).arg(cols);
    }
    void unloadMerlin() override { log << "unloadMerlin"; }
    void showCashFlow(const QStringList& fieldIds) override {
        log << QStringLiteral("showCashFlow %1").arg(fieldIds.join(u','));
    }
    void unloadCashFlow() override { log << "unloadCashFlow"; }
    void showSummaryStatistics(const QStringList& fieldIds) override {
        log << QStringLiteral("showSummaryStatistics %1").arg(fieldIds.join(u','));
    }
    void unloadSummaryStatistics() override { log << "unloadSummaryStatistics"; }
    void showTTests(const QStringList& fieldIds) override {
        log << QStringLiteral("showTTests %1").arg(fieldIds.join(u','));
    }
    void unloadTTests() override { log << "unloadTTests"; }
    void showAnova(const QStringList& fieldIds) override {
        log << QStringLiteral("showAnova %1").arg(fieldIds.join(u','));
    }
    void unloadAnova() override { log << "unloadAnova"; }
    void showCorrelation(const QStringList& fieldIds) override {
        log << QStringLiteral("showCorrelation %1").arg(fieldIds.join(u','));
    }
    void unloadCorrelation() override { log << "unloadCorrelation"; }
    void showRandomSets(int rows, int cols) override {
        log << QStringLiteral("showRandomSets %1 %2").arg(rows).arg(cols);
    }
    void unloadRandomSets() override { log << "unloadRandomSets"; }
    void showPrimeSets(int rows, int cols) override {
        log << QStringLiteral("showPrimeSets %1 %2").arg(rows).arg(cols);
    }
    void unloadPrimeSets() override { log << "unloadPrimeSets"; }
    void showPassKey() override { log << "showPassKey"; }
    void unloadPassKey() override { log << "unloadPassKey"; }
    // Both the log entry and the flag are set, so a test can check quitting in either way.
    void quit() override {
        log << "quit";
        quitCalled = true;
    }
};

}  // namespace vorn::testing
