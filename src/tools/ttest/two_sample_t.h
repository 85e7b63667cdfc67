#pragma once

#include <QStringList>
#include <optional>
#include <vector>

#include "tools/numeric/column_cells.h"
#include "tools/numeric/data_problem.h"

namespace vorn::stats {

// Pooled two-sample Student t for every pair of the selected fields: weights
// N - 1, standard error sqrt(v (1/Na + 1/Nb)), df = Na + Nb - 2 of the pair, and the exact
// two-tailed probability of that t.
struct TTestRequest {
    QStringList fields;
    // One per field, records 1..n; a field's values end at its first empty cell.
    std::vector<ColumnCells> columns;
};

struct TTestField {
    int n = 0;
    double mean = 0;
    double sd = 0;  // with n - 1
};

struct TTestPair {
    int a = 0;  // positions in the selection, a < b
    int b = 0;
    double t = 0;  // |mean_a - mean_b| / standard error
    double df = 0;
    double p = 0;  // two-tailed
};

struct TTestResult {
    std::vector<TTestField> fields;
    std::vector<TTestPair> pairs;  // (0,1), (0,2), ..., (1,2), ...
};

struct TTestOutcome {
    std::optional<DataProblem> problem;
    TTestResult result;
};

// Only the selected fields are read. A field needs two values; a pair of fields whose values are
// all equal within each has no t.
TTestOutcome tTests(const TTestRequest& request);

}  // namespace vorn::stats
