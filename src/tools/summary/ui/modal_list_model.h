#pragma once

#include <QAbstractListModel>
#include <array>
#include <vector>

namespace vorn {

// The modal list: every value of the field as plain number text, ordered as a sorted list box
// orders its items, as text (10 before 9), equal values side by side. A model over the values,
// so a field of a million records costs a million small keys, not a million widget items; the
// texts are made when a row is shown.
class ModalListModel : public QAbstractListModel {
    Q_OBJECT
public:
    using QAbstractListModel::QAbstractListModel;

    // `ascending`: the values in numeric order (equal ones adjacent).
    void setValues(std::vector<double> ascending);
    void clear();

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;

private:
    // One entry per distinct value: its text as a sort key, the value and how often it occurs.
    struct Distinct {
        std::array<char, 26> key;
        double value;
        int count;
    };
    std::vector<Distinct> distinct_;
    std::vector<int> firstRow_;  // the list row where each distinct value starts
    int rows_ = 0;
};

}  // namespace vorn
