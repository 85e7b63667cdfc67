#pragma once

#include <QDateTime>
#include <QString>

namespace vorn {

// Dates and times as the programs show them and put them into names, whatever the regional
// settings: mm-dd-yyyy and hh:mm:ss on a 24-hour clock.
inline QString dateText(const QDate& date) {
    return date.toString(QStringLiteral("MM-dd-yyyy"));
}

inline QString timeText(const QTime& time) {
    return time.toString(QStringLiteral("HH:mm:ss"));
}

}  // namespace vorn
