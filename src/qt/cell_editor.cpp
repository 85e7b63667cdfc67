/*
 * Lays a frameless line edit over a grid cell, filled with the grid's text and with the cursor at
 * the end. Return, Enter or focus loss commit the text, Escape discards it, and close does its
 * work only once.
 */
#include "qt/cell_editor.h"

#include <QKeyEvent>
#include <algorithm>

#include "workspace/flex_grid.h"

namespace vorn {

CellEditor::CellEditor(FlexGrid& grid, QWidget* view, const QRect& cell)
    : QLineEdit(view), grid_(grid), view_(view) {
    setObjectName(QStringLiteral("cellEditor"));
    setAccessibleName(QStringLiteral("Cell text"));
    setText(grid.text());
    // At least as tall as its text and wide enough to see what is typed, over the cell.
    setGeometry(QRect(cell.topLeft(), QSize(std::max(cell.width(), 120),
                                            std::max(cell.height(), sizeHint().height()))));
    setFrame(false);
    show();
    setFocus();
    setCursorPosition(text().size());
}

void CellEditor::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            close(true);
            return;
        case Qt::Key_Escape:
            close(false);
            return;
        default:
            QLineEdit::keyPressEvent(event);
    }
}

void CellEditor::focusOutEvent(QFocusEvent* event) {
    QLineEdit::focusOutEvent(event);
    close(true);
}

void CellEditor::close(bool keep) {
    // Hiding the box and moving focus raise focusOutEvent again, and this guard stops that second
    // close.
    if (closed_) {
        return;
    }
    closed_ = true;
    // An unchanged text fires nothing.
    if (keep && text() != grid_.text()) {
        grid_.fireEdited(text());
    }
    hide();
    view_->setFocus();
    // Deferred deletion, because close runs inside this object's own event handlers.
    deleteLater();
}

}  // namespace vorn
