#include "workspace/uniform_sequence.h"

#include <QRandomGenerator>
#include <bit>

namespace vorn {

UniformSequence::UniformSequence() : UniformSequence(QRandomGenerator::system()->generate64()) {}

UniformSequence::UniformSequence(quint64 seed) {
    reseed(seed);
}

void UniformSequence::reseed(quint64 seed) {
    state_ = seed;
    // "The value given last" has a meaning before the first draw too.
    last_ = draw();
}

// SplitMix64: every seed, zero included, starts a full-period sequence of well-mixed values.
double UniformSequence::draw() {
    state_ += 0x9E3779B97F4A7C15ULL;
    quint64 z = state_;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    z ^= z >> 31;
    // The top 53 bits: every value a multiple of 2^-53, 1 itself never reached.
    return static_cast<double>(z >> 11) * 0x1.0p-53;
}

double UniformSequence::next(double argument) {
    if (argument == 0.0) {
        return last_;
    }
    if (argument < 0.0) {
        reseed(std::bit_cast<quint64>(argument));
        return last_;
    }
    last_ = draw();
    return last_;
}

}  // namespace vorn
