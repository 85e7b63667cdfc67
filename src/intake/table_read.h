#pragma once

#include <QString>
#include <optional>

#include "workspace/flex_grid.h"
#include "workspace/text_matrix.h"

namespace vorn {

// How large a table a reader may build. Readers check every limit as the table grows, so a file
// beyond one stops being read at once, whatever it claims or holds.
struct TableLimits {
    long long cells = FlexGrid::kMaxCells;
    long long rows = FlexGrid::kMaxCells;
    long long cols = FlexGrid::kMaxCells;

    // The console grid's own limits: anything it can show.
    static TableLimits grid() { return {}; }
};

// What a reader of another program's file gives: the table, laid out as the console shows it
// (row 0 the field identifiers, column 0 the record identifiers), or a sentence for the user
// saying why not; when a limit was broken it names the limit and how large the file is.
struct TableRead {
    std::optional<TextMatrix> table;
    QString problem;

    static TableRead failed(QString why) { return {std::nullopt, std::move(why)}; }
};

}  // namespace vorn
