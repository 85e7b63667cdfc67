#pragma once

#include <QList>
#include <QString>

#include "tools/shared/compute_result.h"
#include "workspace/flex_grid.h"

namespace vorn {

struct Session;

// The correlation window's results: the coefficient grid grdR, the critical-value table grdRSIG
// as the table file holds it, and the line saying at which degrees of freedom and critical values
// the colours were judged.
struct CorrelationSheet {
    FlexGrid grdR{3, 3};
    FlexGrid grdRSIG{40, 3};
    QString lblCritical;
};

// "Compute": loads the critical-value table, correlates the fields whose list items are
// selected (in matrix column order) and colours each coefficient white, green (beyond the 95 %
// critical |r| at n - 2 degrees of freedom) or cyan (beyond the 99 % one); lblCritical then
// tells at which degrees of freedom. With no field selected it is done with an empty matrix. A
// failure shows the input-error message and leaves the grids as they are at that moment, and
// lblCritical as it was.
ComputeResult correlationCompute(Session& session, const FlexGrid& matrix,
                                 const QList<bool>& selected, CorrelationSheet& sheet);

}  // namespace vorn
