#pragma once

#include <QString>

#include "workspace/number_text.h"

namespace vorn::stats {

// How the analysis of variance shows its figures, in the window and on the command line alike.
inline QString anovaMeanText(double mean) {
    return formatMask(mean, u"####.00");
}
inline QString anovaSumOfSquaresText(double ss) {
    return formatMask(ss, u"######.00");
}
inline QString anovaDegreesText(double df) {
    return formatMask(df, u"####");
}
inline QString anovaMeanSquareText(double ms) {
    return formatMask(ms, u"#####.00");
}
inline QString anovaFText(double f) {
    return formatMask(f, u"###.00");
}
// F's probability and a pair's Tukey probability.
inline QString anovaProbabilityText(double p) {
    return formatMask(p, u"#.000000");
}
// A difference of two means and the HSD it is judged against.
inline QString anovaDifferenceText(double difference) {
    return formatMask(difference, u"#####.00");
}

}  // namespace vorn::stats
