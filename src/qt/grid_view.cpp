#include "qt/grid_view.h"

#include "qt/cell_editor.h"
#include "qt/cell_lines_delegate.h"
#include "workspace/input_codes.h"

#include <QAbstractButton>
#include <QEvent>
#include <QFontMetrics>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <algorithm>
#include <span>
#include <tuple>

namespace vorn {

namespace {

// Space above and below the text of a row.
constexpr int kRowPadding = 6;

// The program's key handlers compare against Windows virtual-key codes. Letters, digits and
// Qt's key numbers already agree; the rest is looked up. Punctuation follows the US layout,
// shifted symbols included, since the code names the physical key.
struct KeyCode {
    int qtKey;
    int code;
};
constexpr KeyCode kKeyCodes[] = {
    {Qt::Key_Backspace, 8},    {Qt::Key_Tab, 9},           {Qt::Key_Backtab, 9},
    {Qt::Key_Clear, 12},       {Qt::Key_Return, 13},       {Qt::Key_Enter, 13},
    {Qt::Key_Shift, 16},       {Qt::Key_Control, 17},      {Qt::Key_Alt, 18},
    {Qt::Key_AltGr, 18},       {Qt::Key_Pause, 19},        {Qt::Key_CapsLock, 20},
    {Qt::Key_Escape, 27},      {Qt::Key_Space, 32},        {Qt::Key_PageUp, 33},
    {Qt::Key_PageDown, 34},    {Qt::Key_End, 35},          {Qt::Key_Home, 36},
    {Qt::Key_Left, 37},        {Qt::Key_Up, 38},           {Qt::Key_Right, 39},
    {Qt::Key_Down, 40},        {Qt::Key_Print, 44},        {Qt::Key_Insert, 45},
    {Qt::Key_Delete, 46},      {Qt::Key_Meta, 91},         {Qt::Key_Menu, 93},
    {Qt::Key_NumLock, 144},    {Qt::Key_ScrollLock, 145},  {Qt::Key_Semicolon, 186},
    {Qt::Key_Colon, 186},      {Qt::Key_Equal, 187},       {Qt::Key_Plus, 187},
    {Qt::Key_Comma, 188},      {Qt::Key_Less, 188},        {Qt::Key_Minus, 189},
    {Qt::Key_Underscore, 189}, {Qt::Key_Period, 190},      {Qt::Key_Greater, 190},
    {Qt::Key_Slash, 191},      {Qt::Key_Question, 191},    {Qt::Key_QuoteLeft, 192},
    {Qt::Key_AsciiTilde, 192}, {Qt::Key_BracketLeft, 219}, {Qt::Key_BraceLeft, 219},
    {Qt::Key_Backslash, 220},  {Qt::Key_Bar, 220},         {Qt::Key_BracketRight, 221},
    {Qt::Key_BraceRight, 221}, {Qt::Key_Apostrophe, 222},  {Qt::Key_QuoteDbl, 222},
    {Qt::Key_ParenRight, 48},  {Qt::Key_Exclam, 49},       {Qt::Key_At, 50},
    {Qt::Key_NumberSign, 51},  {Qt::Key_Dollar, 52},       {Qt::Key_Percent, 53},
    {Qt::Key_AsciiCircum, 54}, {Qt::Key_Ampersand, 55},    {Qt::Key_Asterisk, 56},
    {Qt::Key_ParenLeft, 57},
};
constexpr KeyCode kKeypadCodes[] = {
    {Qt::Key_Asterisk, 106}, {Qt::Key_Plus, 107},  {Qt::Key_Minus, 109},
    {Qt::Key_Period, 110},   {Qt::Key_Comma, 110}, {Qt::Key_Slash, 111},
};

int lookUp(std::span<const KeyCode> table, int key) {
    const auto found = std::find_if(table.begin(), table.end(),
                                    [key](const KeyCode& k) { return k.qtKey == key; });
    return found == table.end() ? 0 : found->code;
}

// 0 for a key that has no Windows code (a letter of another alphabet, a media key).
int virtualKey(const QKeyEvent& event) {
    const int key = event.key();
    const bool keypad = event.modifiers().testFlag(Qt::KeypadModifier);
    if (key >= Qt::Key_A && key <= Qt::Key_Z) {
        return key;
    }
    if (key >= Qt::Key_0 && key <= Qt::Key_9) {
        return keypad ? 96 + (key - Qt::Key_0) : key;
    }
    if (key >= Qt::Key_F1 && key <= Qt::Key_F24) {
        return 112 + (key - Qt::Key_F1);
    }
    if (keypad) {
        if (const int code = lookUp(kKeypadCodes, key)) {
            return code;
        }
    }
    return lookUp(kKeyCodes, key);
}

int shiftState(Qt::KeyboardModifiers modifiers) {
    return (modifiers.testFlag(Qt::ShiftModifier) ? 1 : 0) |
           (modifiers.testFlag(Qt::ControlModifier) ? 2 : 0) |
           (modifiers.testFlag(Qt::AltModifier) ? 4 : 0);
}

int keyShiftState(const QKeyEvent& event) {
    // Qt turns Shift+Tab into Backtab and, on its way through focus handling, drops the Shift.
    return shiftState(event.modifiers()) | (event.key() == Qt::Key_Backtab ? 1 : 0);
}

// The characters of `text` that can go into a cell, as character codes.
QList<int> printableCharacters(const QString& text) {
    QList<int> codes;
    for (const uint code : text.toUcs4()) {
        if (code < 32 || code == 127) {
            // A control character: the rest is a key combination, not text.
            break;
        }
        codes.append(static_cast<int>(code));
    }
    return codes;
}

// The characters a key types. Enter and Backspace count, as the program's typing relies on them;
// other control characters (Esc, Tab, Ctrl+letter) type nothing into a cell. Some input methods
// deliver several characters with one key.
QList<int> typedCharacters(const QKeyEvent& event) {
    // A key held with Ctrl or Alt is a shortcut (Alt+Q opens a menu), never text for the cell.
    // AltGr, which types the third letter of a key, is neither of them here.
    if (event.modifiers() & (Qt::ControlModifier | Qt::AltModifier)) {
        return {};
    }
    switch (event.key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            return {13};
        case Qt::Key_Backspace:
            return {8};
        default:
            break;
    }
    return printableCharacters(event.text());
}

// A header whose section borders are drawn in the grid's colour for lines between fixed cells.
class FixedCellHeader : public QHeaderView {
public:
    using QHeaderView::QHeaderView;

