#pragma once

#include <QString>
#include <vector>

#include "tools/summary/summary_labels.h"
#include "tools/summary/summary_statistics.h"

namespace vorn::stats {

// One measure as the summary statistics show it, in the window and on the command line alike.
struct SummaryFigure {
    SummaryLabel label;  // the window's value caption that shows it
    QString caption;     // the fixed caption beside it
    QString text;        // the figure as shown; empty where the field does not reach the measure
};

// The sixteen measures in the window's order, top to bottom, each in its display format: the
// count as plain text, the median as plain text, the moments with "#######.000", the others with
// "########.000", a mean that cannot be computed as "XXXXX".
std::vector<SummaryFigure> summaryFigures(const SummaryResult& result);

}  // namespace vorn::stats
