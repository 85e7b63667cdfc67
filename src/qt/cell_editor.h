#pragma once

#include <QLineEdit>

namespace vorn {

class FlexGrid;

// The text of the current cell edited in place, with a text cursor (F2): Enter, or leaving the
// box, hands the text to the program as the cell's new text; Escape leaves the cell as it was.
// Either way the box goes and the grid has the keyboard again.
class CellEditor : public QLineEdit {
public:
    CellEditor(FlexGrid& grid, QWidget* view, const QRect& cell);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void close(bool keep);

    FlexGrid& grid_;
    QWidget* view_;
    bool closed_ = false;
};

}  // namespace vorn
