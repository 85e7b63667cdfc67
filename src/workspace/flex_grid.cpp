/*
 * Keeps a grid's cell texts in a TextMatrix and its colours in a flat row-major vector, which is
 * allocated only when a cell is first painted. Current cell, selection, scroll and display
 * settings sit beside them. A size change is checked first, then updates texts and colours
 * together, clamps the positions and announces a reset; a single-cell write announces only that
 * cell. Each text or size change takes a new program-wide revision, and markTextsKept records one
 * so that unsaved changes can be detected. BulkUpdate holds back announcements until its last
 * instance ends.
 */
#include "workspace/flex_grid.h"

#include <QStringList>
#include <algorithm>
#include <atomic>
#include <utility>

namespace vorn {

FlexGrid::FlexGrid(int rows, int cols, QObject* parent) : QObject(parent) {
    checkSize(rows, cols);
    rows_ = rows;
    cols_ = cols;
    texts_.resize(rows, cols);
    // A heading row and column exist only when the grid has more than one of each: a 10x10 grid
    // starts at cell (1,1), while a 1x1 grid has no headings and starts at (0,0).
    fixedRows_ = std::min(1, rows - 1);
    fixedCols_ = std::min(1, cols - 1);
    row_ = rowSel_ = topRow_ = fixedRows_;
    col_ = colSel_ = leftCol_ = fixedCols_;
    // A new grid holds nothing worth keeping yet.
    noteTextChange();
    // Recording the fresh revision as kept keeps textsChangedSinceKept false until the first edit.
    keptRevision_ = revision_;
}

void FlexGrid::noteTextChange() {
    // One count for the whole program, so two grids (a console and the next one) never share
    // a revision and a state once kept is never taken for a later one.
    static std::atomic<std::uint64_t> lastRevision{0};
    revision_ = ++lastRevision;
}

void FlexGrid::markTextsKept() {
    keptRevision_ = revision_;
    emit textsKept();
}

void FlexGrid::checkSize(int rows, int cols) const {
    if (rows < 1 || cols < 1) {
        throw GridError("Invalid row or column count");
    }
    // The product is formed in long long so that 100000 x 100000 cannot overflow int before it is
    // compared.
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
    // The size may not fall below the fixed heading counts. An unchanged size returns before any
    // announcement or revision change.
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
    texts_.resizeKeeping(rows, cols);
    if (cols == cols_) {
        // Rows are contiguous: growing or shrinking at the end keeps everything in place.
        if (!colors_.empty()) {
            colors_.resize(static_cast<std::size_t>(rows) * static_cast<std::size_t>(cols),
                           kDefaultCellColor);
        }
        rows_ = rows;
        return;
    }
    // A width change moves every row's start, so colours are copied row by row. reshapeColors
    // reads cols_ as the old width, which is why cols_ is assigned only afterwards.
    reshapeColors(rows, cols);
    rows_ = rows;
    cols_ = cols;
}

void FlexGrid::clampPositions() {
    row_ = std::min(row_, rows_ - 1);
    col_ = std::min(col_, cols_ - 1);
    rowSel_ = std::min(rowSel_, rows_ - 1);
    colSel_ = std::min(colSel_, cols_ - 1);
    // Positions only move inward to fit, and top and left also stay at or past the fixed headings
    // while such a row exists: with 1 fixed row and 1 row left, topRow becomes 0.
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
    // leaveCell and enterCell fire only on a real move. currentCellChanged always fires, so
    // setting the same cell still collapses the selection and tells the view.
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

QString FlexGrid::textAt(int row, int col) const {
    checkCell(row, col);
    return texts_.at(row, col);
}

QAnyStringView FlexGrid::textViewAt(int row, int col) const {
    checkCell(row, col);
    return texts_.view(row, col);
}

bool FlexGrid::isTextEmptyAt(int row, int col) const {
    checkCell(row, col);
    return texts_.isEmpty(row, col);
}

void FlexGrid::setTextAt(int row, int col, const QString& text) {
    checkCell(row, col);
    texts_.set(row, col, text);
    // The revision changes before the view hears of the cell, so a listener sees the new revision.
    noteTextChange();
    announceCell(row, col);
}

OleColor FlexGrid::backColorAt(int row, int col) const {
    checkCell(row, col);
    const OleColor c = colorAt(index(row, col));
    // kDefaultCellColor marks an unpainted position and shows as white.
    return c == kDefaultCellColor ? kWhite : c;
}

bool FlexGrid::hasOwnBackColor(int row, int col) const {
    checkCell(row, col);
    return colorAt(index(row, col)) != kDefaultCellColor;
}

void FlexGrid::setBackColorAt(int row, int col, OleColor color) {
    checkCell(row, col);
    // The default colour on an unpainted grid allocates nothing; any other colour first fills the
    // whole plane with the default.
    if (colors_.empty()) {
        if (color == kDefaultCellColor) {
            announceCell(row, col);
            return;
        }
        colors_.assign(static_cast<std::size_t>(rows_) * static_cast<std::size_t>(cols_),
                       kDefaultCellColor);
    }
    colors_[index(row, col)] = color;
    announceCell(row, col);
}

void FlexGrid::setRowSel(int row) {
    // The current column is always in range, so only the new row is checked.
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
    // Unlike setTopRow, this clamps instead of throwing and emits no scrollRequested, so the
    // view's own scroll is not echoed back.
    topRow_ = std::clamp(topRow, 0, rows_ - 1);
    leftCol_ = std::clamp(leftCol, 0, cols_ - 1);
}

void FlexGrid::setGridLines(GridLineStyle style) {
    gridLines_ = style;
    emit appearanceChanged();
}

void FlexGrid::setGridLines(int style) {
    // Only 0 to 3 are accepted as numbers, and any other value throws before the cast.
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
    texts_.clearTexts();
    // Releasing the plane returns every cell to the default colour; announceShape also takes a new
    // revision.
    colors_.clear();
    colors_.shrink_to_fit();
    announceShape();
}

void FlexGrid::addItem(const QString& item, int index) {
    // -1 appends. Any other index inserts before that row, and index == rows_ also appends.
    if (index == -1) {
        index = rows_;
    }
    if (index < 0 || index > rows_) {
        throw GridError("Subscript out of range");
    }
    // The size is checked before anything changes, so a refused row leaves the grid as it was.
    checkSize(rows_ + 1, cols_);
    texts_.insertRows(index, 1);
    ++rows_;
    // Colours belong to positions, so the new row takes the last row's place in the colour plane.
    if (!colors_.empty()) {
        colors_.resize(static_cast<std::size_t>(rows_) * static_cast<std::size_t>(cols_),
                       kDefaultCellColor);
    }
    // Parts fill columns from 0, so "a\tb" in a 3-column grid fills columns 0 and 1; parts past
    // cols_ are dropped.
    const QStringList parts = item.split(QLatin1Char('\t'));
    for (int c = 0; c < cols_ && c < parts.size(); ++c) {
        texts_.set(index, c, parts[c]);
    }
    announceShape();
}

void FlexGrid::insertRows(int at, int count) {
    if (at < 0 || at > rows_ || count < 0) {
        throw GridError("Subscript out of range");
    }
    checkSize(rows_ + count, cols_);
    texts_.insertRows(at, count);
    rows_ += count;
    if (!colors_.empty()) {
        colors_.resize(static_cast<std::size_t>(rows_) * static_cast<std::size_t>(cols_),
                       kDefaultCellColor);
    }
    announceShape();
}

void FlexGrid::removeRows(int at, int count) {
    if (at < 0 || count < 0 || at + count > rows_) {
        throw GridError("Subscript out of range");
    }
    // At least one row, and no fewer than the fixed rows, must remain.
    if (rows_ - count < std::max(1, fixedRows_)) {
        throw GridError("Invalid row or column count");
    }
    texts_.removeRows(at, count);
    rows_ -= count;
    if (!colors_.empty()) {
        // Cutting the plane's end drops the colours of the last positions, not of the removed
        // rows.
        colors_.resize(static_cast<std::size_t>(rows_) * static_cast<std::size_t>(cols_));
    }
    clampPositions();
    announceShape();
}

void FlexGrid::insertCols(int at, int count) {
    if (at < 0 || at > cols_ || count < 0) {
        throw GridError("Subscript out of range");
    }
    checkSize(rows_, cols_ + count);
    const int newCols = cols_ + count;
    texts_.insertCols(at, count);
    // The plane is reshaped while cols_ still holds the old width, as reshapeColors requires.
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
    texts_.removeCols(at, count);
    reshapeColors(rows_, newCols);
    cols_ = newCols;
    clampPositions();
    announceShape();
}

void FlexGrid::reshapeColors(int rows, int cols) {
    if (colors_.empty()) {
        return;
    }
    // Each kept row copies min(old, new) width colours to its new start: widening 3 columns to 5
    // leaves columns 3 and 4 at the default.
    std::vector<OleColor> colors(static_cast<std::size_t>(rows) * cols, kDefaultCellColor);
    const int keepCols = std::min(cols, cols_);
    for (int r = 0; r < std::min(rows, rows_); ++r) {
        std::copy_n(colors_.begin() + static_cast<std::ptrdiff_t>(index(r, 0)), keepCols,
                    colors.begin() + static_cast<std::ptrdiff_t>(r) * cols);
    }
    colors_ = std::move(colors);
}

void FlexGrid::assignTexts(TextMatrix texts) {
    const int rows = texts.rows();
    const int cols = texts.cols();
    checkSize(rows, cols);
    if (rows < fixedRows_ || cols < fixedCols_) {
        throw GridError("Invalid row or column count");
    }
    const bool reshaped = rows != rows_ || cols != cols_;
    if (reshaped) {
        if (cols != cols_) {
            reshapeColors(rows, cols);
        } else if (!colors_.empty()) {
            colors_.resize(static_cast<std::size_t>(rows) * static_cast<std::size_t>(cols),
                           kDefaultCellColor);
        }
        rows_ = rows;
        cols_ = cols;
        clampPositions();
    }
    // Texts move in after the sizes are set. The reset is announced even at an unchanged size,
    // since any text may differ.
    texts_ = std::move(texts);
    announceShape();
}

void FlexGrid::restore(const State& state) {
    rows_ = state.texts.rows();
    cols_ = state.texts.cols();
    texts_ = state.texts;
    colors_ = state.colors;
    fixedRows_ = state.fixedRows;
    fixedCols_ = state.fixedCols;
    clampPositions();
    announceShape();
    emit appearanceChanged();
    // The current cell is set last through setCurrentCell, so leaveCell and enterCell fire as for
    // a move; clamping keeps it inside the restored size.
    setCurrentCell(std::clamp(state.row, 0, std::max(rows_ - 1, 0)),
                   std::clamp(state.col, 0, std::max(cols_ - 1, 0)));
}

void FlexGrid::arrangeRows(int first, std::span<const int> order) {
    // Counting in long long keeps first + count from overflowing int.
    const auto count = static_cast<long long>(order.size());
    if (first < 0 || first + count > rows_) {
        throw GridError("Subscript out of range");
    }
    texts_.arrangeRows(first, order);
    announceShape();
}

void FlexGrid::announceCell(int row, int col) {
    // Inside a BulkUpdate single-cell changes are not announced; the closing shapeReset covers
    // them.
    if (bulkDepth_ == 0) {
        emit cellChanged(row, col);
    }
}

void FlexGrid::announceShape() {
    // Every change of the size or of texts beyond one cell is announced this way.
    noteTextChange();
    if (bulkDepth_ == 0) {
        emit shapeReset();
    }
}

FlexGrid::BulkUpdate::BulkUpdate(FlexGrid& grid) : grid_(grid) {
    ++grid_.bulkDepth_;
}

FlexGrid::BulkUpdate::~BulkUpdate() {
    // Only the outermost BulkUpdate emits, once, even when nothing changed inside it.
    if (--grid_.bulkDepth_ == 0) {
        emit grid_.shapeReset();
    }
}

}  // namespace vorn
