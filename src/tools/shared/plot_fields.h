#pragma once

#include <QList>
#include <QStringList>
#include <optional>
#include <vector>

namespace vorn {

class FlexGrid;

// The numbers the statistics windows plot, read from the console's matrix.
struct PlotFields {
    QStringList ids;
    std::vector<std::vector<double>> values;  // one per field, in matrix column order
};

// How far down a field's values go: over every record (correlation), or down to the first empty
// cell (t-tests and ANOVA).
enum class FieldExtent { AllRecords, ToFirstEmptyCell };

// The fields whose list items are selected (item i stands for matrix column i + 1), or nothing
// when one of their cells is not a number.
std::optional<PlotFields> plotFields(const FlexGrid& matrix, const QList<bool>& selected,
                                     FieldExtent extent);

}  // namespace vorn
