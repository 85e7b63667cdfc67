#pragma once

#include <QDateTime>
#include <QString>
#include <optional>

#include "workspace/flex_grid.h"

namespace vorn {

struct Session;
struct Workspace;

// What the print window (frmPrint) holds besides its widgets: its own copy of the matrix and
// the texts of its title and range boxes. The window shows these and hands them to the
// commands below; the listing writes the range boxes, so the window shows them again after it.
struct PrintSheet {
    // A copy of the console's matrix with one spare row and one spare column.
    FlexGrid grdPrint{2, 2};
    QString txtTitle = QStringLiteral("TITLE\r\n");
    QString Text1;  // FROM record identifier
    QString Text2;  // TO record identifier
};

// Takes the snapshot: the console's cells into grdPrint (one row and one column larger), the
// records of the initial matrix shaded in alternate stripes.
void copyForPrinting(const FlexGrid& CCost, const Workspace& ws, FlexGrid& grdPrint);

// The first row whose record identifier (column 0) is exactly the given text.
std::optional<int> findRecordRow(const FlexGrid& grid, const QString& identifier);

// Print Now: lists the records from the FROM to the TO identifier, two side by side, headed by
// the title and the moment given.
void printRecords(Session& session, PrintSheet& sheet, const QDateTime& now);

// The caption "Current Date & Time" turns into.
QString dateTimeCaption(const QDateTime& now);

// The window's ways out: back to the console, to the input source window, out of the program.
void continueEditing(Session& session);
void goHome(Session& session);
void exitFromPrinting(Session& session);

}  // namespace vorn
