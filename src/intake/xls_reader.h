#pragma once

#include <QString>
#include <QStringList>

#include "intake/table_read.h"

namespace vorn {

// Binary Excel workbooks (.xls of Excel 5 to 2003), read through libfreexl. That library gives
// the values the file stores in its cells, but not all of them:
// - a formula cell comes in empty (the library does not read the value last calculated);
// - a boolean comes in as 1 or 0, and an error cell as 1 (the library turns both into integers).
// Texts, numbers and dates come in as from the other workbooks. The library runs in a child
// process, so a file that makes it crash or stall only gives a damaged workbook. Both raise
// WorkbookFault.

// The names of the worksheets, in the workbook's order.
QStringList xlsSheetNames(const QString& path);

// One worksheet (0 the first) as a table.
TableRead readXlsSheet(const QString& path, int sheetIndex, TableLimits limits);

}  // namespace vorn
