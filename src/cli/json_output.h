#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QString>
#include <QStringList>
#include <optional>

namespace vorn::cli {

// The one JSON form of every command: one object on one line, or indented for people (--pretty),
// ending with a line break either way.
QString jsonText(const QJsonObject& object, bool pretty);

// A figure as JSON: a number, or null where it could not be computed (JSON has no NaN).
QJsonValue jsonNumber(double value);
QJsonValue jsonNumber(const std::optional<double>& value);

// Each item as the JSON value `f` makes of it.
template <typename Items, typename F>
QJsonArray jsonArray(const Items& items, F&& f) {
    QJsonArray array;
    for (const auto& item : items) {
        array.append(f(item));
    }
    return array;
}

inline QJsonArray jsonStrings(const QStringList& texts) {
    return QJsonArray::fromStringList(texts);
}

}  // namespace vorn::cli
