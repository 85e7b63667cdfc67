#pragma once

#include <QString>

#include "workspace/cell_entry.h"
#include "workspace/grid_types.h"
#include "workspace/progress_report.h"

namespace vorn {

class FlexGrid;
struct Session;
struct Workspace;

// Small pieces the mark and clipboard commands share.
//
// Remembered positions (the mark, the painted mark cell, the held selection) may point past the
// end of a grid that shrank or was replaced since they were taken; nothing may read or write a
// cell there, so the commands ask first.
bool hasRow(const FlexGrid& grid, int row);
bool hasCol(const FlexGrid& grid, int col);
bool hasCell(const FlexGrid& grid, int row, int col);

// Enters the cell (see enterCell); in a grid too small to hold it (a matrix without records or
// fields has no cell (1, 1)) the nearest cell instead.
void enterNear(Workspace& ws, FlexGrid& grid, int row, int col);
// Paints a remembered cell, if it is still in the grid.
void paintIfPresent(FlexGrid& grid, int row, int col, OleColor color);

void fillRow(FlexGrid& grid, int row, const QString& text);
// The records written are the steps of the progress.
void fillCol(FlexGrid& grid, int col, const QString& text, ProgressReport progress = {});

// Remove one record or field, the rest of the matrix closing up in one pass. When the grid
// refuses because the row or column is its last one, the user is told and nothing has changed:
// no half-shifted matrix with a duplicated last record is left behind.
bool removeRecordRow(Session& session, FlexGrid& grid, int row);
bool removeFieldColumn(Session& session, FlexGrid& grid, int col);

}  // namespace vorn
