#pragma once

#include <QList>
#include <QStringList>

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

// "Compute" over the fields whose list items are selected. Answers false when the computation
// failed: the "Input data error" message has been shown and the window must go.
bool tTestCompute(Session& session, const FlexGrid& matrix, const QList<bool>& selected,
                  TTestSheet& sheet);

}  // namespace vorn