    void setLineColor(const QColor& color) {
        lineColor_ = color;
        viewport()->update();
    }

protected:
    void paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const override {
        // The style hands back "no clip" as an empty clip, which would hide the lines drawn after.
        painter->save();
        QHeaderView::paintSection(painter, rect, logicalIndex);
        painter->restore();
        painter->save();
        painter->setPen(lineColor_);
        painter->drawLine(rect.topRight(), rect.bottomRight());
        painter->drawLine(rect.bottomLeft(), rect.bottomRight());
        painter->restore();
    }

private:
    QColor lineColor_ = Qt::black;
};

}  // namespace

int mouseButtonCode(Qt::MouseButton button) {
    switch (button) {
        case Qt::LeftButton:
            return MouseButton::kLeft;
        case Qt::RightButton:
            return MouseButton::kRight;
        case Qt::MiddleButton:
            return MouseButton::kMiddle;
        default:
            return MouseButton::kNone;
    }
}

GridView::GridView(FlexGrid& grid, QWidget* parent)
    : QTableView(parent), grid_(grid), model_(new GridModel(grid, this)) {
    setHorizontalHeader(new FixedCellHeader(Qt::Horizontal, this));
    setVerticalHeader(new FixedCellHeader(Qt::Vertical, this));
    setModel(model_);
    cellLines_ = new CellLinesDelegate(this);
    setItemDelegate(cellLines_);

    setEditTriggers(NoEditTriggers);
    // The user's selection is the grid's RowSel/ColSel, set by this view's own mouse handling.
    setSelectionMode(NoSelection);
    setTabKeyNavigation(true);
    setCornerButtonEnabled(false);
    // The fixed cell where the fixed row and column meet sits under the view's corner button,
    // which shows nothing of its own: it is made to show the cell's text.
    corner_ = findChild<QAbstractButton*>(QString(), Qt::FindDirectChildrenOnly);
    if (corner_ != nullptr) {
        corner_->installEventFilter(this);
    }
    setWordWrap(false);
    // With per-item scrolling a scroll bar's value is the first visible row or column, which is
    // what TopRow and LeftCol are.
    setVerticalScrollMode(ScrollPerItem);
    setHorizontalScrollMode(ScrollPerItem);
    // Uniform, fixed row heights let the header place a million rows without measuring any.
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    horizontalHeader()->setSectionsClickable(false);
    verticalHeader()->setSectionsClickable(false);
    applyAppearance();
    if (!grid_.isVisible()) {
        hide();
    }
    setEnabled(grid_.isEnabled());

    connect(&grid_, &FlexGrid::appearanceChanged, this, &GridView::applyAppearance);
    connect(&grid_, &FlexGrid::cellChanged, this, [this](int row, int col) {
        if (row < model_->headerRows() && col < model_->headerCols()) {
            fitCorner();
        }
    });
    connect(model_, &GridModel::modelReset, this, &GridView::fitCorner);
    connect(&grid_, &FlexGrid::currentCellChanged, this, &GridView::scheduleSync);
    connect(&grid_, &FlexGrid::selectionChanged, this, &GridView::scheduleSync);
    connect(model_, &GridModel::modelReset, this, &GridView::scheduleSync);
    connect(&grid_, &FlexGrid::scrollRequested, this, &GridView::scrollToGridPosition);
    connect(&grid_, &FlexGrid::visibilityChanged, this, &GridView::setVisible);
    connect(&grid_, &FlexGrid::enabledChanged, this, &GridView::setEnabled);
    connect(&grid_, &FlexGrid::focusRequested, this, [this] { setFocus(Qt::OtherFocusReason); });
    connect(verticalScrollBar(), &QScrollBar::valueChanged, this, &GridView::reportScrollPosition);
    connect(horizontalScrollBar(), &QScrollBar::valueChanged, this,
            &GridView::reportScrollPosition);
    scheduleSync();
}

std::optional<GridCell> GridView::cornerCell() const {
    if (model_->headerRows() == 0 || model_->headerCols() == 0) {
        return std::nullopt;
    }
    return GridCell{model_->headerRows() - 1, model_->headerCols() - 1};
}

QString GridView::cornerText() const {
    const std::optional<GridCell> cell = cornerCell();
    return cell ? grid_.textAt(cell->row, cell->col) : QString();
}

// The fixed column is made wide enough for the corner's text, and never so narrow that the
// corner (which a program may paint) disappears when the column has no texts.
void GridView::fitCorner() {
    const QString text = cornerText();
    const int narrowest = fontMetrics().horizontalAdvance(QStringLiteral("00")) + 8;
    verticalHeader()->setMinimumWidth(
        std::max(fontMetrics().horizontalAdvance(text) + 8, narrowest));
    if (corner_ != nullptr) {
        corner_->update();
    }
}

bool GridView::eventFilter(QObject* watched, QEvent* event) {
    if (watched != corner_ || event->type() != QEvent::Paint) {
        return QTableView::eventFilter(watched, event);
    }
    // The button's own look first, then the colour the program gave the cell, then its text.
    static_cast<QObject*>(corner_)->event(event);
    const std::optional<GridCell> cell = cornerCell();
    if (cell && grid_.hasOwnBackColor(cell->row, cell->col)) {
        QPainter painter(corner_);
        painter.fillRect(corner_->rect().adjusted(1, 1, -1, -1),
                         toQColor(grid_.backColorAt(cell->row, cell->col)));
    }
    const QString text = cornerText();
    if (!text.isEmpty()) {
        QPainter painter(corner_);
        painter.setFont(font());
        painter.setPen(palette().color(QPalette::ButtonText));
        painter.drawText(corner_->rect().adjusted(4, 0, -2, 0), Qt::AlignLeft | Qt::AlignVCenter,
                         text);
    }
    return true;
}

void GridView::applyAppearance() {
    const QFont font = toQFont(grid_.font());
    setFont(font);
    verticalHeader()->setDefaultSectionSize(QFontMetrics(font).height() + kRowPadding);
    fitCorner();
    setShowGrid(grid_.gridLines() == GridLineStyle::Flat);
    cellLines_->setLineStyle(grid_.gridLines());
    viewport()->update();
    horizontalHeader()->setVisible(model_->headerRows() > 0);
    verticalHeader()->setVisible(model_->headerCols() > 0);
    const QColor fixedLines = toQColor(grid_.gridColorFixed());
    for (QHeaderView* header : {horizontalHeader(), verticalHeader()}) {
        if (auto* fixedCells = dynamic_cast<FixedCellHeader*>(header)) {
            fixedCells->setLineColor(fixedLines);
        }
    }
}

void GridView::scheduleSync() {
    if (!syncPending_) {
        syncPending_ = true;
        QMetaObject::invokeMethod(this, &GridView::syncWithGrid, Qt::QueuedConnection);
    }
}

void GridView::syncWithGrid() {
    syncPending_ = false;
    const GridCell cell{grid_.row(), grid_.col()};
    const QModelIndex current = model_->gridToIndex(cell.row, cell.col);
    selectionModel()->setCurrentIndex(current, QItemSelectionModel::NoUpdate);
    showSelection(current);
    // Bring a cell the program or the keyboard moved to into sight, but leave the user's own
    // scrolling alone while the current cell stays where it is.
    if (cell != shownCell_ && current.isValid()) {
        scrollTo(current);
    }
    shownCell_ = cell;
}

// A one-cell selection is just the current cell, drawn with the focus frame and its own colour
// (the program paints marks and found cells there), not with the selection highlight.
void GridView::showSelection(const QModelIndex& current) {
    const QModelIndex corner = model_->gridToIndex(grid_.rowSel(), grid_.colSel());
    if (!current.isValid() || !corner.isValid() || corner == current) {
        selectionModel()->clearSelection();
        return;
    }
    const QModelIndex topLeft = model_->index(std::min(current.row(), corner.row()),
                                              std::min(current.column(), corner.column()));
    const QModelIndex bottomRight = model_->index(std::max(current.row(), corner.row()),
                                                  std::max(current.column(), corner.column()));
    selectionModel()->select(QItemSelection(topLeft, bottomRight),
                             QItemSelectionModel::ClearAndSelect);
}

void GridView::scrollToGridPosition(int topRow, int leftCol) {
    // The scroll ranges of a grid that was just resized are only known after the layout.
    executeDelayedItemsLayout();
    verticalScrollBar()->setValue(topRow - model_->headerRows());
    horizontalScrollBar()->setValue(leftCol - model_->headerCols());
}

void GridView::reportScrollPosition() {
    grid_.noteScrollPosition(verticalScrollBar()->value() + model_->headerRows(),
                             horizontalScrollBar()->value() + model_->headerCols());
}

GridCell GridView::cellAt(QPointF viewportPos) const {
    return model_->indexToGrid(indexAt(viewportPos.toPoint()));
}

// Positions are reported from the grid's top-left corner, headers included.
QPointF GridView::gridPosition(const QMouseEvent& event) const {
    return event.position() + QPointF(viewport()->pos());
}

void GridView::selectCell(GridCell cell) {
    const auto selection = [this] {
        return std::tuple(grid_.row(), grid_.col(), grid_.rowSel(), grid_.colSel());
    };
    const auto before = selection();
    grid_.setCurrentCell(cell.row, cell.col);
    if (selection() != before) {
        grid_.fireSelChange();
    }
}

void GridView::mousePressEvent(QMouseEvent* event) {
    const int button = mouseButtonCode(event->button());
    if (button == 0) {
        return;
    }
    const GridCell cell = cellAt(event->position());
    // Whatever the button, the pressed cell is current before MouseDown is raised.
    if (cell.isValid()) {
        selectCell(cell);
    }
    press_ = {button, button == MouseButton::kLeft && cell.isValid()};
    const QPointF at = gridPosition(*event);
    grid_.fireMouseDown(button, shiftState(event->modifiers()), at.x(), at.y());
}

void GridView::mouseMoveEvent(QMouseEvent* event) {
    if (press_.button == MouseButton::kLeft && press_.onCell &&
        event->buttons().testFlag(Qt::LeftButton)) {
        extendSelection(event->position().toPoint());
    }
}

// The far corner follows the pointer; past the edge of the viewport it takes the nearest visible
// cell, and scrolling to it lets a drag reach cells that were out of sight.
void GridView::extendSelection(QPoint viewportPos) {
    const QRect area = viewport()->rect();
    const QPoint inside(std::clamp(viewportPos.x(), area.left(), area.right()),
                        std::clamp(viewportPos.y(), area.top(), area.bottom()));
    const GridCell cell = cellAt(inside);
    if (!cell.isValid() || (cell.row == grid_.rowSel() && cell.col == grid_.colSel())) {
        return;
    }
    grid_.setRowSel(cell.row);
    grid_.setColSel(cell.col);
    grid_.fireSelChange();
    scrollTo(model_->gridToIndex(cell.row, cell.col));
}

void GridView::mouseReleaseEvent(QMouseEvent* event) {
    const int button = mouseButtonCode(event->button());
    if (button == 0) {
        return;
    }
    const bool click =
        button == MouseButton::kLeft && press_.button == MouseButton::kLeft && press_.onCell;
    if (button == press_.button) {
        press_ = {};
    }
    const QPointF at = gridPosition(*event);
    grid_.fireMouseUp(button, shiftState(event->modifiers()), at.x(), at.y());
    if (click) {
        grid_.fireClick();
    }
}

// Qt delivers a double click as press, release, double click, release. The grid's programs
// expect MouseDown, MouseUp, Click, DblClick, MouseUp: the second press is the DblClick, and its
// release is not another Click.
void GridView::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        mousePressEvent(event);
        return;
    }
    press_ = {MouseButton::kLeft, false};
    grid_.fireDblClick();
}

