#pragma once

#include <QString>

#include "workspace/number_text.h"

namespace vorn::stats {

// How the t-test shows its figures, in the window and on the command line alike.
inline QString tTestMeanText(double mean) {
    return formatMask(mean, u"########.000");
}
inline QString tTestSdText(double sd) {
    return formatMask(sd, u"#######.000");
}
// A pair's t and its two-tailed probability (alpha).
inline QString tTestPairText(double value) {
    return formatMask(value, u"##.00");
}

}  // namespace vorn::stats
