/*
 * Reads a field's cells into offsets from a shared shift, then turns those offsets into the
 * field's mean and its sum of squared deviations. readOffsets must run first: it fills the
 * offsets, the optional doubles and the exact decimal sum. fieldSums then takes the mean from the
 * exact sum and hands the offsets to sumOfSquares. The reader keeps its shift across calls, so
 * every field read through one reader is measured from the same first value.
 */
#include "tools/numeric/column_values.h"

#include "tools/numeric/accurate_sum.h"

namespace vorn::stats {

int valuesBeforeEmptyCell(const ColumnCells& cells) {
    int count = 0;
    // Counting stops at the first empty cell, so a field whose record 1 is empty counts 0 values
    // even if later cells hold numbers.
    while (count < cells.size() && !cells.isEmptyAt(count)) {
        ++count;
    }
    return count;
}

std::optional<DataProblem> readOffsets(ShiftedReader& reader, const ColumnCells& cells, int count,
                                       int field, std::vector<double>& offsets,
                                       std::vector<double>* values, ExactDecimalSum* sum) {
    // Reserves on top of the current size, because the vectors may already hold earlier fields'
    // entries and these are appended after them.
    offsets.reserve(offsets.size() + static_cast<std::size_t>(count));
    if (values) {
        values->reserve(values->size() + static_cast<std::size_t>(count));
    }
    for (int i = 0; i < count; ++i) {
        const QString text = cells[i];
        const std::optional<DecimalNumber> number = readDecimal(text);
        // Returns at the first bad cell. Entries appended for the cells before it stay in the
        // vectors and in the sum.
        if (!number) {
            DataProblem problem;
            problem.kind = DataProblem::Kind::NotANumber;
            problem.field = field;
            // cells[0] is record 1, so index i is reported as record i + 1.
            problem.record = i + 1;
            problem.text = text;
            return problem;
        }
        offsets.push_back(reader.offset(*number));
        if (values) {
            values->push_back(number->value);
        }
        if (sum) {
            sum->add(*number);
        }
    }
    return std::nullopt;
}

double sumOfSquares(const double* offsets, std::size_t count, double meanOffset) {
    AccurateSum squares;
    AccurateSum deviations;
    for (std::size_t i = 0; i < count; ++i) {
        const double d = offsets[i] - meanOffset;
        squares += d * d;
        deviations += d;
    }
    // The deviations would sum to exactly zero if meanOffset were exact. Their computed sum is the
    // rounding left in it. Subtracting residual² / count removes its effect: offsets {0, 2, 4}
    // with mean 2 give squares 8, residual 0, result 8.
    const double residual = deviations.value();
    const double sum = squares.value() - residual * residual / static_cast<double>(count);
    // Rounding can leave a tiny negative result when all values are nearly equal. It is clamped to
    // 0 so a variance is never negative.
    return sum < 0 ? 0 : sum;
}

FieldSums fieldSums(const ExactDecimalSum& sum, const DecimalNumber& shift, const double* offsets,
                    std::size_t count) {
    FieldSums sums;
    // With no values every sum stays 0, and the quotients by count below are never formed.
    if (count == 0) {
        return sums;
    }
    sums.mean = sum.quotient(count);
    sums.meanOffset = exactMeanOffset(sum, shift, count);
    sums.sumSquares = sumOfSquares(offsets, count, sums.meanOffset);
    return sums;
}

}  // namespace vorn::stats
