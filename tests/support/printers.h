#pragma once

#include <QString>
#include <ostream>

// How test failures print the program's values: texts in quotes, cells as (row, col). Every test
// that compares such values includes this, so each type prints one way everywhere.

// QString lives in the global namespace, where argument-dependent lookup finds its printer.
inline void PrintTo(const QString& text, std::ostream* os) {
    *os << '"' << text.toStdString() << '"';
}
