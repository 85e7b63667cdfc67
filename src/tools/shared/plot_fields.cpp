/*
 * Reads the numbers of every selected matrix column for plotting. Column c of the matrix is chosen
 * by selected[c − 1], so column 0 is never read, and row 0 gives each field's id. The rows below
 * are read either all or up to the first empty cell. One column with a cell that is not a number
 * voids the whole result.
 */
#include "tools/shared/plot_fields.h"

#include "tools/numeric/column_values.h"
#include "tools/shared/plot_data.h"
#include "workspace/flex_grid.h"

namespace vorn {

std::optional<PlotFields> plotFields(const FlexGrid& matrix, const QList<bool>& selected,
                                     FieldExtent extent) {
    PlotFields fields;
    for (int c = 1; c < matrix.cols(); ++c) {
        // QList::value returns false past the list's end, so columns beyond `selected` are
        // skipped.
        if (!selected.value(c - 1)) {
            continue;
        }
        QStringList cells;
        cells.reserve(matrix.rows() - 1);
        for (int r = 1; r < matrix.rows(); ++r) {
            cells << matrix.textAt(r, c);
        }
        const stats::ColumnCells column(std::move(cells));
        // AllRecords takes every row; otherwise only the values before the first empty cell are
        // counted.
        const int count = extent == FieldExtent::AllRecords ? static_cast<int>(column.size())
                                                            : stats::valuesBeforeEmptyCell(column);
        std::optional<std::vector<double>> numbers = plots::fieldNumbers(column, count);
        if (!numbers) {
            return std::nullopt;
        }
        fields.ids << matrix.textAt(0, c);
        fields.values.push_back(std::move(*numbers));
    }
    return fields;
}

}  // namespace vorn
