#pragma once

#include "workspace/console_model.h"

namespace vorn {

class Drive;
class InfoWindows;
class SequentialFiles;
class Services;
struct Workspace;

// How tabrix's windows hand control to each other: load and show the next window, unload
// themselves. The Qt application implements it with real windows; logic tests record the calls.
class TabrixWindows {
public:
    virtual ~TabrixWindows() = default;

    // The data console, loaded first if it is not.
    virtual ConsoleModel& loadConsole() = 0;
    virtual bool isConsoleLoaded() const = 0;
    virtual void showConsole() = 0;
    // The console is hidden while a file is read into it or written from it.
    virtual void setConsoleVisible(bool visible) = 0;
    virtual void unloadConsole() = 0;

    virtual void showStartScreen() = 0;  // a fresh start screen
    virtual void unloadStartScreen() = 0;
    // The input source window, with its source options cleared.
    virtual void showInputSource() = 0;
    virtual void unloadInputSource() = 0;
    // The keyboard input wizard (frmInput); reset empties its count labels and disables its
    // two continue buttons, as the console's Home asks.
    virtual void showKeyboardWizard() = 0;
    virtual void unloadKeyboardWizard() = 0;
    virtual void resetKeyboardWizard() = 0;
    // The save window (frmSaveFile).
    virtual void showSaveWindow() = 0;
    virtual void unloadSaveWindow() = 0;
    virtual void showAbout() = 0;
    virtual void showHelp() = 0;
    virtual void unloadHelp() = 0;
    // Windows opened from the console: record presentation (frmPresent), the print window
    // (frmPrint) and the internet portal (frmBug).
    virtual void showRecordPresentation() = 0;
    virtual void unloadRecordPresentation() = 0;
    virtual void showPrintWindow() = 0;
    virtual void unloadPrintWindow() = 0;
    virtual void showPortal() = 0;
    virtual void unloadPortal() = 0;
    // The analysis windows the toolbar opens, each loaded if it is not, prepared and shown:
    // Merlin (frmMerlin) gets the field identifiers and the grid's counts, the cash flow
    // (frmCash) the identifiers appended to its list, the random sets (frmRandom) and the primes
    // (frmRndPrimes) the counts they propose, PassKey (frmPassKey) nothing.
    virtual void showMerlin(const QStringList& fieldIds, int rows, int cols) = 0;
    virtual void unloadMerlin() = 0;
    virtual void showCashFlow(const QStringList& fieldIds) = 0;
    virtual void unloadCashFlow() = 0;
    virtual void showRandomSets(int rows, int cols) = 0;
    virtual void unloadRandomSets() = 0;
    virtual void showPrimeSets(int rows, int cols) = 0;
    virtual void unloadPrimeSets() = 0;
    virtual void showPassKey() = 0;
    virtual void unloadPassKey() = 0;
    // The statistics windows: summary statistics (whose field list is filled afresh), t-tests,
    // ANOVA and correlation (whose lists get the identifiers appended).
    virtual void showSummaryStatistics(const QStringList& fieldIds) = 0;
    virtual void unloadSummaryStatistics() = 0;
    virtual void showTTests(const QStringList& fieldIds) = 0;
    virtual void unloadTTests() = 0;
    virtual void showAnova(const QStringList& fieldIds) = 0;
    virtual void unloadAnova() = 0;
    virtual void showCorrelation(const QStringList& fieldIds) = 0;
    virtual void unloadCorrelation() = 0;
    // Ends the program.
    virtual void quit() = 0;
};

// Everything a handler of tabrix reaches: the program-wide variables, the outside world, the
// install drive, the sequential files, the other windows and the hidden information windows.
struct Session {
    Workspace& ws;
    Services& services;
    const Drive& drive;
    SequentialFiles& files;
    TabrixWindows& windows;
    InfoWindows& infoWindows;
};

}  // namespace vorn
