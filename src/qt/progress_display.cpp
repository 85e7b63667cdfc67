#include "qt/progress_display.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QProgressDialog>
#include <algorithm>
#include <memory>

#include "qt/owner_window.h"
#include "qt/qt_services.h"

namespace vorn {

namespace {

// The bar counts in these units whatever the operation counts in: its range is an int.
constexpr int kBarSteps = 1000;

const QString kWorking = QStringLiteral("Working...");

// Neither Escape nor the window's close box takes the dialog away mid-operation.
class OperationDialog : public QProgressDialog {
public:
    explicit OperationDialog(QWidget* owner)
        : QProgressDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {}

protected:
    void closeEvent(QCloseEvent* event) override { event->ignore(); }
    void keyPressEvent(QKeyEvent* event) override {
        if (event->key() == Qt::Key_Escape) {
            event->accept();
            return;
        }
        QProgressDialog::keyPressEvent(event);
    }
};

int barValue(qint64 done, qint64 total) {
    if (total <= 0) {
        return kBarSteps;
    }
    return static_cast<int>(std::clamp<qint64>(done, 0, total) * kBarSteps / total);
}

}  // namespace

ProgressDisplay::ProgressDisplay() {
    auto timer = std::make_shared<QElapsedTimer>();
    timer->start();
    clock_ = [timer] { return timer->elapsed(); };
}

ProgressDisplay::~ProgressDisplay() {
    delete dialog_;
}

void ProgressDisplay::begin() {
    running_ = true;
    startedAt_ = clock_();
}

void ProgressDisplay::end() {
    running_ = false;
    delete dialog_;
}

void ProgressDisplay::pause() {
    delete dialog_;
    startedAt_ = clock_();
}

void ProgressDisplay::report(qint64 done, qint64 total) {
    if (!running_ || updating_) {
        return;
    }
    const qint64 now = clock_();
    if (!dialog_) {
        if (now - startedAt_ < kDelayMs) {
            return;
        }
        show();
    } else if (now - updatedAt_ < kIntervalMs) {
        return;
    }
    updatedAt_ = now;
    // Painting the dialog runs the event loop a moment; a report from within it is not one.
    updating_ = true;
    // An operation of unknown length shows a moving bar until it can tell its total.
    const int maximum = total > 0 ? kBarSteps : 0;
    if (dialog_->maximum() != maximum) {
        dialog_->setRange(0, maximum);
    }
    dialog_->setValue(barValue(done, total));
    QCoreApplication::processEvents();
    updating_ = false;
}

void ProgressDisplay::show() {
    // The operation's own windows may be out of sight: the owner is whatever the user sees,
    // and with nothing in sight the dialog is a window of its own that must not look to Qt
    // like the program's last window when it goes.
    auto* dialog = new OperationDialog(ownerWindow());
    dialog->setAttribute(Qt::WA_QuitOnClose, false);
    dialog->setWindowModality(Qt::ApplicationModal);
    dialog->setWindowTitle(applicationTitle());
    dialog->setLabelText(kWorking);
    dialog->setAccessibleName(kWorking);
    dialog->setCancelButton(nullptr);
    dialog->setAutoReset(false);
    dialog->setAutoClose(false);
    dialog->setMinimumDuration(0);
    dialog->setMinimumWidth(320);
    dialog_ = dialog;
    dialog->show();
}

}  // namespace vorn
