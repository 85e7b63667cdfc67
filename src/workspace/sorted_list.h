#pragma once

#include <QString>
#include <QStringList>

namespace vorn {

// The order of the programs' sorted list boxes: ascending without regard to case, in any script;
// entries differing only in case keep a fixed order among themselves, so a list reads the same
// however it was filled.
bool listsBefore(const QString& a, const QString& b);

// Puts `entry` where the sorted list keeps it, after any equal entries; returns its index.
qsizetype insertSorted(QStringList& list, const QString& entry);
void sortList(QStringList& list);

}  // namespace vorn
