/*
 * Copies the cell texts of each selected matrix column into SelectedFields and writes each chosen
 * identifier into the result table's first row and first column.
 */
#include "tools/shared/selected_fields.h"

#include "workspace/flex_grid.h"

namespace vorn {

SelectedFields takeSelectedFields(const FlexGrid& matrix, const QList<bool>& selected,
                                  FlexGrid& table) {
    SelectedFields fields;
    table.clear();
    table.resize(matrix.rows(), matrix.cols());
    // Column 0 of the matrix is skipped and row 0 holds the identifiers, so only records from row
    // 1 down are collected.
    for (int c = 1; c < matrix.cols(); ++c) {
        if (!selected.value(c - 1)) {
            continue;
        }
        const int k = static_cast<int>(fields.columns.size()) + 1;
        // Each chosen field grows the table to (k+1) by (k+1). With three fields it ends 4 by 4,
        // with identifiers at (0,1..3) and (1..3,0).
        table.resize(k + 1, k + 1);
        const QString id = matrix.textAt(0, c);
        table.setTextAt(0, k, id);
        table.setTextAt(k, 0, id);
        fields.ids << id;
        QStringList cells;
        for (int r = 1; r < matrix.rows(); ++r) {
            cells << matrix.textAt(r, c);
        }
        fields.columns.push_back(cells);
    }
    return fields;
}

}  // namespace vorn
