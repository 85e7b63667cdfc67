#pragma once

#include <QString>

namespace vorn {

class TextMatrix;
struct AccessTable;
struct Session;

// The database and the table the option "MS Access MDB File" reads; neither is asked for.
inline const QString kAccessDatabasePath = QStringLiteral("C:\\VORN\\Test\\NWIND.MDB");
inline const QString kAccessTableName = QStringLiteral("Orders");

// The table as the console shows it after the import, as the bound grid of old showed it: row 0
// holds the field names from column 1 on, column 0 is empty, each further row is one record.
// The table's texts are moved into the matrix.
TextMatrix accessConsoleMatrix(AccessTable& table);

// "MS Access MDB File" on the input source window: reads the table "Orders" of
// C:\VORN\Test\NWIND.MDB into the console, unloads the input source window and shows the console
// with cell (0, 0) green. True on success.
//
// A missing file, a file that is not an Access database or is damaged, and a database without the
// table are told in a message naming the file (and the table); the input source window then stays
// and the console and every program-wide variable keep what they held.
bool importAccessTable(Session& session);
// The same for any database file (a local path) and table.
bool importAccessTable(Session& session, const QString& path, const QString& tableName);

}  // namespace vorn
