/*
 * Turns a step count into calls on the services: start sets the total and a stride, reach passes
 * on only counts at or past next_, and tell clamps the count and moves next_ on by the stride.
 */
#include "workspace/progress_report.h"

#include <algorithm>

#include "workspace/services.h"

namespace vorn {

namespace {
constexpr qint64 kReportsPerOperation = 256;
}  // namespace

void ProgressReport::start(qint64 total) {
    if (services_ == nullptr) {
        return;
    }
    total_ = std::max<qint64>(total, 0);
    // With 1000 steps the stride is 1000/256 = 3; with 100 steps the quotient is 0, so the stride
    // becomes 1.
    stride_ = std::max<qint64>(total_ / kReportsPerOperation, 1);
    tell(0);
}

void ProgressReport::finish() {
    if (services_ != nullptr) {
        tell(total_);
    }
}

void ProgressReport::tell(qint64 done) {
    done = std::min(done, total_);
    services_->progress(done, total_);
    next_ = done + stride_;
}

}  // namespace vorn
