#pragma once

namespace vorn {

struct Session;

// " ASCII-Comma Separated(csv)": save dialog, write, back to the console. True on success.
// Each grid row becomes one line: a double quote, every cell followed by a comma, a double quote,
// CR LF. Cells are written unchanged, so the delimited text importer reads the file back.
bool exportCsv(Session& session);

// "User Specified   Delimiters": asks for the delimiter, then writes an RFC 4180 file. True on
// success. Cells are joined by the delimiter without a trailing one; a cell holding the
// delimiter, a double quote, CR or LF is quoted with its quotes doubled; lines end in CR LF.
// Cancel or an empty answer at the delimiter question gives up without a message (false).
bool exportUserDelimited(Session& session);

}  // namespace vorn
