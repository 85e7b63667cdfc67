#pragma once

#include <QPointer>
#include <QtGlobal>
#include <functional>

#include <QProgressDialog>

namespace vorn {

// The progress dialog of a long operation. It comes up only once the operation has run for
// `delay` and tells how far it has come, in front of the window the user sees; it is modal for
// the whole program, so no click or key reaches a window mid-operation, and it has no Cancel,
// since the operations cannot stop halfway. It is updated at most every `interval`; each update
// lets the dialog paint, which also hands events to the blocked windows (paints, never input).
class ProgressDisplay {
public:
    // Milliseconds from any fixed point; tests drive it by hand.
    using Clock = std::function<qint64()>;
    static constexpr qint64 kDelayMs = 500;
    static constexpr qint64 kIntervalMs = 80;

    ProgressDisplay();
    ~ProgressDisplay();
    ProgressDisplay(const ProgressDisplay&) = delete;
    ProgressDisplay& operator=(const ProgressDisplay&) = delete;

    void setClock(Clock clock) { clock_ = std::move(clock); }

    // An operation starts or ends; the end takes the dialog away.
    void begin();
    void end();
    void report(qint64 done, qint64 total);
    // A dialog of the operation's own (a question, a message) comes up: the progress dialog
    // goes, and the wait starts again for what follows the answer.
    void pause();

    // The dialog on screen, if any.
    QProgressDialog* dialog() const { return dialog_; }

private:
    void show();

    Clock clock_;
    bool running_ = false;
    bool updating_ = false;
    qint64 startedAt_ = 0;
    qint64 updatedAt_ = 0;
    QPointer<QProgressDialog> dialog_;
};

}  // namespace vorn
