#pragma once

#include <QAbstractTableModel>
#include <QColor>
#include <QFont>
#include <functional>

#include "qt/qt_colors.h"
#include "workspace/flex_grid.h"

namespace vorn {

// A grid position; row and col are -1 when it names no cell.
struct GridCell {
    int row = -1;
    int col = -1;
    bool isValid() const { return row >= 0 && col >= 0; }
    bool operator==(const GridCell&) const = default;
};

// Shows a FlexGrid to Qt's item views. The first fixed row and the first fixed column are not
// items: they become the view's horizontal and vertical header sections, so model row 0 is grid
// row 1 while a row is fixed. The grid must outlive the model.
//
// The shape the model reports changes only inside a model reset, even while a BulkUpdate resizes
// the grid silently: a view that repaints in the middle of a load never asks for a cell that is
// gone (such cells read as empty until the reset).
class GridModel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit GridModel(FlexGrid& grid, QObject* parent = nullptr);

    FlexGrid& grid() const { return grid_; }
    // How many grid rows (columns) the headers show in front of the items: 0 or 1.
    int headerRows() const { return headerRows_; }
    int headerCols() const { return headerCols_; }

    // The item showing a grid cell; invalid for a header cell or a cell outside the grid.
    QModelIndex gridToIndex(int row, int col) const;
    GridCell indexToGrid(const QModelIndex& index) const;

    // A note for each cell, shown as its tool tip and read out as its description; an empty
    // note is none.
    void setCellNotes(std::function<QString(GridCell)> notes) { notes_ = std::move(notes); }

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

private:
    void onCellChanged(int row, int col);
    void reset();
    void takeShape();
    QVariant cellData(int row, int col, int role) const;
    QColor background(int row, int col) const;

    FlexGrid& grid_;
    int rows_ = 0;
    int cols_ = 0;
    int headerRows_ = 0;
    int headerCols_ = 0;
    QFont font_;
    QColor foreground_;
    std::function<QString(GridCell)> notes_;
};

}  // namespace vorn
