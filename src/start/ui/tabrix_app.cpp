#include "start/ui/tabrix_app.h"

#include <QApplication>
#include <QLineEdit>

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "console/ui/console_window.h"
#include "intake/ui/input_source_window.h"
#include "qt/desktop_conventions.h"
#include "start/password_lock.h"
#include "start/recovery_offer.h"
#include "start/ui/about_box.h"
#include "start/ui/login_window.h"
#include "start/ui/start_screen.h"
#include "workspace/private_drive.h"
#include "workspace/registry_file.h"

namespace vorn {

namespace {

std::unique_ptr<Services> desktopServices(const Drive& drive) {
    return std::make_unique<QtServices>(drive.resolve(QString::fromLatin1(RegistryFile::kPath)),
                                        drive.resolve(QStringLiteral("C:\\VORN\\Print")));
}

template <typename W>
void unload(QPointer<W>& window) {
    if (window) {
        window->hide();
        window->deleteLater();
        window = nullptr;
    }
}

// Shows a window and brings it forward; one already on screen is not made again.
void present(QWidget* window, bool maximized = false) {
    if (maximized) {
        window->showMaximized();
    } else {
        window->show();
    }
    window->raise();
    window->activateWindow();
}

}  // namespace

namespace {

// A matrix's large arrays (cell handles, text chunks, a sort's keys) come from the system and go
// back to it when freed. The allocator would otherwise raise its threshold after the first
// large block is freed and keep later temporaries, such as a sort's keys, in the heap after
// they are freed: a sort's memory would stay with the process.
void keepLargeBlocksApart() {
#ifdef __GLIBC__
    mallopt(M_MMAP_THRESHOLD, 256 * 1024);
#endif
}

}  // namespace

TabrixApp::TabrixApp(const QString& driveRoot, std::unique_ptr<Services> services)
    : drive_(driveRoot),
      services_(services ? std::move(services) : desktopServices(drive_)),
      session_{workspace_, *services_, drive_, files_, *this, infoWindows_},
      lock_(std::make_unique<PasswordLock>(drive_, files_)) {
    files_.keepPrivateBelow(drive_.root());
    // Only the program's own exits end it; a window closed last, or a message box closed while
    // no window was active, must not take the matrix with it.
    QApplication::setQuitOnLastWindowClosed(false);
    keepLargeBlocksApart();
    followDesktopConventions();
}

TabrixApp::~TabrixApp() {
    keeper_.reset();
    for (QWidget* w : std::initializer_list<QWidget*>{
             consoleWindow_, startScreen_, inputSource_, about_, saveWindow_, wizard_, help_,
             portal_, printWindow_, present_, merlin_, cash_, random_, primes_, passKey_, summary_,
             tTest_, anova_, correlation_}) {
        delete w;
    }
}

bool TabrixApp::start() {
    // A drive that cannot be used is said so now, not found out as a wrong password at login.
    const QString program = QStringLiteral("Tabrix");
    if (const std::optional<QString> problem =
            prepareDrive(drive_, {QString::fromLatin1(PasswordLock::kReadPath)})) {
        services_->msgBox(driveProblemMessage(program, drive_, *problem), Buttons::Ok,
                          Icon::Critical, program);
        return false;
    }
    login_ = std::make_unique<LoginWindow>(*lock_, *services_);
    login_->exec();
    if (!login_->OK) {
        return false;
    }
    workspace_.MarkSet = false;
    workspace_.KeyTable = loadKeyTable(drive_);
    showStartScreen();
    workspace_.TypingBlocked = true;
    return true;
}

RecoveryFolder TabrixApp::recoveryFolder() const {
    return RecoveryFolder(drive_.resolve(QStringLiteral("C:\\VORN\\Recover")));
}

void TabrixApp::offerRecovery() {
    std::unique_ptr<RecoveryClaim> recovered = offerLeftMatrices(session_, recoveryFolder());
    if (recovered && keeper_) {
        keeper_->adopt(std::move(recovered));
    }
}

void TabrixApp::changePassword() {
    const std::optional<QString> password = lock_->change(*services_);
    if (password && login_) {
        login_->txtPassword->setText(*password);
    }
}

ConsoleModel& TabrixApp::loadConsole() {
    if (!console_) {
        console_ = std::make_unique<ConsoleModel>();
        keeper_ = std::make_unique<RecoveryKeeper>(console_->CCost, recoveryFolder().claimNew(),
                                                   recoveryDelay_);
        consoleWindow_ = new ConsoleWindow(session_, *console_);
        consoleWindow_->setAttribute(Qt::WA_DeleteOnClose, false);
    }
    return *console_;
}

void TabrixApp::showConsole() {
    loadConsole();
    consoleWindow_->setEnabled(console_->enabled);
    present(consoleWindow_);
}

void TabrixApp::setConsoleVisible(bool visible) {
    if (consoleWindow_) {
        consoleWindow_->setVisible(visible);
    }
}

void TabrixApp::showKeyboardWizard() {
    if (!wizard_) {
        wizard_ = new KeyboardWizardWindow(session_);
    }
    present(wizard_, true);
}

void TabrixApp::unloadKeyboardWizard() {
    unload(wizard_);
}

void TabrixApp::resetKeyboardWizard() {
    if (wizard_) {
        wizard_->reset();
    }
}
void TabrixApp::showSaveWindow() {
    if (!saveWindow_) {
        saveWindow_ = new SaveWindow(session_);
    }
    present(saveWindow_);
}

void TabrixApp::unloadSaveWindow() {
    unload(saveWindow_);
}

void TabrixApp::unloadConsole() {
    // Windows that show the console's matrix go with it.
    unload(present_);
    unload(printWindow_);
    // A matrix not kept in a file is written aside before it goes, and what it held stays for
    // undo, should the next load replace it.
    keeper_.reset();
    if (console_) {
        workspace_.history.noteClosed(MatrixState::of(workspace_, *console_));
    }
    // The grid goes with its window; the window is deleted once its handler has returned.
    ConsoleModel* model = console_.release();
    if (consoleWindow_) {
        connect(consoleWindow_, &QObject::destroyed, [model] { delete model; });
        unload(consoleWindow_);
    } else {
        delete model;
    }
}

void TabrixApp::showStartScreen() {
    unload(startScreen_);
    startScreen_ = new StartScreen(session_, [this] { changePassword(); });
    startScreen_->showMaximized();
}

void TabrixApp::unloadStartScreen() {
    unload(startScreen_);
}

void TabrixApp::showInputSource() {
    if (!inputSource_) {
        inputSource_ = new InputSourceWindow(session_);
    }
    inputSource_->clearOptions();
    present(inputSource_, true);
}

void TabrixApp::unloadInputSource() {
    unload(inputSource_);
}

void TabrixApp::showAbout() {
    unload(about_);
    about_ = new AboutBox(session_);
    about_->show();
}

void TabrixApp::showHelp() {
    if (!help_) {
        help_ = new HelpWindow(session_);
    }
    present(help_);
}

void TabrixApp::unloadHelp() {
    unload(help_);
}

void TabrixApp::showRecordPresentation() {
    if (!present_) {
        present_ = new PresentWindow(session_, loadConsole());
    }
    present_->showPresentation();
}

void TabrixApp::unloadRecordPresentation() {
    unload(present_);
}

void TabrixApp::showPrintWindow() {
    if (!printWindow_) {
        printWindow_ = new PrintWindow(session_, loadConsole());
    }
    present(printWindow_);
}

void TabrixApp::unloadPrintWindow() {
    unload(printWindow_);
}

void TabrixApp::showPortal() {
    if (!portal_) {
        portal_ = new PortalWindow(session_);
    }
    present(portal_);
}

void TabrixApp::unloadPortal() {
    unload(portal_);
}

void TabrixApp::showMerlin(const QStringList& fieldIds, int rows, int cols) {
    if (!merlin_) {
        merlin_ = new MerlinWindow(session_);
    }
    merlin_->prepare(fieldIds, rows, cols);
    present(merlin_, true);
}

void TabrixApp::unloadMerlin() {
    unload(merlin_);
}

void TabrixApp::showCashFlow(const QStringList& fieldIds) {
    if (!cash_) {
        cash_ = new CashWindow(session_);
    }
    cash_->appendFields(fieldIds);
    present(cash_, true);
}

void TabrixApp::unloadCashFlow() {
    unload(cash_);
}

void TabrixApp::showRandomSets(int rows, int cols) {
    if (!random_) {
        random_ = new RandomWindow(session_);
    }
    random_->propose(rows, cols);
    present(random_, true);
}

void TabrixApp::unloadRandomSets() {
    unload(random_);
}

void TabrixApp::showPrimeSets(int rows, int cols) {
    if (!primes_) {
        primes_ = new PrimesWindow(session_);
    }
    primes_->propose(rows, cols);
    present(primes_, true);
}

void TabrixApp::unloadPrimeSets() {
    unload(primes_);
}

void TabrixApp::showPassKey() {
    if (!passKey_) {
        passKey_ = new PassKeyWindow(session_);
    }
    present(passKey_, true);
}

void TabrixApp::unloadPassKey() {
    unload(passKey_);
}

template <typename W>
W* TabrixApp::loadTool(QPointer<W>& window) {
    if (!window) {
        window = new W(session_);
    }
    return window;
}

void TabrixApp::showSummaryStatistics(const QStringList& fieldIds) {
    SummaryWindow* window = loadTool(summary_);
    present(window, true);
    window->prepare(fieldIds);
}

void TabrixApp::unloadSummaryStatistics() {
    unload(summary_);
}

void TabrixApp::showTTests(const QStringList& fieldIds) {
    loadTool(tTest_)->appendFields(fieldIds);
    present(tTest_, true);
}

void TabrixApp::unloadTTests() {
    unload(tTest_);
}

void TabrixApp::showAnova(const QStringList& fieldIds) {
    loadTool(anova_)->appendFields(fieldIds);
    present(anova_, true);
}

void TabrixApp::unloadAnova() {
    unload(anova_);
}

void TabrixApp::showCorrelation(const QStringList& fieldIds) {
    loadTool(correlation_)->appendFields(fieldIds);
    present(correlation_, true);
}

void TabrixApp::unloadCorrelation() {
    unload(correlation_);
}

void TabrixApp::quit() {
    keeper_.reset();
    files_.closeAllOrAbandon();
    QApplication::exit(0);
}

}  // namespace vorn
