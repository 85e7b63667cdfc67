#pragma once

namespace vorn {

struct ConsoleModel;
struct Session;

// The options of the Encrypt panel: each enciphers a part of the matrix in place with the key
// table (see CellCipher for the transformation and its choices), identifiers included. The same
// option applied again to the same cells gives their texts back. Colours are not touched.
namespace Encryption {

// Cell: the current cell, which stays current.
void encryptCell(Session& session, ConsoleModel& console);
// Column: every row of the current column; ends on the column's last row.
void encryptColumn(Session& session, ConsoleModel& console);
// Row: every column of the current row; ends on the row's last column.
void encryptRow(Session& session, ConsoleModel& console);
// Matrix: every cell, column by column; ends on row 0 of the last column.
void encryptMatrix(Session& session, ConsoleModel& console);

}  // namespace Encryption

}  // namespace vorn
