#pragma once

#include <QStyledItemDelegate>

#include "workspace/grid_types.h"

namespace vorn {

// Draws the grid's inset and raised lines: each cell gets a shadow on two sides and a highlight
// on the other two, so the sheet looks pressed in or standing out, as those styles promise.
// Flat lines and no lines are the view's own.
class CellLinesDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    static const QColor kShadow;
    static const QColor kHighlight;

    void setLineStyle(GridLineStyle style) { style_ = style; }
    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;

private:
    GridLineStyle style_ = GridLineStyle::Flat;
};

}  // namespace vorn
