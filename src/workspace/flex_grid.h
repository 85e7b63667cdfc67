#pragma once

#include <QAnyStringView>
#include <QObject>
#include <QString>
#include <cstdint>
#include <span>
#include <vector>

#include "workspace/grid_types.h"
#include "workspace/text_matrix.h"

namespace vorn {

// The matrix and every table live in a FlexGrid: a rectangle of cell texts with a colour per
// position, a current cell, fixed heading counts and display settings. Views observe it through
// the change signals; program logic reacts to the user through the event signals, which the view
// raises with the fire* methods (tests raise them the same way, without a view).
class FlexGrid : public QObject {
    Q_OBJECT
public:
    // The largest number of cells a grid accepts. A size beyond it is refused like any other
    // invalid size, so a corrupt file can never make the program allocate without bound.
    static constexpr long long kMaxCells = 20'000'000;

    explicit FlexGrid(int rows = 10, int cols = 10, QObject* parent = nullptr);

    // ---- Size --------------------------------------------------------------------------------
    int rows() const { return rows_; }
    int cols() const { return cols_; }
    // Raising adds empty cells at the end; lowering drops the last rows/columns with their texts.
    // Texts and colours of the cells that remain stay where they are.
    void setRows(int rows);
    void setCols(int cols);
    void resize(int rows, int cols);
    int fixedRows() const { return fixedRows_; }
    int fixedCols() const { return fixedCols_; }
    void setFixedRows(int n);
    void setFixedCols(int n);

    // ---- Current cell ------------------------------------------------------------------------
    int row() const { return row_; }
    int col() const { return col_; }
    // Moving the current cell raises leaveCell then enterCell, as a user's move does.
    void setRow(int row);
    void setCol(int col);
    void setCurrentCell(int row, int col);
    QString text() const { return textAt(row_, col_); }
    void setText(const QString& text) { setTextAt(row_, col_, text); }
    void setCellBackColor(OleColor color) { setBackColorAt(row_, col_, color); }
    OleColor cellBackColor() const { return backColorAt(row_, col_); }

    // ---- Direct cell access (no current-cell side effects) -----------------------------------
    QString textAt(int row, int col) const;
    void setTextAt(int row, int col, const QString& text);
    // The text of a cell without making a QString; valid until the grid's texts change next.
    QAnyStringView textViewAt(int row, int col) const;
    bool isTextEmptyAt(int row, int col) const;
    // The colour a cell shows: its own, or white when it was never painted.
    OleColor backColorAt(int row, int col) const;
    bool hasOwnBackColor(int row, int col) const;
    void setBackColorAt(int row, int col, OleColor color);

    // ---- Selection and scrolling -------------------------------------------------------------
    int rowSel() const { return rowSel_; }
    int colSel() const { return colSel_; }
    void setRowSel(int row);
    void setColSel(int col);
    int topRow() const { return topRow_; }
    int leftCol() const { return leftCol_; }
    void setTopRow(int row);
    void setLeftCol(int col);
    // The view reports where the user scrolled without asking itself to scroll again.
    void noteScrollPosition(int topRow, int leftCol);

    // ---- Appearance --------------------------------------------------------------------------
    GridLineStyle gridLines() const { return gridLines_; }
    void setGridLines(GridLineStyle style);
    void setGridLines(int style);
    OleColor gridColorFixed() const { return gridColorFixed_; }
    void setGridColorFixed(OleColor color);
    OleColor foreColor() const { return foreColor_; }
    void setForeColor(OleColor color);
    const FontSpec& font() const { return font_; }
    void setFont(const FontSpec& font);
    bool isVisible() const { return visible_; }
    void setVisible(bool visible);
    bool isEnabled() const { return enabled_; }
    void setEnabled(bool enabled);
    const QString& tag() const { return tag_; }
    void setTag(const QString& tag) { tag_ = tag; }

    // ---- Methods -----------------------------------------------------------------------------
    void setFocus() { emit focusRequested(); }
    // Erases every cell's text and colour; the size stays.
    void clear();
    // Inserts a row at index (at the end when index is -1) holding the tab-separated texts.
    void addItem(const QString& item, int index = -1);

    // Shifting whole rows or columns moves their texts in one pass; colours stay with the
    // positions, so the colour plane only grows or shrinks at its end.
    void insertRows(int at, int count);
    void removeRows(int at, int count);
    void insertCols(int at, int count);
    void removeCols(int at, int count);

    // ---- The texts as a whole (below the contract: no QString per cell) ----------------------
    // All cell texts; a copy shares them until either side changes (copy on write).
    const TextMatrix& texts() const { return texts_; }
    // Takes the size and every text of `texts` at once, as resize() and a write of every cell
    // would, and refuses a size the same way; colours stay with the positions.
    void assignTexts(TextMatrix texts);
    // Rearranges rows first .. first+order.size()-1: the row at first+i takes the texts of row
    // first+order[i] (a permutation); colours stay with the positions.
    void arrangeRows(int first, std::span<const int> order);

