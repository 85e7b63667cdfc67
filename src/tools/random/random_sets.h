#pragma once

#include <QString>
#include <optional>
#include <vector>

#include "tools/shared/compute_result.h"

namespace vorn {

class FlexGrid;
class UniformSequence;
struct Session;

// One request for sets of random whole numbers, as the boxes give it.
struct RandomRequest {
    double sets = 0;     // S
    double numbers = 0;  // N
    double low = 0;      // L (the box's value; its whole part's magnitude is used)
    double high = 0;     // H (likewise)
    double seed = 0;     // T, the starting seed before it is divided by 100000
};

// The sets in generation order, each with its N numbers (the extra number drawn for every set
// is not kept). Nothing when the numbers' key overflows a double.
using RandomSets = std::vector<std::vector<double>>;

// Draws floor(S) sets of N + 1 numbers from the sequence with the starting seed's rules: a
// positive seed continues the sequence, 0 repeats its last value, a negative one re-seeds it at
// every draw. Each number is floor((H - L) x) + L, x the seed plus the drawn value (less 1 when
// that reaches 1).
std::optional<RandomSets> drawRandomSets(const RandomRequest& request, UniformSequence& sequence);

// The window's limits on top of the drawing: at most 3000 sets and 50 numbers a set, and no
// more of either than the console has rows and columns.
inline constexpr int kMaxRandomSets = 3000;
inline constexpr int kMaxRandomNumbers = 50;

// What the random sets window (frmRandom) shows besides its widgets.
struct RandomBoxes {
    QString txtMaxSets;
    QString txtMaxNumber;
    QString txtSets;
    QString txtNumber;
    QString txtRangeLo;
    QString txtRangeHi;
    QString txtStart;
};

// Compute: empties the console, then writes set k into row k. Done: the window goes and the
// console comes back. Failed: the message is shown, the window stays and the console stays
// hidden and empty.
ComputeResult computeRandomSets(Session& session, RandomBoxes& boxes, FlexGrid& CCost);

}  // namespace vorn