void GridView::keyPressEvent(QKeyEvent* event) {
    // Tab and Shift+Tab work inside the grid, so Ctrl+Tab and Ctrl+Shift+Tab take the keyboard
    // on to the window's other controls, as in other editors that keep Tab for themselves.
    const bool tab = event->key() == Qt::Key_Tab || event->key() == Qt::Key_Backtab;
    if (tab && event->modifiers().testFlag(Qt::ControlModifier)) {
        const bool forward =
            event->key() == Qt::Key_Tab && !event->modifiers().testFlag(Qt::ShiftModifier);
        QWidget::focusNextPrevChild(forward);
        event->accept();
        return;
    }
    grid_.fireKeyDown(virtualKey(*event), keyShiftState(*event));
    if (event->key() == Qt::Key_F2 && event->modifiers() == Qt::NoModifier) {
        // F2 edits the current cell's text in place, with a text cursor.
        new CellEditor(grid_, viewport(),
                       visualRect(model_->gridToIndex(grid_.row(), grid_.col())));
        event->accept();
        return;
    }
    for (const int typed : typedCharacters(*event)) {
        grid_.fireKeyPress(typed);
    }
    // The program sees the key before the view moves: its KeyDown handler may already have
    // moved the current cell (Enter does), and navigation then starts from where it left it.
    if (event->key() == Qt::Key_Tab && !event->modifiers().testFlag(Qt::ShiftModifier) &&
        tabAction_) {
        tabAction_();
    } else if (const auto target = navigationTarget(*event)) {
        selectCell(*target);
    }
    event->accept();
}

