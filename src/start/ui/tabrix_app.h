/*
 * Declares the object that runs the program. It owns the drive, the services, the workspace, the
 * sequential files, the info windows and the session built on them, as well as the password lock,
 * the login window, the console model and its recovery keeper. It implements TabrixWindows, so
 * windows hand control to each other through these show and unload calls. Windows are held by
 * QPointer, which reads as null once a window is deleted, so a later show call makes a new one.
 * start() must succeed before offerRecovery.
 */
#pragma once

#include <QObject>
#include <QPointer>
#include <memory>

#include "console/recovery_keeper.h"
#include "console/ui/console_window.h"
#include "help/ui/help_window.h"
#include "help/ui/portal_window.h"
#include "intake/ui/input_source_window.h"
#include "intake/ui/keyboard_wizard_window.h"
#include "output/ui/save_window.h"
#include "present/ui/present_window.h"
#include "present/ui/print_window.h"
#include "qt/qt_services.h"
#include "start/ui/about_box.h"
#include "start/ui/start_screen.h"
#include "tools/anova/ui/anova_window.h"
#include "tools/cash/ui/cash_window.h"
#include "tools/correlation/ui/correlation_window.h"
#include "tools/merlin/ui/merlin_window.h"
#include "tools/passkey/ui/passkey_window.h"
#include "tools/primes/ui/primes_window.h"
#include "tools/random/ui/random_window.h"
#include "tools/summary/ui/summary_window.h"
#include "tools/ttest/ui/ttest_window.h"
#include "workspace/drive.h"
#include "workspace/info_text.h"
#include "workspace/sequential_files.h"
#include "workspace/tabrix_session.h"
#include "workspace/workspace.h"

namespace vorn {

// Both are held by unique_ptr, so the destructor is declared out of line, where these types are
// complete.
class LoginWindow;
class PasswordLock;

// The running tabrix: the program-wide state, the services and the windows, which it loads,
// shows and unloads as they hand control to each other.
class TabrixApp : public QObject, public TabrixWindows {
    Q_OBJECT
public:
    // When services is empty, the constructor builds desktop services from paths on the drive.
    explicit TabrixApp(const QString& driveRoot, std::unique_ptr<Services> services = {});
    ~TabrixApp() override;

    // The start-up sequence: the login, then the shared state and the start screen. Returns
    // false when the login was given up and the program must end.
    bool start();

    // The window accessors return null for a window that is not loaded or has been deleted.
    Session& session() { return session_; }
    Workspace& workspace() { return workspace_; }
    LoginWindow* loginWindow() const { return login_.get(); }
    StartScreen* startScreen() const { return startScreen_; }
    ConsoleWindow* consoleWindow() const { return consoleWindow_; }
    InputSourceWindow* inputSourceWindow() const { return inputSource_; }
    AboutBox* aboutBox() const { return about_; }
    SaveWindow* saveWindow() const { return saveWindow_; }
    KeyboardWizardWindow* keyboardWizard() const { return wizard_; }
    HelpWindow* helpWindow() const { return help_; }
    PortalWindow* portalWindow() const { return portal_; }
    PrintWindow* printWindow() const { return printWindow_; }
    PresentWindow* presentWindow() const { return present_; }
    MerlinWindow* merlinWindow() const { return merlin_; }
    CashWindow* cashWindow() const { return cash_; }
    RandomWindow* randomWindow() const { return random_; }
    PrimesWindow* primesWindow() const { return primes_; }
    PassKeyWindow* passKeyWindow() const { return passKey_; }
    SummaryWindow* summaryWindow() const { return summary_; }
    TTestWindow* tTestWindow() const { return tTest_; }
    AnovaWindow* anovaWindow() const { return anova_; }
    CorrelationWindow* correlationWindow() const { return correlation_; }

    // Offers the matrices earlier runs left not kept in any file (after start()).
    void offerRecovery();
    // Where the console's matrix is written aside while it is not kept in a file.
    RecoveryFolder recoveryFolder() const;
    // Null until a console is loaded, and null again after unloadConsole or quit.
    RecoveryKeeper* recoveryKeeper() const { return keeper_.get(); }
    // How soon after a change the matrix is written aside (for consoles loaded from now on).
    void setRecoveryDelay(std::chrono::milliseconds delay) { recoveryDelay_ = delay; }

