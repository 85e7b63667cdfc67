#pragma once

#include <QStringList>
#include <optional>
#include <vector>

#include "tools/numeric/column_cells.h"
#include "tools/numeric/data_problem.h"

namespace vorn::stats {

// Pearson's r for every pair of the selected fields, judged at df = n - 2.
struct CorrelationRequest {
    QStringList fields;
    std::vector<ColumnCells> columns;  // one per field, records 1..n each (equal lengths)
};

struct CorrelationResult {
    int n = 0;
    int df = 0;                          // n - 2
    std::vector<std::vector<double>> r;  // k x k, 1 on the diagonal
    std::vector<std::vector<double>> p;  // two-tailed p of each r, 0 on the diagonal; NaN if df < 1
    // Critical |r| at the two-tailed .05 and .01 levels for df; NaN when df < 1.
    double critical95 = 0;
    double critical99 = 0;
};

struct CorrelationOutcome {
    std::optional<DataProblem> problem;
    CorrelationResult result;
};

// Every cell of the selected fields must be a number; a field whose values are all equal has no
// r. Values are read as exact decimal offsets from each field's first value; the sums of products
// are two-pass with compensated sums.
CorrelationOutcome correlate(const CorrelationRequest& request);

}  // namespace vorn::stats
