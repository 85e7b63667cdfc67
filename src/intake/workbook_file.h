#pragma once

#include <QString>
#include <QStringList>
#include <optional>

#include "intake/table_read.h"

namespace vorn {

enum class WorkbookKind {
    Xlsx,  // Office Open XML (.xlsx, .xlsm): a zip holding xl/workbook.xml
    Ods,   // OpenDocument spreadsheet (.ods): a zip whose "mimetype" names that kind
    Xls,   // binary Excel (.xls): an OLE2 compound file
};

// Workbooks of other spreadsheet programs. The content decides the kind, never the file's name,
// and every problem comes back as a sentence about the file ("It is damaged and cannot be
// read."), for the caller to put after the file's name; no file makes these crash, hang or take
// memory its cells do not call for.

// The kind of workbook at path; nothing when the file is no workbook or cannot be read.
std::optional<WorkbookKind> workbookKindOf(const QString& path);

// The names of the workbook's sheets in order; nothing, and the sentence in `problem`, when
// they cannot be read.
QStringList workbookSheets(const QString& path, QString& problem);

// One sheet (0 the first of workbookSheets) as a table: cell A1 at (0, 0), the table spanning
// A1 to the last row and column holding a value. Numbers come as plain number text, cells
// formatted as dates as mm-dd-yyyy (with hh:mm:ss when not midnight), booleans as TRUE/FALSE,
// formulas as the value last calculated, errors as their text (#DIV/0!); empty cells are empty.
// A sheet larger than `limits` is refused with a sentence naming the limit and the sheet's size.
TableRead readWorkbookSheet(const QString& path, int sheetIndex,
                            TableLimits limits = TableLimits::grid());

}  // namespace vorn
