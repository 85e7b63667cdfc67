#pragma once

#include <QString>
#include <QStringView>

#include "intake/table_read.h"
#include "workspace/text_matrix.h"

namespace vorn {

// The cells of one workbook sheet as a reader finds them, laid out as the console shows them:
// cell A1 at (0, 0), the table spanning A1 to the last row and column holding a text.
//
// The size the cells call for is held against the limits before anything is stored, and the
// table grows by doubling one dimension at a time, never beyond them. Once a cell lies beyond a
// limit nothing more is kept, but the size is still followed to the end of the sheet, so the
// sentence can tell the user how large the sheet is. The texts are bounded too, counting a
// text once for each cell it fills, so a few shared texts repeated over many cells cannot ask
// for more memory than a matrix can take.
class SheetGrid {
public:
    static constexpr long long kMaxTextChars = 1LL << 29;

    SheetGrid(QString sheetName, TableLimits limits);

    // Puts a text into `rows` x `cols` cells from (row, col) on: one cell, or a cell that an
    // OpenDocument sheet repeats. An empty text is no cell.
    void fill(long long row, long long col, QStringView text, long long rows = 1,
              long long cols = 1);
    bool beyondLimits() const { return beyond_ || textBeyond_; }

    // The table, or the sentence naming the broken limit and the sheet's size; a sheet without
    // any text is refused too.
    TableRead finish();

private:
    bool fits(long long rows, long long cols) const;
    void makeRoom(long long lastRow, long long lastCol);
    QString limitSentence() const;

    QString name_;
    TableLimits limits_;
    TextMatrix cells_;
    long long rows_ = 0;
    long long cols_ = 0;
    long long textChars_ = 0;
    bool beyond_ = false;
    bool textBeyond_ = false;
};

}  // namespace vorn
