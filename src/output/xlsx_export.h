#pragma once

#include <QString>

namespace vorn {

class ProgressReport;
class TextMatrix;
struct Session;

// Writes the texts as an Office Open XML workbook (.xlsx) of one sheet, "Tabrix", cell (0, 0) in
// A1. A text is written as a number only when it is exactly the plain number text of its value
// ("12", "-0.5", "1E+20"), so "007", "1.50" and "1e3" stay texts and reading the file back gives
// every text as it was; all else is a text. Row 0, the field identifiers, is bold and stays in
// view when the sheet scrolls. The workbook is made in a temporary folder and its bytes go to
// path through the atomic writer: true when committed, otherwise the file at path is as it was.
// Beyond what a workbook holds (1,048,576 rows, 16,384 columns, 32,767 characters a cell) the
// write fails.
bool writeXlsxFile(const QString& path, const TextMatrix& cells, ProgressReport& progress);

// "MS EXCEL Text": the save dialog ("Save EXCEL Workbook", "*.xlsx"; a name typed without an
// extension gets ".xlsx"), then the console written as above, then back to the console. Fails
// like the other exports of the save window. True on success.
bool exportExcel(Session& session);

}  // namespace vorn
