#pragma once

#include <QList>
#include <QStringList>

#include "tools/shared/compute_result.h"
#include "workspace/flex_grid.h"

namespace vorn {

struct Session;

// The t-test window's results: grdMeans (t below the diagonal, alpha above it, coloured) and the
// three lists of identifier, mean and standard deviation of each selected field.
struct TTestSheet {
    FlexGrid grdMeans{2, 2};
    QStringList lstVariable;
    QStringList lstMean;
    QStringList lstStdDev;
};

// "Compute" over the fields whose list items are selected. Failed: the "Input data error"
// message has been shown and the window must go. Refused: "Please select 2 or more variables"
// was shown over a grid with only its diagonal marked.
ComputeResult tTestCompute(Session& session, const FlexGrid& matrix, const QList<bool>& selected,
                           TTestSheet& sheet);

}  // namespace vorn