    // The password change, offered by the start screen.
    void changePassword();

    // The model, its keeper and its window are created on the first call only; later calls return
    // the same model.
    ConsoleModel& loadConsole() override;
    // True from loadConsole until unloadConsole releases the model.
    bool isConsoleLoaded() const override { return console_ != nullptr; }
    void showConsole() override;
    void setConsoleVisible(bool visible) override;
    // Also unloads the presentation and print windows, which were built on the console model.
    void unloadConsole() override;
    // Each call discards any earlier start screen and makes a new one.
    void showStartScreen() override;
    void unloadStartScreen() override;
    void showInputSource() override;
    void unloadInputSource() override;
    void showKeyboardWizard() override;
    void unloadKeyboardWizard() override;
    void resetKeyboardWizard() override;
    void showSaveWindow() override;
    void unloadSaveWindow() override;
    // Like the start screen, the About box is made anew on each call.
    void showAbout() override;
    void showHelp() override;
    void unloadHelp() override;
    void showRecordPresentation() override;
    void unloadRecordPresentation() override;
    void showPrintWindow() override;
    void unloadPrintWindow() override;
    void showPortal() override;
    void unloadPortal() override;
    void showMerlin(const QStringList& fieldIds, int rows, int cols) override;
    void unloadMerlin() override;
    void showCashFlow(const QStringList& fieldIds) override;
    void unloadCashFlow() override;
    void showRandomSets(int rows, int cols) override;
    void unloadRandomSets() override;
    void showPrimeSets(int rows, int cols) override;
    void unloadPrimeSets() override;
    void showPassKey() override;
    void unloadPassKey() override;
    void showSummaryStatistics(const QStringList& fieldIds) override;
    void unloadSummaryStatistics() override;
    void showTTests(const QStringList& fieldIds) override;
    void unloadTTests() override;
    void showAnova(const QStringList& fieldIds) override;
    void unloadAnova() override;
    void showCorrelation(const QStringList& fieldIds) override;
    void unloadCorrelation() override;
    // Drops the keeper, closes or abandons the open files, then ends the event loop with code 0.
    void quit() override;

private:
    // Creates a W from the session only when the pointer is null, and returns the window either
    // way.
    template <typename W>
    W* loadTool(QPointer<W>& window);

    // The declaration order matters. session_ is built from the members above it and dereferences
    // services_, and lock_ uses drive_ and files_, so each must be declared after what it uses.
    Drive drive_;
    std::unique_ptr<Services> services_;
    Workspace workspace_;
    SequentialFiles files_;
    InfoWindows infoWindows_;
    Session session_;
    std::unique_ptr<PasswordLock> lock_;
    // Kept after start() returns, so changePassword can put a new password into its password box.
    std::unique_ptr<LoginWindow> login_;
    std::unique_ptr<ConsoleModel> console_;
    std::unique_ptr<RecoveryKeeper> keeper_;
    // This is read only when a console is loaded, so a change applies from the next console on.
    std::chrono::milliseconds recoveryDelay_ = RecoveryKeeper::kDelay;
    // The console window is not deleted on close, and unloadConsole deletes the model once this
    // window is destroyed.
    QPointer<ConsoleWindow> consoleWindow_;
    QPointer<StartScreen> startScreen_;
    QPointer<InputSourceWindow> inputSource_;
    QPointer<AboutBox> about_;
    QPointer<SaveWindow> saveWindow_;
    QPointer<KeyboardWizardWindow> wizard_;
    QPointer<HelpWindow> help_;
    QPointer<PortalWindow> portal_;
    QPointer<PrintWindow> printWindow_;
    QPointer<PresentWindow> present_;
    QPointer<MerlinWindow> merlin_;
    QPointer<CashWindow> cash_;
    QPointer<RandomWindow> random_;
    QPointer<PrimesWindow> primes_;
    QPointer<PassKeyWindow> passKey_;
    QPointer<SummaryWindow> summary_;
    QPointer<TTestWindow> tTest_;
    QPointer<AnovaWindow> anova_;
    QPointer<CorrelationWindow> correlation_;
};

}  // namespace vorn
