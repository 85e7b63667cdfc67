#include "workspace/sorted_list.h"

#include <QCollator>
#include <QLocale>
#include <algorithm>
#include <memory>

namespace vorn {

namespace {

// The user's language order without regard to case. The C locale names no language, and
// QCollator would then compare character codes (putting "ábaco" after "zebra"): the neutral
// Unicode order, which English uses, stands for it. Made once per language, not per comparison.
const QCollator& listCollator() {
    static std::unique_ptr<QCollator> kept;
    const QLocale user;
    const QLocale locale = user.language() == QLocale::C || user.language() == QLocale::AnyLanguage
                               ? QLocale(QLocale::English)
                               : user;
    if (!kept || kept->locale() != locale) {
        kept = std::make_unique<QCollator>(locale);
        kept->setCaseSensitivity(Qt::CaseInsensitive);
        kept->setNumericMode(false);
        kept->setIgnorePunctuation(false);
    }
    return *kept;
}

}  // namespace

bool listsBefore(const QString& a, const QString& b, ListOrder order) {
    const int folded = order == ListOrder::Language ? listCollator().compare(a, b)
                                                    : QString::compare(a, b, Qt::CaseInsensitive);
    return folded != 0 ? folded < 0 : QString::compare(a, b, Qt::CaseSensitive) < 0;
}

qsizetype insertSorted(QStringList& list, const QString& entry, ListOrder order) {
    const auto before = [order](const QString& a, const QString& b) {
        return listsBefore(a, b, order);
    };
    const auto at = std::upper_bound(list.begin(), list.end(), entry, before);
    const qsizetype index = at - list.begin();
    list.insert(index, entry);
    return index;
}

void sortList(QStringList& list, ListOrder order) {
    std::stable_sort(list.begin(), list.end(), [order](const QString& a, const QString& b) {
        return listsBefore(a, b, order);
    });
}

}  // namespace vorn
