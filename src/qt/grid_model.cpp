/*
 * Adapts a FlexGrid to QAbstractTableModel. takeShape copies the grid's size, font and text colour
 * into fields, and all counts and lookups use those copies until the next reset. At most one fixed
 * row and one fixed column become header sections, shifting grid coordinates by headerRows_ and
 * headerCols_. A cell change becomes dataChanged or headerDataChanged, and a shape or appearance
 * change becomes a full reset.
 */
#include "qt/grid_model.h"

#include <algorithm>

namespace vorn {

namespace {
// Heading cells nobody painted look like the buttons of a classic grid.
constexpr OleColor kFixedCellColor = kGrey;
}  // namespace

GridModel::GridModel(FlexGrid& grid, QObject* parent) : QAbstractTableModel(parent), grid_(grid) {
    takeShape();
    connect(&grid_, &FlexGrid::cellChanged, this, &GridModel::onCellChanged);
    connect(&grid_, &FlexGrid::shapeReset, this, &GridModel::reset);
    // Fixed counts decide which grid rows are items, so any appearance change may move them.
    connect(&grid_, &FlexGrid::appearanceChanged, this, &GridModel::reset);
}

void GridModel::takeShape() {
    // Only the first fixed row becomes the header, and further fixed rows stay items: with
    // fixedRows 2 and rows 10, headerRows_ is 1 and rows_ is 9.
    headerRows_ = std::min(grid_.fixedRows(), 1);
    headerCols_ = std::min(grid_.fixedCols(), 1);
    rows_ = grid_.rows() - headerRows_;
    cols_ = grid_.cols() - headerCols_;
    font_ = toQFont(grid_.font());
    foreground_ = toQColor(grid_.foreColor());
}

void GridModel::reset() {
    beginResetModel();
    takeShape();
    endResetModel();
}

void GridModel::onCellChanged(int row, int col) {
    // Cells beyond the announced shape, added since the last reset, are not reported until the
    // next one.
    if (row >= rows_ + headerRows_ || col >= cols_ + headerCols_) {
        return;
    }
    const int itemRow = row - headerRows_;
    const int itemCol = col - headerCols_;
    // Grid cell (0, 3) with one header row and one header column gives itemRow -1 and itemCol 2,
    // which is horizontal header section 2; the corner cell (0, 0) matches no branch.
    if (itemRow >= 0 && itemCol >= 0) {
        const QModelIndex changed = index(itemRow, itemCol);
        emit dataChanged(changed, changed);
    } else if (itemRow < 0 && itemCol >= 0) {
        emit headerDataChanged(Qt::Horizontal, itemCol, itemCol);
    } else if (itemCol < 0 && itemRow >= 0) {
        emit headerDataChanged(Qt::Vertical, itemRow, itemRow);
    }
}

QModelIndex GridModel::gridToIndex(int row, int col) const {
    return index(row - headerRows_, col - headerCols_);
}

GridCell GridModel::indexToGrid(const QModelIndex& index) const {
    // An index from another model gives the invalid cell (-1, -1).
    if (!index.isValid() || index.model() != this) {
        return {};
    }
    return {index.row() + headerRows_, index.column() + headerCols_};
}

int GridModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : rows_;
}

int GridModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : cols_;
}

QVariant GridModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.model() != this || index.row() >= rows_ ||
        index.column() >= cols_) {
        return {};
    }
    const GridCell cell = indexToGrid(index);
    return cellData(cell.row, cell.col, role);
}

QVariant GridModel::headerData(int section, Qt::Orientation orientation, int role) const {
    const bool horizontal = orientation == Qt::Horizontal;
    // With no header row, the base class numbers the sections itself.
    const bool fromGrid = horizontal ? headerRows_ > 0 : headerCols_ > 0;
    if (!fromGrid || section < 0 || section >= (horizontal ? cols_ : rows_)) {
        return QAbstractTableModel::headerData(section, orientation, role);
    }
    // Header sections read row 0 or column 0 of the grid: horizontal section 2 is grid cell (0, 2
    // + headerCols_).
    return horizontal ? cellData(0, section + headerCols_, role)
                      : cellData(section + headerRows_, 0, role);
}

QVariant GridModel::cellData(int row, int col, int role) const {
    // Inside a BulkUpdate the grid may already be smaller than the shape announced last.
    if (row >= grid_.rows() || col >= grid_.cols()) {
        return {};
    }
    switch (role) {
        case Qt::DisplayRole:
        case Qt::EditRole:
            return grid_.textAt(row, col);
        case Qt::BackgroundRole:
            return background(row, col);
        case Qt::ToolTipRole:
        case Qt::AccessibleDescriptionRole: {
            const QString note = notes_ ? notes_({row, col}) : QString();
            return note.isEmpty() ? QVariant() : QVariant(note);
        }
        case Qt::ForegroundRole:
            // One foreground and one font serve all cells, taken at the last reset.
            return foreground_;
        case Qt::FontRole:
            return font_;
        default:
            return {};
    }
}

QColor GridModel::background(int row, int col) const {
    if (grid_.hasOwnBackColor(row, col)) {
        return toQColor(grid_.backColorAt(row, col));
    }
    // Uses the grid's full fixed counts, so a second fixed row, shown as items, still gets the
    // fixed-cell grey.
    const bool fixed = row < grid_.fixedRows() || col < grid_.fixedCols();
    return toQColor(fixed ? kFixedCellColor : kWhite);
}

}  // namespace vorn