    // ---- Whether the texts changed since they were last kept in a file ----------------------
    // A number that changes with every change of a text or of the size, and is never the same
    // for two states of any two grids of the program.
    std::uint64_t textRevision() const { return revision_; }
    // The texts as they are now were read from or written to a file.
    void markTextsKept();
    bool textsChangedSinceKept() const { return revision_ != keptRevision_; }

    // ---- The grid as a whole, for undo --------------------------------------------------------
    // Everything an edit of the matrix can change: texts (shared, copy on write), the colour
    // of each position, the size, the fixed headings and the current cell.
    struct State {
        TextMatrix texts;
        std::vector<OleColor> colors;  // empty: never painted
        int fixedRows = 0;
        int fixedCols = 0;
        int row = 0;
        int col = 0;
        bool operator==(const State& other) const {
            return texts.sharesCellsWith(other.texts) && colors == other.colors &&
                   fixedRows == other.fixedRows && fixedCols == other.fixedCols;
        }
    };
    State state() const { return {texts_, colors_, fixedRows_, fixedCols_, row_, col_}; }
    // Puts a state back at once: one reset for the view, then the current cell as a move.
    void restore(const State& state);

    // While a BulkUpdate is alive, cell and size changes are not announced one by one; a single
    // reset follows when the last one ends, so a million-cell fill repaints once.
    class BulkUpdate {
    public:
        explicit BulkUpdate(FlexGrid& grid);
        ~BulkUpdate();
        BulkUpdate(const BulkUpdate&) = delete;
        BulkUpdate& operator=(const BulkUpdate&) = delete;

    private:
        FlexGrid& grid_;
    };

    // ---- Raising user events (called by the view, or by tests standing in for the user) ------
    void fireClick() { emit clicked(); }
    void fireDblClick() { emit doubleClicked(); }
    void fireMouseDown(int button, int shift, double x, double y) {
        emit mouseDown(button, shift, x, y);
    }
    void fireMouseUp(int button, int shift, double x, double y) {
        emit mouseUp(button, shift, x, y);
    }
    void fireKeyDown(int keyCode, int shift) { emit keyDown(keyCode, shift); }
    void fireKeyPress(int charCode) { emit keyPress(charCode); }
    void fireKeyUp(int keyCode, int shift) { emit keyUp(keyCode, shift); }
    void fireSelChange() { emit selChange(); }
    void fireGotFocus() { emit gotFocus(); }
    // The current cell's text edited in place (F2) and kept.
    void fireEdited(const QString& text) { emit edited(text); }

signals:
    // Events for the program.
    void clicked();
    void doubleClicked();
    void mouseDown(int button, int shift, double x, double y);
    void mouseUp(int button, int shift, double x, double y);
    void keyDown(int keyCode, int shift);
    void keyPress(int charCode);
    void keyUp(int keyCode, int shift);
    void selChange();
    void gotFocus();
    void edited(const QString& text);
    void leaveCell();
    void enterCell();

    // Changes for the view.
    void cellChanged(int row, int col);
    void shapeReset();
    void currentCellChanged(int row, int col);
    void selectionChanged();
    void scrollRequested(int topRow, int leftCol);
    void appearanceChanged();
    void visibilityChanged(bool visible);
    void enabledChanged(bool enabled);
    void focusRequested();
    // The texts were read from or written to a file (markTextsKept).
    void textsKept();

private:
    std::size_t index(int row, int col) const {
        return static_cast<std::size_t>(row) * static_cast<std::size_t>(cols_) +
               static_cast<std::size_t>(col);
    }
    void checkCell(int row, int col) const;
    void checkSize(int rows, int cols) const;
    void reshape(int rows, int cols);
    // Resizes the colour plane to rows x cols (cols_ still the old width), keeping positions.
    void reshapeColors(int rows, int cols);
    // The colour plane is allocated only when a cell is first painted; until then every cell
    // has the default colour.
    OleColor colorAt(std::size_t i) const {
        return colors_.empty() ? kDefaultCellColor : colors_[i];
    }
    void clampPositions();
    void announceCell(int row, int col);
    void announceShape();
    void noteTextChange();

    int rows_ = 0;
    int cols_ = 0;
    TextMatrix texts_;
    std::vector<OleColor> colors_;  // empty while no cell was painted
    int fixedRows_ = 1;
    int fixedCols_ = 1;
    int row_ = 1;
    int col_ = 1;
    int rowSel_ = 1;
    int colSel_ = 1;
    int topRow_ = 1;
    int leftCol_ = 1;
    GridLineStyle gridLines_ = GridLineStyle::Flat;
    OleColor gridColorFixed_ = kBlack;
    OleColor foreColor_ = kBlack;
    FontSpec font_;
    bool visible_ = true;
    bool enabled_ = true;
    QString tag_;
    int bulkDepth_ = 0;
    std::uint64_t revision_ = 0;
    std::uint64_t keptRevision_ = 0;
};

}  // namespace vorn
