#pragma once

#include <QDateTime>
#include <QObject>
#include <QTimer>
#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <thread>

#include "console/recovery_folder.h"
#include "workspace/text_matrix.h"

namespace vorn {

class FlexGrid;

// Keeps a copy of the console's matrix on the drive while it is not kept in any file, so that
// a crash, a kill or a power cut loses at most the last moments of work.
//
// A change starts the clock: at most `delay` later the grid's texts are taken (a copy that
// shares them) and written aside on a thread of their own, so the console never waits for the
// disk. Once the texts are kept in a file (a save), the copy goes. When the keeper ends (the
// console closes or the program ends), a matrix still not kept is written at once and left
// for the next start to offer.
class RecoveryKeeper : public QObject {
    Q_OBJECT
public:
    static constexpr std::chrono::milliseconds kDelay{30'000};

    RecoveryKeeper(FlexGrid& grid, std::unique_ptr<RecoveryClaim> claim,
                   std::chrono::milliseconds delay = kDelay);
    ~RecoveryKeeper() override;

    // Writes what is not written yet and lets the name go; the keeper does nothing afterwards.
    void finish();

    // An earlier copy of the matrix the console now holds (one recovered at the start): it goes
    // once this keeper has written a copy of its own or the matrix is kept in a file, and stays
    // for the next start if neither happens.
    void adopt(std::unique_ptr<RecoveryClaim> earlier);

    // Waits for a write under way; for an orderly end and for tests.
    void waitForWrite();
    const QString& matrixPath() const;

signals:
    // A copy of the texts as they were at `revision` is on the drive in full.
    void written(quint64 revision);
    // A copy could not be written; the next change tries again.
    void failed(const QString& why);

private:
    struct Snapshot {
        FrozenTexts texts;
        QDateTime takenAt;
        std::uint64_t revision = 0;
    };

    void changed();
    void writeNow();
    // Takes in the result of the write under way, once its thread is done.
    void collect(unsigned sequence);
    void kept();
    void dropEarlier();
    bool upToDate() const;

    FlexGrid& grid_;
    std::unique_ptr<RecoveryClaim> claim_;
    std::unique_ptr<RecoveryClaim> earlier_;
    QTimer timer_;
    std::thread writer_;
    // The texts being written: let go here, on the thread that took them.
    std::optional<Snapshot> writing_;
    QString problem_;        // the writer's answer, read once it has been joined
    unsigned sequence_ = 0;  // which write a late notice of completion is about
    std::optional<std::uint64_t> writtenRevision_;
    bool finished_ = false;
};

}  // namespace vorn
