#pragma once

namespace vorn {

struct Session;

// The two options of the input source window that read comma-separated text. They differ in the
// file pattern offered and in whether the identifiers become fixed headings.
enum class DelimitedSource { AsciiText, ExcelCsv };

// "ASCII Text File" / "EXCEL-csv": open dialog, read, fill the console. True on success.
// On failure (Cancel included) the user is told, and the console and the initial matrix are left
// as they were. "EXCEL-csv" also reads workbooks (.xlsx, .ods, .xls, told by their content),
// asking which sheet when there are several; Cancel at that question gives up without a word.
bool importDelimitedText(Session& session, DelimitedSource source);

}  // namespace vorn
