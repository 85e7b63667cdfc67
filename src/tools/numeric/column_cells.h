#pragma once

#include <QString>
#include <QStringList>
#include <algorithm>
#include <initializer_list>

#include "workspace/text_matrix.h"

namespace vorn::stats {

// The cells of one field, records 1..n, as the statistics read them: texts the windows copy from
// the grid, or a column of a matrix the command line read, seen where it lies. A command on a
// million records then holds the compact matrix alone, not a second copy of every text.
class ColumnCells {
public:
    ColumnCells() = default;
    // Implicit: a list of texts is a column.
    ColumnCells(QStringList texts) : texts_(std::move(texts)) {}  // NOLINT
    ColumnCells(std::initializer_list<QString> texts) : texts_(texts) {}
    ColumnCells(const TextMatrix& matrix, int column, int firstRow = 1)
        : matrix_(matrix), column_(column), firstRow_(firstRow) {}

    qsizetype size() const {
        return column_ < 0 ? texts_.size() : std::max(0, matrix_.rows() - firstRow_);
    }
    QString operator[](qsizetype i) const {
        return column_ < 0 ? texts_[i] : matrix_.at(firstRow_ + static_cast<int>(i), column_);
    }
    bool isEmptyAt(qsizetype i) const {
        return column_ < 0 ? texts_[i].isEmpty()
                           : matrix_.isEmpty(firstRow_ + static_cast<int>(i), column_);
    }
    ColumnCells& operator<<(const QString& text) {
        texts_ << text;
        return *this;
    }

private:
    QStringList texts_;
    TextMatrix matrix_;  // a copy shares the cells: nothing is duplicated
    int column_ = -1;    // -1: the texts are the list
    int firstRow_ = 1;
};

}  // namespace vorn::stats
