#include "console/recovery_keeper.h"

#include "console/recovery_file.h"
#include "workspace/flex_grid.h"

namespace vorn {

RecoveryKeeper::RecoveryKeeper(FlexGrid& grid, std::unique_ptr<RecoveryClaim> claim,
                               std::chrono::milliseconds delay)
    : grid_(grid), claim_(std::move(claim)) {
    timer_.setSingleShot(true);
    timer_.setInterval(delay);
    connect(&timer_, &QTimer::timeout, this, &RecoveryKeeper::writeNow);
    connect(&grid_, &FlexGrid::cellChanged, this, &RecoveryKeeper::changed);
    connect(&grid_, &FlexGrid::shapeReset, this, &RecoveryKeeper::changed);
    connect(&grid_, &FlexGrid::textsKept, this, &RecoveryKeeper::kept);
    // A matrix that arrives not kept (a recovered one) is guarded from the start.
    changed();
}

RecoveryKeeper::~RecoveryKeeper() {
    finish();
}

const QString& RecoveryKeeper::matrixPath() const {
    static const QString none;
    return claim_ ? claim_->matrixPath() : none;
}

bool RecoveryKeeper::upToDate() const {
    return !grid_.textsChangedSinceKept() || writtenRevision_ == grid_.textRevision();
}

void RecoveryKeeper::changed() {
    if (!finished_ && claim_ && !upToDate() && !timer_.isActive()) {
        timer_.start();
    }
}

void RecoveryKeeper::writeNow() {
    if (finished_ || !claim_ || upToDate()) {
        return;
    }
    if (writing_) {
        // One write at a time; the one under way asks again when it is done.
        return;
    }
    // The time in UTC: turning it into local time on the writer's thread would read the
    // process's time zone state beside this thread.
    writing_ =
        Snapshot{grid_.texts().frozen(), QDateTime::currentDateTimeUtc(), grid_.textRevision()};
    const unsigned sequence = ++sequence_;
    writer_ = std::thread([this, sequence, path = claim_->matrixPath()] {
        problem_ = writeRecoveryFile(path, writing_->texts, writing_->takenAt);
        QMetaObject::invokeMethod(
            this, [this, sequence] { collect(sequence); }, Qt::QueuedConnection);
    });
}

void RecoveryKeeper::collect(unsigned sequence) {
    if (sequence != sequence_ || !writer_.joinable()) {
        return;  // taken in already by waitForWrite
    }
    writer_.join();
    const std::uint64_t revision = writing_->revision;
    writing_.reset();
    if (problem_.isEmpty()) {
        writtenRevision_ = revision;
        dropEarlier();
        emit written(revision);
    } else {
        emit failed(problem_);
    }
    // Changes made while it was written wait for their own turn.
    changed();
}

void RecoveryKeeper::adopt(std::unique_ptr<RecoveryClaim> earlier) {
    earlier_ = std::move(earlier);
    if (!grid_.textsChangedSinceKept()) {
        dropEarlier();
    }
}

void RecoveryKeeper::dropEarlier() {
    if (earlier_) {
        earlier_->discardMatrix();
        earlier_.reset();
    }
}

void RecoveryKeeper::waitForWrite() {
    collect(sequence_);
}

void RecoveryKeeper::kept() {
    timer_.stop();
    waitForWrite();
    if (claim_) {
        claim_->discardMatrix();
    }
    dropEarlier();
    writtenRevision_.reset();
}

void RecoveryKeeper::finish() {
    if (finished_) {
        return;
    }
    waitForWrite();
    timer_.stop();
    finished_ = true;
    disconnect(&grid_, nullptr, this, nullptr);
    if (!claim_) {
        earlier_.reset();  // nothing was written here: the earlier copy stays for the next start
        return;
    }
    if (!grid_.textsChangedSinceKept()) {
        claim_->discardMatrix();
        dropEarlier();
    } else if (writtenRevision_ != grid_.textRevision()) {
        const QString problem = writeRecoveryFile(claim_->matrixPath(), grid_.texts().frozen(),
                                                  QDateTime::currentDateTimeUtc());
        if (problem.isEmpty()) {
            dropEarlier();
        } else {
            emit failed(problem);
        }
    }
    earlier_.reset();
    claim_.reset();
}

}  // namespace vorn
