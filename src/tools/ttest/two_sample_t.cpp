/*
 * Computes each selected field's count, mean and standard deviation, then the pooled t and its
 * two-tailed probability for every pair. Each field's values are read as offsets from a shift with
 * an exact decimal sum; the shift, mean offset and sum of squares of each field are kept for the
 * pair loop. The first problem found ends the run, leaving the result only partly filled.
 */
#include "tools/ttest/two_sample_t.h"

#include <cmath>

#include "tools/numeric/column_values.h"
#include "tools/numeric/decimal_number.h"
#include "tools/numeric/distributions.h"
#include "tools/numeric/vector_state.h"

namespace vorn::stats {

TTestOutcome tTests(const TTestRequest& request) {
    clearUpperVectorState();
    TTestOutcome outcome;
    TTestResult& result = outcome.result;
    const auto k = request.columns.size();
    std::vector<DecimalNumber> shifts(k);
    std::vector<double> meanOffsets(k);
    std::vector<double> sumSquares(k);
    std::vector<double> offsets;
    for (std::size_t a = 0; a < k; ++a) {
        const ColumnCells& cells = request.columns[a];
        const int count = valuesBeforeEmptyCell(cells);
        ShiftedReader reader;
        ExactDecimalSum sum;
        offsets.clear();
        // A problem in reading a cell is reported before any count check.
        if (auto problem =
                readOffsets(reader, cells, count, static_cast<int>(a), offsets, nullptr, &sum)) {
            outcome.problem = problem;
            return outcome;
        }
        // Zero values give NoValues and one gives TooFewValues, each naming the field and the two
        // values needed.
        if (count < 2) {
            DataProblem problem;
            problem.kind =
                count == 0 ? DataProblem::Kind::NoValues : DataProblem::Kind::TooFewValues;
            problem.field = static_cast<int>(a);
            problem.needed = 2;
            outcome.problem = problem;
            return outcome;
        }
        const FieldSums sums = fieldSums(sum, reader.shiftNumber(), offsets.data(), offsets.size());
        shifts[a] = reader.shiftNumber();
        meanOffsets[a] = sums.meanOffset;
        sumSquares[a] = sums.sumSquares;
        TTestField field;
        field.n = count;
        field.mean = sums.mean;
        field.sd = std::sqrt(sums.sumSquares / (count - 1));
        // Catches a sum of squares that overflowed.
        if (!std::isfinite(field.sd)) {
            outcome.problem = outOfRange(static_cast<int>(a), QStringLiteral("standard deviation"));
            return outcome;
        }
        result.fields.push_back(field);
    }
    for (std::size_t a = 0; a < k; ++a) {
        // Each pair has a < b, in the order (0,1), (0,2), ..., (1,2), ...
        for (std::size_t b = a + 1; b < k; ++b) {
            const double na = result.fields[a].n;
            const double nb = result.fields[b].n;
            TTestPair pair;
            pair.a = static_cast<int>(a);
            pair.b = static_cast<int>(b);
            // Each field has at least two values, so df is at least 2.
            pair.df = na + nb - 2;
            const double pooled = (sumSquares[a] + sumSquares[b]) / pair.df;
            // The negated test also catches NaN; the pooled variance is zero when each field of
            // the pair has all its values equal.
            if (!(pooled > 0)) {
                DataProblem problem;
                problem.kind = DataProblem::Kind::NoVariation;
                problem.field = pair.a;
                problem.otherField = pair.b;
                outcome.problem = problem;
                return outcome;
            }
            // The difference of the shifts is exact in decimal, so fields of large values that
            // differ in their last digits keep that difference.
            const double difference =
                exactDifference(shifts[a], shifts[b]) + (meanOffsets[a] - meanOffsets[b]);
            // For example, na = nb = 2 with sums of squares 2 and 2 give df 2, pooled 2 and a
            // standard error of sqrt(2 × 1) ≈ 1.414, so a difference of 3 gives t ≈ 2.12.
            pair.t = std::fabs(difference) / std::sqrt(pooled * (1 / na + 1 / nb));
            // An infinite pooled variance would otherwise make t zero rather than fail.
            if (!std::isfinite(pooled) || !std::isfinite(pair.t)) {
                DataProblem problem = outOfRange(pair.a, QStringLiteral("t"));
                problem.otherField = pair.b;
                outcome.problem = problem;
                return outcome;
            }
            pair.p = studentTwoTailed(pair.t, pair.df);
            result.pairs.push_back(pair);
        }
    }
    return outcome;
}

}  // namespace vorn::stats
