/*
 * Joins a message and its limit with a blank line, and formats counts with US English grouping
 * whatever the system locale.
 */
#include "tools/shared/limit_message.h"

#include <QLocale>

namespace vorn {

QString withLimit(const QString& message, const QString& limit) {
    return message + QStringLiteral("\n\n") + limit;
}

QString countText(long long count) {
    return QLocale(QLocale::English, QLocale::UnitedStates).toString(count);
}

}  // namespace vorn
