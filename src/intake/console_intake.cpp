#include "intake/console_intake.h"

#include "workspace/flex_grid.h"
#include "workspace/text_matrix.h"
#include "workspace/workspace.h"

namespace vorn {

void fillGrid(FlexGrid& grid, const TextMatrix& table) {
    FlexGrid::BulkUpdate bulk(grid);
    grid.resize(table.rows(), table.cols());
    for (int r = 0; r < table.rows(); ++r) {
        for (int c = 0; c < table.cols(); ++c) {
            grid.setTextAt(r, c, table.at(r, c));
        }
    }
}

void keepInitialMatrix(Workspace& ws, const TextMatrix& table, int spare) {
    ws.InitRows = table.rows();
    ws.InitFields = table.cols() - 1;
    ws.InitMatrix.resize(table.rows() + spare, table.cols() + spare);
    for (int r = 0; r < table.rows(); ++r) {
        for (int c = 0; c < table.cols(); ++c) {
            ws.InitMatrix.at(r, c) = table.at(r, c);
        }
    }
}

}  // namespace vorn
