#pragma once

#include <cmath>

namespace vorn::stats {

// A running sum with Neumaier's compensation: the rounding error of every addition is kept and
// added back at the end, so a sum of n terms is as accurate as if it were formed in about twice
// the precision, whatever the order and the signs of the terms.
class AccurateSum {
public:
    void add(double x) {
        const double t = sum_ + x;
        if (std::fabs(sum_) >= std::fabs(x)) {
            compensation_ += (sum_ - t) + x;
        } else {
            compensation_ += (x - t) + sum_;
        }
        sum_ = t;
    }
    AccurateSum& operator+=(double x) {
        add(x);
        return *this;
    }
    double value() const { return sum_ + compensation_; }

private:
    double sum_ = 0;
    double compensation_ = 0;
};

}  // namespace vorn::stats
