#pragma once

#include <QAnyStringView>
#include <QString>
#include <QStringView>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

namespace vorn {

class TextArena;

// The texts of a matrix as they were when taken (TextMatrix::frozen), readable from another
// thread while the matrix goes on changing: it holds the cells and the arena's storage itself,
// and a list of the arena's chunks of its own, so nothing the owner does later can move them.
// The thread that took it should also be the one that lets it go, since letting go may be what
// allows the owner to change its cells in place again.
class FrozenTexts {
public:
    int rows() const { return rows_; }
    int cols() const { return cols_; }
    // The text of a cell (which must exist); an empty view for an empty cell.
    QAnyStringView view(int row, int col) const;

private:
    friend class TextMatrix;
    int rows_ = 0;
    int cols_ = 0;
    int storedRows_ = 0;
    int storedCols_ = 0;
    std::shared_ptr<const std::vector<std::uint64_t>> cells_;
    std::shared_ptr<const TextArena> arena_;
    std::vector<const char*> chunkStarts_;
};

// A two-dimensional array of texts indexed (row, column) from 0: the grid's own cell store and
// the program-wide copies of the matrix (initial matrix, bookmark, selection clipboard).
//
// Texts are kept compactly: each cell is one 8-byte handle, 0 for an empty cell; a text lives in
// a shared, append-only arena of large chunks, as Latin-1 bytes when every character fits (one
// byte each, the common case) and as UTF-16 otherwise, behind a one-byte header for short texts.
// A QString is made only when a caller asks for one.
//
// Copies are cheap and share everything (copy on write): copying a matrix copies two pointers;
// the cell handles are duplicated only when one of the copies changes a cell, and the arena is
// never duplicated, since nobody changes a text in place. A matrix can also be given a larger
// size than the cells it holds (resizeKeeping), the cells beyond reading as empty, so a copy of
// the grid with a spare row and column still shares the grid's cells.
class TextMatrix {
public:
    TextMatrix();
    TextMatrix(int rows, int cols);
    ~TextMatrix();
    TextMatrix(const TextMatrix& other);
    TextMatrix(TextMatrix&& other) noexcept;
    TextMatrix& operator=(const TextMatrix& other);
    TextMatrix& operator=(TextMatrix&& other) noexcept;

    int rows() const { return rows_; }
    int cols() const { return cols_; }
    bool contains(int row, int col) const {
        return row >= 0 && row < rows_ && col >= 0 && col < cols_;
    }
    // Gives the array indices 0 .. rows-1 by 0 .. cols-1, all empty.
    void resize(int rows, int cols);
    // Gives the array rows x cols, keeping the texts of the cells that remain at their places.
    // Growing costs nothing until a cell beyond the old size is written.
    void resizeKeeping(int rows, int cols);

    // The text of a cell (which must exist), made as a QString. Const, so that `at(r, c) = text`
    // (which would change only the copy) does not compile: cells are written with set().
    const QString at(int row, int col) const;
    // The text of a cell without making a QString. The view stays valid until this matrix is
    // next changed, assigned or destroyed.
    QAnyStringView view(int row, int col) const;
    bool isEmpty(int row, int col) const { return handle(row, col) == 0; }
    // Writes a cell (which must exist).
    void set(int row, int col, QAnyStringView text);
    // Writes a cell with the text of a cell of another matrix (or this one). When both share an
    // arena, the text itself is shared, not copied.
    void copyCell(int row, int col, const TextMatrix& from, int fromRow, int fromCol);
    // Empties every cell; the size stays.
    void clearTexts();

    // Whole rows or columns in one pass; the texts move, they are never copied.
    void insertRows(int at, int count);
    void removeRows(int at, int count);
    void insertCols(int at, int count);
    void removeCols(int at, int count);
    // Rearranges rows first .. first+order.size()-1: the row at first+i takes the texts that
    // stood in row first+order[i]. `order` must be a permutation of 0 .. order.size()-1.
    void arrangeRows(int first, std::span<const int> order);

    // The texts as they are now, for reading on another thread (see FrozenTexts).
    FrozenTexts frozen() const;

    // Bytes the texts of this matrix take in the arena, and the bytes the arena holds (its
    // own and other matrices' texts, and texts no longer in any cell).
    std::size_t textBytes() const { return liveBytes_; }
    std::size_t arenaBytes() const;
    // Whether both share their cells (one is an unchanged copy of the other).
    bool sharesCellsWith(const TextMatrix& other) const {
        return rows_ == other.rows_ && cols_ == other.cols_ && cells_ == other.cells_ &&
               storedRows_ == other.storedRows_ && storedCols_ == other.storedCols_;
    }

private:
    using Handle = std::uint64_t;
    Handle handle(int row, int col) const {
        if (row >= storedRows_ || col >= storedCols_) {
            return 0;
        }
        return (*cells_)[static_cast<std::size_t>(row) * static_cast<std::size_t>(storedCols_) +
                         static_cast<std::size_t>(col)];
    }
    // Makes the stored cells this matrix's own and as large as its size, for writing.
    Handle& writable(int row, int col);
    void makeOwnCells();
    void materialize();
    void setHandle(int row, int col, Handle h, std::size_t bytes);
    void compactIfWasteful();
    TextArena& arena();

    int rows_ = 0;
    int cols_ = 0;
    // The cells held: storedRows_ x storedCols_ handles, row by row; at most the size.
    int storedRows_ = 0;
    int storedCols_ = 0;
    std::shared_ptr<std::vector<Handle>> cells_;
    std::shared_ptr<TextArena> arena_;
    std::size_t liveBytes_ = 0;
};

}  // namespace vorn
