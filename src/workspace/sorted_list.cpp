#include "workspace/sorted_list.h"

#include <algorithm>

namespace vorn {

bool listsBefore(const QString& a, const QString& b) {
    const int folded = QString::compare(a, b, Qt::CaseInsensitive);
    return folded != 0 ? folded < 0 : QString::compare(a, b, Qt::CaseSensitive) < 0;
}

qsizetype insertSorted(QStringList& list, const QString& entry) {
    const auto at = std::upper_bound(list.begin(), list.end(), entry, listsBefore);
    const qsizetype index = at - list.begin();
    list.insert(index, entry);
    return index;
}

void sortList(QStringList& list) {
    std::stable_sort(list.begin(), list.end(), listsBefore);
}

}  // namespace vorn
