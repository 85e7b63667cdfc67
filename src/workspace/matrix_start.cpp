#include "workspace/matrix_start.h"
#include "workspace/cell_entry.h"
#include "workspace/matrix_replacement.h"

#include "workspace/tabrix_session.h"
#include "workspace/workspace.h"

namespace vorn {

void startEmptyMatrix(Session& session) {
    MatrixReplacement replacement(session, QStringLiteral("New Matrix"));
    Workspace& ws = session.ws;
    ws.NoInitialMatrix = true;
    ConsoleModel& console = session.windows.loadConsole();
    console.CCost.resize(25, 10);
    Workspace::resizeClip(ws.FieldClip, 25);
    Workspace::resizeClip(ws.RecordClip, 10);
    console.enabled = true;
    session.windows.showConsole();
    FlexGrid& grid = console.CCost;
    grid.setFocus();
    enterCell(session.ws, grid, 0, 0);
    // Identifiers are ordinary cells here: no heading row or column.
    grid.setFixedCols(0);
    grid.setFixedRows(0);
    // A new matrix holds nothing to recover yet.
    grid.markTextsKept();
    replacement.done();
}

}  // namespace vorn
