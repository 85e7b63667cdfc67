#include "navigator/ui/webrova_app.h"

#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>

#include "navigator/ui/webrova_window.h"
#include "qt/desktop_conventions.h"
#include "qt/qt_services.h"
#include "thoughts/ui/recall_window.h"
#include "thoughts/ui/search_window.h"
#include "workspace/private_drive.h"
#include "workspace/registry_file.h"

namespace vorn {

namespace {

void bringForward(QWidget* window) {
    window->showMaximized();
    window->raise();
    window->activateWindow();
}

template <typename W>
void unload(QPointer<W>& window) {
    if (window) {
        window->hide();
        window->deleteLater();
        window = nullptr;
    }
}

}  // namespace

WebrovaApp::WebrovaApp(const QString& driveRoot, std::unique_ptr<Services> services)
    : drive_(driveRoot),
      services_(services ? std::move(services)
                         : std::make_unique<QtServices>(
                               drive_.resolve(QString::fromLatin1(RegistryFile::kPath)),
                               drive_.resolve(QStringLiteral("C:\\VORN\\Print")))),
      thoughts_(drive_),
      session_{*services_, drive_, files_, thoughts_},
      main_(std::make_unique<WebrovaWindow>(session_)) {
    // Closing the last window shown must not end the program behind the user's back: only
    // Exit does.
    QApplication::setQuitOnLastWindowClosed(false);
    followDesktopConventions();
    files_.keepPrivateBelow(drive_.root());
    QObject::connect(main_.get(), &WebrovaWindow::recallRequested, main_.get(),
                     [this] { openRecall(); });
    QObject::connect(main_.get(), &WebrovaWindow::exitRequested, main_.get(), [this] { exit(); });
}

WebrovaApp::~WebrovaApp() {
    delete search_;
    delete recall_;
}

RecallWindow* WebrovaApp::recallWindow() const {
    return recall_;
}

SearchWindow* WebrovaApp::searchWindow() const {
    return search_;
}

void WebrovaApp::start() {
    bringForward(main_.get());
    // The web pages work without the drive; the notes and lists need it, so the user hears of a
    // drive that cannot be used now rather than at the first note that is lost.
    const QString program = QStringLiteral("Webrova");
    if (const std::optional<QString> problem = prepareDrive(drive_, {})) {
        services_->msgBox(driveProblemMessage(program, drive_, *problem), Buttons::Ok,
                          Icon::Critical, program);
    }
    // What the user types first is most likely a note.
    main_->txtThoughts->setFocus();
}

void WebrovaApp::openRecall() {
    if (!recall_) {
        recall_ = new RecallWindow(session_);
        QObject::connect(recall_, &RecallWindow::findRequested, recall_, [this] { openSearch(); });
        QObject::connect(recall_, &RecallWindow::returnRequested, recall_,
                         [this] { closeRecall(); });
    }
    bringForward(recall_);
    recall_->recall();
    recall_->lstThoughts->setFocus();
}

void WebrovaApp::closeRecall() {
    unload(recall_);
    bringForward(main_.get());
}

void WebrovaApp::openSearch() {
    if (!search_) {
        search_ = new SearchWindow(session_);
        QObject::connect(search_, &SearchWindow::returnRequested, search_,
                         [this] { closeSearch(); });
    }
    // A recall window closed and opened again while the search stayed open is a new window.
    search_->openFrom(recall_);
    bringForward(search_);
    search_->txtTarget->setFocus();
}

void WebrovaApp::closeSearch() {
    unload(search_);
    if (recall_) {
        recall_->raise();
        recall_->activateWindow();
    }
}

void WebrovaApp::exit() {
    unload(search_);
    unload(recall_);
    main_->hide();
    files_.closeAllOrAbandon();
    QApplication::quit();
}

}  // namespace vorn
