/*
 * Computes Pearson's r for every pair of the requested fields in two passes. First, each field is
 * read and centred on an exactly computed mean, keeping the rounding left in the centred sum. Then
 * each sum of products of deviations is accumulated with compensation and corrected by those
 * leftovers. Coefficients, their two-tailed probabilities at df = n - 2, and both critical values
 * come from the shared distribution functions. The first failing field stops everything with its
 * DataProblem.
 */
#include "tools/correlation/correlation_matrix.h"

#include <algorithm>
#include <cmath>

#include "tools/numeric/accurate_sum.h"
#include "tools/numeric/column_values.h"
#include "tools/numeric/distributions.h"
#include "tools/numeric/vector_state.h"

namespace vorn::stats {

CorrelationOutcome correlate(const CorrelationRequest& request) {
    clearUpperVectorState();
    CorrelationOutcome outcome;
    CorrelationResult& result = outcome.result;
    const auto k = request.columns.size();
    // n comes from the first column; other columns are read only up to n cells.
    const int n = k == 0 ? 0 : static_cast<int>(request.columns.front().size());
    result.n = n;
    result.df = n - 2;

    // Centred values of every field, field by field.
    std::vector<std::vector<double>> centred(k);
    std::vector<double> residual(k, 0.0);
    for (std::size_t a = 0; a < k; ++a) {
        ShiftedReader reader;
        ExactDecimalSum sum;
        std::vector<double>& values = centred[a];
        const int count = std::min(n, static_cast<int>(request.columns[a].size()));
        if (auto problem = readOffsets(reader, request.columns[a], count, static_cast<int>(a),
                                       values, nullptr, &sum)) {
            outcome.problem = problem;
            return outcome;
        }
        const double mean = n > 0 ? exactMeanOffset(sum, reader.shiftNumber(), n) : 0;
        AccurateSum rest;
        for (double& v : values) {
            v -= mean;
            rest += v;
        }
        // Nonzero only through rounding of the mean; it feeds the correction of the sums of
        // products.
        residual[a] = rest.value();
    }
    if (k > 0 && n == 0) {
        outcome.problem = DataProblem::of(DataProblem::Kind::NoRecords);
        return outcome;
    }

    // Sums of products of deviations, corrected for what rounding left in the means.
    std::vector<std::vector<double>> s(k, std::vector<double>(k, 0.0));
    for (std::size_t a = 0; a < k; ++a) {
        for (std::size_t b = a; b < k; ++b) {
            const double* x = centred[a].data();
            const double* y = centred[b].data();
            AccurateSum sum;
            for (int i = 0; i < n; ++i) {
                sum += x[i] * y[i];
            }
            // Subtracting ra*rb/n removes the bias a slightly inexact mean leaves in the sum of
            // products. Both halves of the symmetric matrix are filled at once.
            s[a][b] = s[b][a] = sum.value() - residual[a] * residual[b] / n;
        }
        if (!std::isfinite(s[a][a])) {
            outcome.problem = outOfRange(static_cast<int>(a), QStringLiteral("sum of squares"));
            return outcome;
        }
        // A sum of squares that is not positive means all values are equal, and r would divide by
        // zero.
        if (!(s[a][a] > 0)) {
            DataProblem problem;
            problem.kind = DataProblem::Kind::NoVariation;
            problem.field = static_cast<int>(a);
            outcome.problem = problem;
            return outcome;
        }
    }

    const double df = result.df;
    result.r.assign(k, std::vector<double>(k, 1.0));
    result.p.assign(k, std::vector<double>(k, 0.0));
    for (std::size_t a = 0; a < k; ++a) {
        for (std::size_t b = 0; b < k; ++b) {
            if (a == b) {
                continue;
            }
            // Clamped because rounding can push the ratio just past plus or minus 1.
            const double r =
                std::clamp(s[a][b] / (std::sqrt(s[a][a]) * std::sqrt(s[b][b])), -1.0, 1.0);
            result.r[a][b] = r;
            result.p[a][b] = correlationTwoTailed(r, df);
        }
    }
    result.critical95 = correlationCritical(0.05, df);
    result.critical99 = correlationCritical(0.01, df);
    return outcome;
}

}  // namespace vorn::stats
