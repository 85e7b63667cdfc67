/*
 * Runs the shared steps of every export around its writer, which does only the writing. The
 * console's CCost grid is what gets written.
 */
#include "output/export_flow.h"

#include <optional>

#include "workspace/cell_entry.h"
#include "workspace/flex_grid.h"
#include "workspace/sequential_files.h"
#include "workspace/services.h"
#include "workspace/tabrix_session.h"

namespace vorn {

bool exportConsole(Session& session, const FileDialogRequest& request, const ExportWriter& write) {
    const std::optional<QString> path = session.services.saveFileDialog(request);
    if (path) {
        FlexGrid& grid = session.windows.loadConsole().CCost;
        BusyPointer busy(session.services);
        // The console is hidden during the write and shown again on both the success and the
        // failure path.
        session.windows.setConsoleVisible(false);
        if (write(*path, grid)) {
            grid.markTextsKept();
            // Where a cell-by-cell writer would have left the grid: on the last cell it read.
            enterCell(session.ws, grid, grid.rows() - 1, grid.cols() - 1);
            session.windows.setConsoleVisible(true);
            busy.release();
            session.windows.unloadSaveWindow();
            session.windows.showConsole();
            return true;
        }
    }
    // Reached after a cancelled dialog as well as after a failed write.
    session.files.abandonAll();
    session.windows.setConsoleVisible(true);
    session.services.msgBox(QStringLiteral(" Unrecoverable file error"), Buttons::Ok,
                            Icon::Critical, QStringLiteral("Fatal File Error"));
    return false;
}

}  // namespace vorn
