#include "qt/cell_lines_delegate.h"

#include <QPainter>

namespace vorn {

// The classic button shadow and highlight, whatever the desktop's colours: the lines must show
// on the grid's own white and grey cells.
const QColor CellLinesDelegate::kShadow{0x80, 0x80, 0x80};
const QColor CellLinesDelegate::kHighlight{0xFF, 0xFF, 0xFF};

void CellLinesDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                              const QModelIndex& index) const {
    QStyledItemDelegate::paint(painter, option, index);
    if (style_ != GridLineStyle::Inset && style_ != GridLineStyle::Raised) {
        return;
    }
    const bool inset = style_ == GridLineStyle::Inset;
    const QRect cell = option.rect;
    painter->save();
    painter->setPen(inset ? kShadow : kHighlight);
    painter->drawLine(cell.topLeft(), cell.topRight());
    painter->drawLine(cell.topLeft(), cell.bottomLeft());
    painter->setPen(inset ? kHighlight : kShadow);
    painter->drawLine(cell.bottomLeft(), cell.bottomRight());
    painter->drawLine(cell.topRight(), cell.bottomRight());
    painter->restore();
}

}  // namespace vorn
