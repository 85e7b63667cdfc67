#pragma once

#include <QString>

namespace vorn {

struct Session;

// A file named on tabrix's command line, as a file manager passes the file the user opened.
// After the login it is loaded the way the user would load it from the start screen: through
// the input source window, a tabrix database file by "Tabrix Database" and anything else by
// "EXCEL-csv" (comma-separated text, workbooks), with their messages when it cannot be read.
// The console then shows the matrix; after a failure the input source window stays for the user
// to go on from. Answers whether the matrix was loaded.
bool openGivenFile(Session& session, const QString& path);

// Whether the file begins as a tabrix database file does: the record count and the field count,
// each alone on its line in bare digits.
bool looksLikeNativeDatabase(const QString& path);

}  // namespace vorn
