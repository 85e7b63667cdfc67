#pragma once

#include <QStringList>
#include <optional>
#include <vector>

#include "tools/numeric/column_cells.h"
#include "tools/numeric/data_problem.h"

namespace vorn::stats {

// One-way analysis of variance with Tukey's HSD, as the ANOVA window shows it: the probability of F
// is its upper tail at (df_between, df_within); q comes from the studentized range distribution at
// (k, df_within); every pair gets the Tukey-Kramer HSD of its own two group sizes, which is the
// classical HSD q sqrt(MS_within / n) when the sizes are equal.
struct AnovaRequest {
    QStringList fields;
    // One per group, records 1..n; a group's values end at its first empty cell.
    std::vector<ColumnCells> columns;
    // The Tukey-adjusted probability of every pair (the windows show none; the command line does).
    bool pairProbabilities = true;
};

struct AnovaPair {
    int a = 0;  // positions in the selection, a < b
    int b = 0;
    double diff = 0;   // |mean_a - mean_b|
    double hsd05 = 0;  // q05 * sqrt(MS_within / 2 * (1/n_a + 1/n_b))
    double hsd01 = 0;
    double p = 0;  // P(Q > diff / that standard error) at (k, df_within); NaN when not asked for
};

struct AnovaResult {
    std::vector<int> n;
    std::vector<double> mean;
    double ssBetween = 0;
    double ssWithin = 0;
    int dfBetween = 0;
    int dfWithin = 0;
    double msBetween = 0;
    double msWithin = 0;
    double f = 0;
    double p = 0;  // P(F(df_between, df_within) >= f)
    double q05 = 0;
    double q01 = 0;
    // The largest HSD any pair needs: that of the two smallest groups.
    double hsd05 = 0;
    double hsd01 = 0;
    std::vector<AnovaPair> pairs;  // (0,1), (0,2), ..., (1,2), ...
};

struct AnovaOutcome {
    std::optional<DataProblem> problem;
    AnovaResult result;
};

// Every group needs a value, the whole at least one value more than there are groups, and the
// values within the groups some variation. Values are read as exact decimal offsets from one
// common shift, and the sums of squares are formed in two passes about the group means.
AnovaOutcome oneWayAnova(const AnovaRequest& request);

}  // namespace vorn::stats
