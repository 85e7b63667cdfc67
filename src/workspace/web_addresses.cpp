#include "workspace/web_addresses.h"

#include <QUrl>

namespace vorn {

QString webAddress(const QString& typed) {
    const QString text = typed.trimmed();
    if (text.isEmpty()) {
        return {};
    }
    const bool hasScheme = text.contains(QStringLiteral("://")) || text.startsWith(u'/') ||
                           QUrl(text).scheme().size() > 1;
    const QUrl url(hasScheme ? text : QStringLiteral("http://") + text, QUrl::TolerantMode);
    const QString scheme = url.scheme().toLower();
    if (!url.isValid() || url.host().isEmpty() ||
        (scheme != QLatin1String("http") && scheme != QLatin1String("https"))) {
        return {};
    }
    return url.toString(QUrl::FullyEncoded);
}

QString notWebAddressMessage(const QString& typed) {
    return QStringLiteral(
               "%1 is not a web page address. Type an address such as "
               "www.example.org or https://www.example.org/.")
        .arg(typed.trimmed());
}

QString mailUrl(const QString& address) {
    // '@' is the only character an address needs unencoded.
    return QStringLiteral("mailto:") +
           QString::fromLatin1(QUrl::toPercentEncoding(address.trimmed(), "@"));
}

}  // namespace vorn
