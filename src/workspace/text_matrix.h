#pragma once

#include <QString>
#include <vector>

namespace vorn {

// A two-dimensional array of texts indexed (row, column) from 0, as the program-wide copies of
// the matrix (initial matrix, bookmark, selection clipboard) are. Resizing empties it.
class TextMatrix {
public:
    TextMatrix() = default;
    TextMatrix(int rows, int cols) { resize(rows, cols); }

    int rows() const { return rows_; }
    int cols() const { return cols_; }
    bool contains(int row, int col) const {
        return row >= 0 && row < rows_ && col >= 0 && col < cols_;
    }
    // Gives the array indices 0 .. rows-1 by 0 .. cols-1, all empty.
    void resize(int rows, int cols) {
        rows_ = rows < 0 ? 0 : rows;
        cols_ = cols < 0 ? 0 : cols;
        cells_.assign(static_cast<std::size_t>(rows_) * static_cast<std::size_t>(cols_), QString());
    }
    const QString& at(int row, int col) const { return cells_[index(row, col)]; }
    QString& at(int row, int col) { return cells_[index(row, col)]; }

private:
    std::size_t index(int row, int col) const {
        return static_cast<std::size_t>(row) * static_cast<std::size_t>(cols_) +
               static_cast<std::size_t>(col);
    }
    int rows_ = 0;
    int cols_ = 0;
    std::vector<QString> cells_;
};

}  // namespace vorn
