/*
 * Backs the modal list with one entry per distinct value instead of one per row. setValues groups
 * runs of equal values, sorts the entries by their text key, and records where each entry's rows
 * start. data maps a row back to its entry by binary search, so texts are made only for rows that
 * are shown. Equal values must arrive adjacent, or they form separate entries.
 */
#include "tools/summary/ui/modal_list_model.h"

#include <algorithm>
#include <cstring>

#include "workspace/number_text.h"

namespace vorn {

void ModalListModel::setValues(std::vector<double> ascending) {
    beginResetModel();
    distinct_.clear();
    firstRow_.clear();
    // Counts every value, repeats included: each occurrence is its own row.
    rows_ = static_cast<int>(ascending.size());
    for (std::size_t i = 0; i < ascending.size();) {
        std::size_t j = i;
        while (j < ascending.size() && ascending[j] == ascending[i]) {
            ++j;
        }
        // Value-initialised, so key bytes past the copied text stay NUL. The sort depends on that
        // padding.
        Distinct entry{};
        const QByteArray text = plainNumberText(ascending[i]).toLatin1();
        // The copy stops at the key's length.
        std::memcpy(entry.key.data(), text.constData(),
                    std::min<std::size_t>(static_cast<std::size_t>(text.size()), entry.key.size()));
        entry.value = ascending[i];
        entry.count = static_cast<int>(j - i);
        distinct_.push_back(entry);
        i = j;
    }
    // Keys are padded with NUL, so a text sorts before its own extensions ("1" < "10").
    std::sort(distinct_.begin(), distinct_.end(), [](const Distinct& a, const Distinct& b) {
        return std::memcmp(a.key.data(), b.key.data(), a.key.size()) < 0;
    });
    firstRow_.reserve(distinct_.size());
    // For example, 9, 9, 10 sort to the entries "10" (count 1) and "9" (count 2), giving firstRow_
    // {0, 1} and 3 rows.
    int row = 0;
    for (const Distinct& entry : distinct_) {
        firstRow_.push_back(row);
        row += entry.count;
    }
    endResetModel();
}

void ModalListModel::clear() {
    // Resets to zero rows and no entries.
    setValues({});
}

int ModalListModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : rows_;
}

QVariant ModalListModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rows_ ||
        (role != Qt::DisplayRole && role != Qt::AccessibleTextRole)) {
        return {};
    }
    // The last entry starting at or before the row. With firstRow_ {0, 1}, row 2 lands on entry 1
    // ("9") and row 0 on entry 0. A valid row implies at least one entry.
    const auto it = std::upper_bound(firstRow_.begin(), firstRow_.end(), index.row()) - 1;
    return plainNumberText(distinct_[static_cast<std::size_t>(it - firstRow_.begin())].value);
}

}  // namespace vorn
