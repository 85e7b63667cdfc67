#pragma once

#include <QString>

namespace vorn {

class FlexGrid;
class SequentialFiles;
struct Session;

// " ASCII-Comma Separated(csv)": save dialog, write, back to the console. True on success.
// Each grid row becomes one line: a double quote, every cell followed by a comma, a double quote,
// CR LF. Cells are written unchanged, so the delimited text importer reads the file back.
bool exportCsv(Session& session);

// "User Specified   Delimiters": asks for the delimiter, then writes an RFC 4180 file in UTF-8
// with a byte order mark. True on success. Cells are joined by the delimiter without a trailing
// one; a cell holding the delimiter, a double quote, CR or LF is quoted with its quotes doubled;
// lines end in CR LF.
// Cancel or an empty answer at the delimiter question gives up without a message (false).
bool exportUserDelimited(Session& session);

// Writes every row of the grid as "User Specified   Delimiters" does, through file number 2, and
// commits the file over path. Throws FileError; the file that was at path then stays as it was.
void writeDelimitedFile(SequentialFiles& files, const FlexGrid& grid, const QString& path,
                        const QString& delimiter);

}  // namespace vorn
