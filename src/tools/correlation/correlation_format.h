#pragma once

#include <QString>

#include "workspace/number_text.h"

namespace vorn::stats {

// How the correlation shows a coefficient and its critical values, in the window and on the
// command line alike.
inline QString correlationText(double r) {
    return formatMask(r, u"#.0000");
}

}  // namespace vorn::stats
