#pragma once

#include <QtGlobal>

namespace vorn {

// The program's one sequence of uniform values in [0, 1), which the random sets continue from
// one Compute to the next. The argument of a draw decides what it gives: a positive argument the
// next value, zero the value given last again, a negative one re-seeds the sequence from the
// argument itself before it draws (so the same negative argument always gives the same value).
class UniformSequence {
public:
    // A sequence starting somewhere unpredictable.
    UniformSequence();
    // A sequence that always starts the same way, for tests and reproducible runs.
    explicit UniformSequence(quint64 seed);

    double next(double argument = 1.0);

private:
    void reseed(quint64 seed);
    double draw();

    quint64 state_ = 0;
    double last_ = 0.0;
};

}  // namespace vorn
