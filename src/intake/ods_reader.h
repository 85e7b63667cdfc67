#pragma once

#include <QStringList>

#include "intake/table_read.h"

namespace vorn {

class ZipPackage;

// OpenDocument spreadsheets (.ods), read from their zip package with Qt's streaming XML reader:
// texts as their paragraphs (joined by line breaks), numbers, percentages and currencies as
// plain number text, dates and times as dates, booleans as TRUE/FALSE, formulas as the value
// last calculated. Cells and rows the document repeats are repeated. Both raise WorkbookFault.

// The names of the sheets, in the document's order.
QStringList odsSheetNames(const ZipPackage& package);

// One sheet (0 the first) as a table.
TableRead readOdsSheet(const ZipPackage& package, int sheetIndex, TableLimits limits);

}  // namespace vorn
