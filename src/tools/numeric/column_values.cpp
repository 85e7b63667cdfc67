#include "tools/numeric/column_values.h"

#include "tools/numeric/accurate_sum.h"

namespace vorn::stats {

int valuesBeforeEmptyCell(const ColumnCells& cells) {
    int count = 0;
    while (count < cells.size() && !cells.isEmptyAt(count)) {
        ++count;
    }
    return count;
}

std::optional<DataProblem> readOffsets(ShiftedReader& reader, const ColumnCells& cells, int count,
                                       int field, std::vector<double>& offsets,
                                       std::vector<double>* values) {
    offsets.reserve(offsets.size() + static_cast<std::size_t>(count));
    if (values) {
        values->reserve(values->size() + static_cast<std::size_t>(count));
    }
    for (int i = 0; i < count; ++i) {
        double value = 0;
        const QString text = cells[i];
        const std::optional<double> offset = reader.read(text, &value);
        if (!offset) {
            DataProblem problem;
            problem.kind = DataProblem::Kind::NotANumber;
            problem.field = field;
            problem.record = i + 1;
            problem.text = text;
            return problem;
        }
        offsets.push_back(*offset);
        if (values) {
            values->push_back(value);
        }
    }
    return std::nullopt;
}

Moments2 meanAndSumSquares(const double* offsets, std::size_t count) {
    Moments2 moments;
    if (count == 0) {
        return moments;
    }
    AccurateSum sum;
    for (std::size_t i = 0; i < count; ++i) {
        sum += offsets[i];
    }
    moments.mean = sum.value() / static_cast<double>(count);
    AccurateSum squares;
    AccurateSum deviations;
    for (std::size_t i = 0; i < count; ++i) {
        const double d = offsets[i] - moments.mean;
        squares += d * d;
        deviations += d;
    }
    const double residual = deviations.value();
    moments.sumSquares = squares.value() - residual * residual / static_cast<double>(count);
    if (moments.sumSquares < 0) {
        moments.sumSquares = 0;
    }
    return moments;
}

}  // namespace vorn::stats
