#pragma once

#include <QString>
#include <QStringList>

namespace vorn {

// The orders of the programs' sorted list boxes, both without regard to case; entries differing
// only in case keep a fixed order among themselves, so a list reads the same however it was
// filled.
enum class ListOrder {
    // Words (search engines, favourites): the user's language order, accented letters with their
    // base letters, any script.
    Language,
    // Names the program makes (the thought files'): character codes, since their digits,
    // hyphens and underscores are a date and a counter whose order the thought search relies on.
    Codes,
};

bool listsBefore(const QString& a, const QString& b, ListOrder order = ListOrder::Language);

// Puts `entry` where the sorted list keeps it, after any equal entries; returns its index.
qsizetype insertSorted(QStringList& list, const QString& entry,
                       ListOrder order = ListOrder::Language);
void sortList(QStringList& list, ListOrder order = ListOrder::Language);

}  // namespace vorn
