#pragma once

#include <QList>
#include <QStringList>
#include <vector>

#include "tools/numeric/column_cells.h"

namespace vorn {

class FlexGrid;

// The fields chosen in a statistics window's list, read from the console's matrix.
struct SelectedFields {
    QStringList ids;
    std::vector<stats::ColumnCells> columns;  // records 1 .. n of each field
};

// Reads the chosen fields (item i of `selected` stands for matrix column i + 1) and heads the
// window's square result table with them: field k's identifier at (0, k) and (k, 0). The table
// is emptied first.
SelectedFields takeSelectedFields(const FlexGrid& matrix, const QList<bool>& selected,
                                  FlexGrid& table);

}  // namespace vorn