// Cells are never edited in place, so the view would tell input methods it takes no text (it
// does so for cells that are not editable); but typing goes into the current cell through the
// program, and dead keys and composed text must reach it too.
QVariant GridView::inputMethodQuery(Qt::InputMethodQuery query) const {
    if (query == Qt::ImEnabled) {
        return true;
    }
    return QTableView::inputMethodQuery(query);
}

// Dead keys, compose sequences and input methods (accents, Chinese, Japanese ...) hand over their
// finished text here instead of as key presses: it is typed like keys would type it. Text still
// being composed is left to the input method's own window.
void GridView::inputMethodEvent(QInputMethodEvent* event) {
    for (const int typed : printableCharacters(event->commitString())) {
        grid_.fireKeyPress(typed);
    }
    event->accept();
}

void GridView::keyReleaseEvent(QKeyEvent* event) {
    // Held keys repeat KeyDown and KeyPress, but are released only once.
    if (!event->isAutoRepeat()) {
        grid_.fireKeyUp(virtualKey(*event), keyShiftState(*event));
    }
    event->accept();
}

void GridView::focusInEvent(QFocusEvent* event) {
    QTableView::focusInEvent(event);
    grid_.fireGotFocus();
}

// Keys move within the scrollable cells; a current cell inside the fixed rows or columns (the
// program may put it there) can stay there, but the keys never lead into them.
std::optional<GridCell> GridView::navigationTarget(const QKeyEvent& event) const {
    const int lastRow = grid_.rows() - 1;
    const int lastCol = grid_.cols() - 1;
    const int firstRow = std::min(grid_.fixedRows(), lastRow);
    const int firstCol = std::min(grid_.fixedCols(), lastCol);
    const bool ctrl = event.modifiers().testFlag(Qt::ControlModifier);
    int row = grid_.row();
    int col = grid_.col();
    switch (event.key()) {
        case Qt::Key_Left:
            --col;
            break;
        case Qt::Key_Right:
            ++col;
            break;
        case Qt::Key_Up:
            --row;
            break;
        case Qt::Key_Down:
            ++row;
            break;
        case Qt::Key_PageUp:
            row -= pageRows();
            break;
        case Qt::Key_PageDown:
            row += pageRows();
            break;
        case Qt::Key_Home:
            col = firstCol;
            row = ctrl ? firstRow : row;
            break;
        case Qt::Key_End:
            col = lastCol;
            row = ctrl ? lastRow : row;
            break;
        case Qt::Key_Tab:
            // Tab runs along the row and on to the start of the next one.
            if (col < lastCol) {
                ++col;
            } else if (row < lastRow) {
                ++row;
                col = firstCol;
            }
            break;
        case Qt::Key_Backtab:
            if (col > firstCol) {
                --col;
            } else if (row > firstRow) {
                --row;
                col = lastCol;
            }
            break;
        default:
            return std::nullopt;
    }
    return GridCell{std::clamp(row, std::min(firstRow, grid_.row()), lastRow),
                    std::clamp(col, std::min(firstCol, grid_.col()), lastCol)};
}

int GridView::pageRows() const {
    return std::max(1, viewport()->height() / std::max(1, verticalHeader()->defaultSectionSize()));
}

}  // namespace vorn
