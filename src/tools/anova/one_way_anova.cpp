/*
 * Computes a one-way ANOVA with Tukey-Kramer pair comparisons over the request's columns. Each
 * group's values are read through one ShiftedReader into a shared offsets vector, with starts
 * marking where each group begins. Each group also gets an exact decimal sum, and these give the
 * group means and sums of squares and, once merged, the grand mean. F's probability and the q
 * quantiles then lead to each pair's HSD and probability. Any data problem returns at once, with
 * the result filled only as far as the run got.
 */
#include "tools/anova/one_way_anova.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "tools/numeric/accurate_sum.h"
#include "tools/numeric/column_values.h"
#include "tools/numeric/decimal_number.h"
#include "tools/numeric/distributions.h"
#include "tools/numeric/studentized_range.h"
#include "tools/numeric/vector_state.h"

namespace vorn::stats {

AnovaOutcome oneWayAnova(const AnovaRequest& request) {
    clearUpperVectorState();
    AnovaOutcome outcome;
    AnovaResult& result = outcome.result;
    const auto k = request.columns.size();
    ShiftedReader reader;  // one shift for all groups keeps their means comparable
    std::vector<double> offsets;
    // starts[g] is the first offset of group g; the push after the loop makes starts[g + 1] its
    // end, so group g spans starts[g + 1] - starts[g] values.
    std::vector<std::size_t> starts;
    std::vector<ExactDecimalSum> sums(k);
    for (std::size_t g = 0; g < k; ++g) {
        const ColumnCells& cells = request.columns[g];
        const int count = valuesBeforeEmptyCell(cells);
        starts.push_back(offsets.size());
        if (auto problem = readOffsets(reader, cells, count, static_cast<int>(g), offsets, nullptr,
                                       &sums[g])) {
            outcome.problem = problem;
            return outcome;
        }
        // An empty group stops the run, and the problem names it by its position in the selection.
        if (count == 0) {
            DataProblem problem;
            problem.kind = DataProblem::Kind::NoValues;
            problem.field = static_cast<int>(g);
            outcome.problem = problem;
            return outcome;
        }
        result.n.push_back(count);
    }
    starts.push_back(offsets.size());
    result.dfBetween = static_cast<int>(k) - 1;
    // N - k: three groups of one value each give 3 - 3 = 0 and end the run, while sizes 1, 1 and 2
    // give 1.
    result.dfWithin = static_cast<int>(offsets.size()) - static_cast<int>(k);
    if (result.dfWithin <= 0) {
        outcome.problem = DataProblem::of(DataProblem::Kind::NoDegreesOfFreedom);
        return outcome;
    }

    // Group means, the grand mean, and the two sums of squares about them.
    std::vector<double> groupMean(k);
    ExactDecimalSum all;
    AccurateSum within;
    for (std::size_t g = 0; g < k; ++g) {
        const FieldSums group = fieldSums(sums[g], reader.shiftNumber(), offsets.data() + starts[g],
                                          starts[g + 1] - starts[g]);
        // groupMean keeps each mean relative to the shift, and the between-groups sum and the pair
        // differences are formed from these; result.mean gets the actual means for display.
        groupMean[g] = group.meanOffset;
        within += group.sumSquares;
        all.merge(sums[g]);
        result.mean.push_back(group.mean);
    }
    const double grand = exactMeanOffset(all, reader.shiftNumber(), offsets.size());
    AccurateSum between;
    for (std::size_t g = 0; g < k; ++g) {
        const double d = groupMean[g] - grand;
        // This is the sum of n_g (m_g - grand)^2. For example, sizes 2 and 4 with offset means 1
        // and 4 give a grand mean of 18 / 6 = 3, and 2 * 4 + 4 * 1 = 12.
        between += result.n[g] * d * d;
    }
    result.ssBetween = between.value();
    result.ssWithin = within.value();
    result.msBetween = result.ssBetween / result.dfBetween;
    result.msWithin = result.ssWithin / result.dfWithin;
    // Sums of squares that overflow end the run as out of range, with field -1 because no single
    // field is to blame.
    if (!std::isfinite(result.ssBetween) || !std::isfinite(result.ssWithin)) {
        outcome.problem = outOfRange(-1, QStringLiteral("sum of squares"));
        return outcome;
    }
    // The test is written negated so that a NaN mean square fails it too. Groups that are each
    // constant give MS_within 0 and NoVariation here, instead of an F divided by zero.
    if (!(result.msWithin > 0)) {
        DataProblem problem;
        problem.kind = DataProblem::Kind::NoVariation;
        outcome.problem = problem;
        return outcome;
    }
    result.f = result.msBetween / result.msWithin;
    result.p = fisherUpperTail(result.f, result.dfBetween, result.dfWithin);

    const int groups = static_cast<int>(k);
    result.q05 = studentizedRangeQuantile(0.95, groups, result.dfWithin);
    result.q01 = studentizedRangeQuantile(0.99, groups, result.dfWithin);
    const auto standardError = [&](std::size_t a, std::size_t b) {
        return std::sqrt(result.msWithin / 2 * (1.0 / result.n[a] + 1.0 / result.n[b]));
    };
    // The largest standard error of any pair comes from the two smallest groups: sizes 5, 3, 8
    // sort to 3, 5, 8 and use 1/3 + 1/5. With fewer than two groups, hsd05 and hsd01 stay 0.
    std::vector<int> sizes = result.n;
    std::sort(sizes.begin(), sizes.end());
    if (sizes.size() >= 2) {
        const double largest = std::sqrt(result.msWithin / 2 * (1.0 / sizes[0] + 1.0 / sizes[1]));
        result.hsd05 = result.q05 * largest;
        result.hsd01 = result.q01 * largest;
    }
    for (std::size_t a = 0; a < k; ++a) {
        for (std::size_t b = a + 1; b < k; ++b) {
            AnovaPair pair;
            pair.a = static_cast<int>(a);
            pair.b = static_cast<int>(b);
            pair.diff = std::fabs(groupMean[a] - groupMean[b]);
            const double se = standardError(a, b);
            pair.hsd05 = result.q05 * se;
            pair.hsd01 = result.q01 * se;
            // The pair's studentized statistic is diff / se, at the same k and df_within as q05
            // and q01.
            pair.p = request.pairProbabilities
                         ? studentizedRangeUpperTail(pair.diff / se, groups, result.dfWithin)
                         : std::numeric_limits<double>::quiet_NaN();
            result.pairs.push_back(pair);
        }
    }
    return outcome;
}

}  // namespace vorn::stats
