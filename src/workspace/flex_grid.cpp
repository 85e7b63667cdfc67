#include "workspace/flex_grid.h"

#include <QStringList>
#include <algorithm>
#include <utility>

namespace vorn {

namespace {
const QString kEmptyText;
}

FlexGrid::FlexGrid(int rows, int cols, QObject* parent) : QObject(parent) {
    checkSize(rows, cols);
    rows_ = rows;
    cols_ = cols;
    texts_.resize(static_cast<std::size_t>(rows) * static_cast<std::size_t>(cols));
    colors_.assign(texts_.size(), kDefaultCellColor);
    fixedRows_ = std::min(1, rows - 1);
    fixedCols_ = std::min(1, cols - 1);
    row_ = rowSel_ = topRow_ = fixedRows_;
    col_ = colSel_ = leftCol_ = fixedCols_;
}

void FlexGrid::checkSize(int rows, int cols) const {
    if (rows < 1 || cols < 1) {
        throw GridError("Invalid row or column count");
    }
    if (static_cast<long long>(rows) * cols > kMaxCells) {
        throw GridError("Grid too large");
    }
}

void FlexGrid::checkCell(int row, int col) const {
    if (row < 0 || row >= rows_ || col < 0 || col >= cols_) {
        throw GridError("Subscript out of range");
    }
}

void FlexGrid::setRows(int rows) {
    resize(rows, cols_);
}
void FlexGrid::setCols(int cols) {
    resize(rows_, cols);
}

void FlexGrid::resize(int rows, int cols) {
    checkSize(rows, cols);
    if (rows < fixedRows_ || cols < fixedCols_) {
        throw GridError("Invalid row or column count");
    }
    if (rows == rows_ && cols == cols_) {
        return;
    }
    reshape(rows, cols);
    clampPositions();
    announceShape();
}

void FlexGrid::reshape(int rows, int cols) {
    const auto newSize = static_cast<std::size_t>(rows) * static_cast<std::size_t>(cols);
    if (cols == cols_) {
        // Rows are contiguous: growing or shrinking at the end keeps everything in place.
        texts_.resize(newSize);
        colors_.resize(newSize, kDefaultCellColor);
        rows_ = rows;
        return;
    }
    std::vector<QString> texts(newSize);
    const int keepRows = std::min(rows, rows_);
    const int keepCols = std::min(cols, cols_);
    for (int r = 0; r < keepRows; ++r) {
        const std::size_t from = index(r, 0);
        const std::size_t to = static_cast<std::size_t>(r) * static_cast<std::size_t>(cols);
        for (int c = 0; c < keepCols; ++c) {
            texts[to + c] = std::move(texts_[from + c]);
        }
    }
    texts_ = std::move(texts);
    reshapeColors(rows, cols);
    rows_ = rows;
    cols_ = cols;
}

void FlexGrid::clampPositions() {
    row_ = std::min(row_, rows_ - 1);
    col_ = std::min(col_, cols_ - 1);
    rowSel_ = std::min(rowSel_, rows_ - 1);
    colSel_ = std::min(colSel_, cols_ - 1);
    topRow_ = std::clamp(topRow_, std::min(fixedRows_, rows_ - 1), rows_ - 1);
    leftCol_ = std::clamp(leftCol_, std::min(fixedCols_, cols_ - 1), cols_ - 1);
}

void FlexGrid::setFixedRows(int n) {
    if (n < 0 || n > rows_) {
        throw GridError("Invalid FixedRows value");
    }
    fixedRows_ = n;
    emit appearanceChanged();
}

void FlexGrid::setFixedCols(int n) {
    if (n < 0 || n > cols_) {
        throw GridError("Invalid FixedCols value");
    }
    fixedCols_ = n;
    emit appearanceChanged();
}

void FlexGrid::setRow(int row) {
    setCurrentCell(row, col_);
}
void FlexGrid::setCol(int col) {
    setCurrentCell(row_, col);
}

void FlexGrid::setCurrentCell(int row, int col) {
    checkCell(row, col);
    const bool moved = row != row_ || col != col_;
    if (moved) {
        emit leaveCell();
    }
    row_ = row;
    col_ = col;
    // A new current cell collapses the selection onto it, as a click does.
    rowSel_ = row;
    colSel_ = col;
    if (moved) {
        emit enterCell();
    }
    emit currentCellChanged(row_, col_);
}

const QString& FlexGrid::textAt(int row, int col) const {
    checkCell(row, col);
    return texts_[index(row, col)];
}

void FlexGrid::setTextAt(int row, int col, const QString& text) {
    checkCell(row, col);
    texts_[index(row, col)] = text;
    announceCell(row, col);
}

void FlexGrid::setTextAt(int row, int col, QString&& text) {
    checkCell(row, col);
    texts_[index(row, col)] = std::move(text);
    announceCell(row, col);
}

OleColor FlexGrid::backColorAt(int row, int col) const {
    checkCell(row, col);
    const OleColor c = colors_[index(row, col)];
    return c == kDefaultCellColor ? kWhite : c;
}

bool FlexGrid::hasOwnBackColor(int row, int col) const {
    checkCell(row, col);
    return colors_[index(row, col)] != kDefaultCellColor;
}

void FlexGrid::setBackColorAt(int row, int col, OleColor color) {
    checkCell(row, col);
    colors_[index(row, col)] = color;
    announceCell(row, col);
}

void FlexGrid::setRowSel(int row) {
    checkCell(row, col_);
    rowSel_ = row;
    emit selectionChanged();
}

void FlexGrid::setColSel(int col) {
    checkCell(row_, col);
    colSel_ = col;
    emit selectionChanged();
}

void FlexGrid::setTopRow(int row) {
    checkCell(row, leftCol_);
    topRow_ = row;
    emit scrollRequested(topRow_, leftCol_);
}

void FlexGrid::setLeftCol(int col) {
    checkCell(topRow_, col);
    leftCol_ = col;
    emit scrollRequested(topRow_, leftCol_);
}

void FlexGrid::noteScrollPosition(int topRow, int leftCol) {
    topRow_ = std::clamp(topRow, 0, rows_ - 1);
    leftCol_ = std::clamp(leftCol, 0, cols_ - 1);
}

void FlexGrid::setGridLines(GridLineStyle style) {
    gridLines_ = style;
    emit appearanceChanged();
}

void FlexGrid::setGridLines(int style) {
    if (style < 0 || style > 3) {
        throw GridError("Invalid property value");
    }
    setGridLines(static_cast<GridLineStyle>(style));
}

void FlexGrid::setGridColorFixed(OleColor color) {
    gridColorFixed_ = color;
    emit appearanceChanged();
}

void FlexGrid::setForeColor(OleColor color) {
    foreColor_ = color;
    emit appearanceChanged();
}

void FlexGrid::setFont(const FontSpec& font) {
    if (font.size <= 0) {
        throw GridError("Invalid property value");
    }
    font_ = font;
    emit appearanceChanged();
}

void FlexGrid::setVisible(bool visible) {
    if (visible_ != visible) {
        visible_ = visible;
        emit visibilityChanged(visible);
    }
}

void FlexGrid::setEnabled(bool enabled) {
    if (enabled_ != enabled) {
        enabled_ = enabled;
        emit enabledChanged(enabled);
    }
}

void FlexGrid::clear() {
    for (QString& t : texts_) {
        t.clear();
    }
    std::fill(colors_.begin(), colors_.end(), kDefaultCellColor);
    announceShape();
}

void FlexGrid::addItem(const QString& item, int index) {
    if (index == -1) {
        index = rows_;
    }
    if (index < 0 || index > rows_) {
        throw GridError("Subscript out of range");
    }
    checkSize(rows_ + 1, cols_);
    const auto at = static_cast<std::ptrdiff_t>(index) * cols_;
    texts_.insert(texts_.begin() + at, static_cast<std::size_t>(cols_), QString());
    // Colours belong to positions, so the new row takes the last row's place in the colour plane.
    colors_.resize(texts_.size(), kDefaultCellColor);
    ++rows_;
    const QStringList parts = item.split(QLatin1Char('\t'));
    for (int c = 0; c < cols_ && c < parts.size(); ++c) {
        texts_[static_cast<std::size_t>(at) + c] = parts[c];
    }
    announceShape();
}

void FlexGrid::insertRows(int at, int count) {
    if (at < 0 || at > rows_ || count < 0) {
        throw GridError("Subscript out of range");
    }
    checkSize(rows_ + count, cols_);
    const auto first = texts_.begin() + static_cast<std::ptrdiff_t>(at) * cols_;
    texts_.insert(first, static_cast<std::size_t>(count) * cols_, QString());
    colors_.resize(texts_.size(), kDefaultCellColor);
    rows_ += count;
    announceShape();
}

void FlexGrid::removeRows(int at, int count) {
    if (at < 0 || count < 0 || at + count > rows_) {
        throw GridError("Subscript out of range");
    }
    if (rows_ - count < std::max(1, fixedRows_)) {
        throw GridError("Invalid row or column count");
    }
    const auto first = texts_.begin() + static_cast<std::ptrdiff_t>(at) * cols_;
    texts_.erase(first, first + static_cast<std::ptrdiff_t>(count) * cols_);
    colors_.resize(texts_.size());
    rows_ -= count;
    clampPositions();
    announceShape();
}

void FlexGrid::insertCols(int at, int count) {
    if (at < 0 || at > cols_ || count < 0) {
        throw GridError("Subscript out of range");
    }
    checkSize(rows_, cols_ + count);
    const int newCols = cols_ + count;
    std::vector<QString> texts(static_cast<std::size_t>(rows_) * newCols);
    for (int r = 0; r < rows_; ++r) {
        for (int c = 0; c < cols_; ++c) {
            texts[static_cast<std::size_t>(r) * newCols + (c < at ? c : c + count)] =
                std::move(texts_[index(r, c)]);
        }
    }
    texts_ = std::move(texts);
    reshapeColors(rows_, newCols);
    cols_ = newCols;
    announceShape();
}

void FlexGrid::removeCols(int at, int count) {
    if (at < 0 || count < 0 || at + count > cols_) {
        throw GridError("Subscript out of range");
    }
    if (cols_ - count < std::max(1, fixedCols_)) {
        throw GridError("Invalid row or column count");
    }
    const int newCols = cols_ - count;
    std::vector<QString> texts(static_cast<std::size_t>(rows_) * newCols);
    for (int r = 0; r < rows_; ++r) {
        for (int c = 0; c < newCols; ++c) {
            texts[static_cast<std::size_t>(r) * newCols + c] =
                std::move(texts_[index(r, c < at ? c : c + count)]);
        }
    }
    texts_ = std::move(texts);
    reshapeColors(rows_, newCols);
    cols_ = newCols;
    clampPositions();
    announceShape();
}

void FlexGrid::reshapeColors(int rows, int cols) {
    std::vector<OleColor> colors(static_cast<std::size_t>(rows) * cols, kDefaultCellColor);
    const int keepCols = std::min(cols, cols_);
    for (int r = 0; r < std::min(rows, rows_); ++r) {
        std::copy_n(colors_.begin() + static_cast<std::ptrdiff_t>(index(r, 0)), keepCols,
                    colors.begin() + static_cast<std::ptrdiff_t>(r) * cols);
    }
    colors_ = std::move(colors);
}

void FlexGrid::announceCell(int row, int col) {
    if (bulkDepth_ == 0) {
        emit cellChanged(row, col);
    }
}

void FlexGrid::announceShape() {
    if (bulkDepth_ == 0) {
        emit shapeReset();
    }
}

FlexGrid::BulkUpdate::BulkUpdate(FlexGrid& grid) : grid_(grid) {
    ++grid_.bulkDepth_;
}

FlexGrid::BulkUpdate::~BulkUpdate() {
    if (--grid_.bulkDepth_ == 0) {
        emit grid_.shapeReset();
    }
}

}  // namespace vorn
