#pragma once

namespace vorn {

struct Session;

// Starts an empty matrix in the console: 24 records by 9 fields plus the identifier row and
// column, all empty and editable, cell (0, 0) current, the console shown and focused.
void startEmptyMatrix(Session& session);

}  // namespace vorn
