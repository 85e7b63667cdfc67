#pragma once

#include <QStringList>

#include "intake/table_read.h"

namespace vorn {

class ZipPackage;

// Office Open XML workbooks (.xlsx, .xlsm), read from their zip package with Qt's streaming XML
// reader. Every kind of cell comes in as the console shows it: shared, rich and inline texts as
// their text, numbers as plain number text, cells formatted as dates as dates, booleans as
// TRUE/FALSE, errors as their text (#DIV/0!), formulas as the value last calculated.
// Both raise WorkbookFault.

// The names of the worksheets (chart sheets left out), in the workbook's order.
QStringList xlsxSheetNames(const ZipPackage& package);

// One worksheet (0 the first of xlsxSheetNames) as a table.
TableRead readXlsxSheet(const ZipPackage& package, int sheetIndex, TableLimits limits);

}  // namespace vorn
