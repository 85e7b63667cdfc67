#include "cli/json_output.h"

#include <QJsonDocument>
#include <cmath>

namespace vorn::cli {

QString jsonText(const QJsonObject& object, bool pretty) {
    const QByteArray bytes =
        QJsonDocument(object).toJson(pretty ? QJsonDocument::Indented : QJsonDocument::Compact);
    // The indented form ends with a line break already, the compact one does not.
    return QString::fromUtf8(bytes) + (pretty ? QString() : QStringLiteral("\n"));
}

QJsonValue jsonNumber(double value) {
    return std::isfinite(value) ? QJsonValue(value) : QJsonValue(QJsonValue::Null);
}

QJsonValue jsonNumber(const std::optional<double>& value) {
    return value ? jsonNumber(*value) : QJsonValue(QJsonValue::Null);
}

}  // namespace vorn::cli
