/*
 * Collects the cells a workbook reader passes in through fill, growing a text matrix inside the
 * row, column and cell limits, and in finish turns it into the table or a sentence naming the
 * broken limit. fill keeps the used extent in rows_ and cols_ even after a limit is broken, so
 * limitSentence can report the sheet's whole size. makeRoom grows storage only while every limit
 * holds. finish moves the matrix out, so it ends the grid's use.
 */
#include "intake/sheet_grid.h"

#include <QLocale>
#include <algorithm>
#include <climits>

namespace vorn {

namespace {

// Uses the US English locale so a count reads the same on every machine, with digit grouping:
// 1234567 rows gives "1,234,567 rows". Only a count of exactly 1 takes the singular word.
QString countText(long long count, const char* one, const char* many) {
    const QString number = QLocale(QLocale::English, QLocale::UnitedStates).toString(count);
    return number + QLatin1Char(' ') + QLatin1StringView(count == 1 ? one : many);
}

// The matrix is indexed by int, so row and column limits are capped at INT_MAX. With every stored
// extent checked against them, the int casts in fill and makeRoom stay in range.
long long asIndex(long long limit) {
    return std::min<long long>(limit, INT_MAX);
}

}  // namespace

SheetGrid::SheetGrid(QString sheetName, TableLimits limits)
    : name_(std::move(sheetName)), limits_(limits) {
    limits_.rows = asIndex(limits_.rows);
    limits_.cols = asIndex(limits_.cols);
}

// Tests rows times cols against the cell limit by division, so no product can overflow. With 1000
// cells, 30 rows of 40 columns fail, since 30 > 1000 / 40 = 25.
bool SheetGrid::fits(long long rows, long long cols) const {
    return rows <= limits_.rows && cols <= limits_.cols &&
           (cols == 0 || rows <= limits_.cells / cols);
}

void SheetGrid::fill(long long row, long long col, QStringView text, long long rows,
                     long long cols) {
    if (text.isEmpty() || rows <= 0 || cols <= 0) {
        return;
    }
    const long long lastRow = row + rows - 1;
    const long long lastCol = col + cols - 1;
    rows_ = std::max(rows_, lastRow + 1);
    cols_ = std::max(cols_, lastCol + 1);
    // beyond_ never clears once set, and text stops being counted from then on.
    if (!beyond_ && !fits(rows_, cols_)) {
        beyond_ = true;
    }
    if (!beyond_ && !textBeyond_) {
        textChars_ += text.size() * rows * cols;
        textBeyond_ = textChars_ > kMaxTextChars;
    }
    // Once any limit is broken, the stored cells are dropped to free their memory; later calls
    // only widen rows_ and cols_.
    if (beyondLimits()) {
        cells_ = TextMatrix();
        return;
    }
    makeRoom(lastRow, lastCol);
    const auto firstRow = static_cast<int>(row);
    const auto firstCol = static_cast<int>(col);
    cells_.set(firstRow, firstCol, text);
    // Repeated cells share the one text.
    for (long long r = row; r <= lastRow; ++r) {
        for (long long c = col; c <= lastCol; ++c) {
            if (r != row || c != col) {
                cells_.copyCell(static_cast<int>(r), static_cast<int>(c), cells_, firstRow,
                                firstCol);
            }
        }
    }
}

// Doubles the held rows or columns as cells come beyond them; when the doubled size would break
// the cell limit, exactly the size called for is held (which fits: it was checked).
void SheetGrid::makeRoom(long long lastRow, long long lastCol) {
    if (lastRow < cells_.rows() && lastCol < cells_.cols()) {
        return;
    }
    const auto grown = [](long long have, long long need, long long least, long long limit) {
        return need < have ? have : std::min(std::max({2 * have, need + 1, least}), limit);
    };
    // From an empty matrix, a first cell gives 16 rows by 4 columns; a cell at row 20 then doubles
    // the rows to 32 and leaves the columns as they are.
    long long rows = grown(cells_.rows(), lastRow, 16, limits_.rows);
    long long cols = grown(cells_.cols(), lastCol, 4, limits_.cols);
    if (!fits(rows, cols)) {
        rows = std::max<long long>(rows_, cells_.rows());
        cols = std::max<long long>(cols_, cells_.cols());
        if (!fits(rows, cols)) {
            rows = rows_;
            cols = cols_;
        }
    }
    cells_.resizeKeeping(static_cast<int>(rows), static_cast<int>(cols));
}

QString SheetGrid::limitSentence() const {
    const QString size =
        QStringLiteral("%1 has %2 of %3 (%4)")
            .arg(name_, countText(rows_, "row", "rows"), countText(cols_, "column", "columns"),
                 countText(rows_ * cols_, "cell", "cells"));
    QString limit;
    if (rows_ > limits_.rows) {
        limit = countText(limits_.rows, "row", "rows");
    } else if (cols_ > limits_.cols) {
        limit = countText(limits_.cols, "column", "columns");
    } else {
        limit = countText(limits_.cells, "cell", "cells");
    }
    return size + QStringLiteral("; tabrix holds at most %1.").arg(limit);
}

TableRead SheetGrid::finish() {
    // beyond_ is tested first because text is not counted after a size limit breaks. rows_ stays 0
    // only when every fill had an empty text. The final resize trims the slack left by doubling.
    if (beyond_) {
        return TableRead::failed(limitSentence());
    }
    if (textBeyond_) {
        return TableRead::failed(
            QStringLiteral("%1 holds more text than tabrix can hold (over %2).")
                .arg(name_, countText(kMaxTextChars, "character", "characters")));
    }
    if (rows_ == 0) {
        return TableRead::failed(QStringLiteral("%1 holds no values.").arg(name_));
    }
    TextMatrix table = std::move(cells_);
    table.resizeKeeping(static_cast<int>(rows_), static_cast<int>(cols_));
    return {std::move(table), {}};
}

}  // namespace vorn
