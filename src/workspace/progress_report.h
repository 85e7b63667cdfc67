#pragma once

#include <QtGlobal>
#include <limits>

namespace vorn {

class Services;

// How far a long operation has come, told to the services a little at a time. The operation
// says how many steps it has (records read, rows written ...) and calls reach() from its loop;
// only about every 1/256th of the way, and at the end, goes on to the services, so a loop over a
// million records pays one comparison per record. A report made without services tells nobody
// (the command line, the benchmarks).
class ProgressReport {
public:
    ProgressReport() = default;
    explicit ProgressReport(Services& services) : services_(&services) {}

    // Counting starts again at 0 of `total` steps.
    void start(qint64 total);
    // `done` steps of the total are behind.
    void reach(qint64 done) {
        if (done >= next_) {
            tell(done);
        }
    }
    // Every step is behind.
    void finish();

private:
    void tell(qint64 done);

    Services* services_ = nullptr;
    qint64 total_ = 0;
    qint64 stride_ = 1;
    qint64 next_ = std::numeric_limits<qint64>::max();
};

}  // namespace vorn
