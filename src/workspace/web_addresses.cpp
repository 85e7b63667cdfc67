#include "workspace/web_addresses.h"

#include <QRegularExpression>
#include <QStringList>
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
    // An address without a host, or with any other scheme, gives an empty string, which callers
    // read as "not a web address".
    if (!url.isValid() || url.host().isEmpty() ||
        (scheme != QLatin1String("http") && scheme != QLatin1String("https"))) {
        return {};
    }
    return url.toString(QUrl::FullyEncoded);
}

QString notWebAddressMessage(const QString& typed) {
    const QString text = typed.trimmed();
    if (text.isEmpty()) {
        return QStringLiteral(
            "Type a web page address first, such as www.example.org or "
            "https://www.example.org/.");
    }
    return QStringLiteral(
               "%1 is not a web page address. Type an address such as "
               "www.example.org or https://www.example.org/.")
        .arg(text);
}

QString noBrowserMessage(const QString& address) {
    return QStringLiteral(
               "No web browser could be started to open %1.\n\nInstall a web browser, or open "
               "the address in one yourself.")
        .arg(address);
}

QString noMailProgramMessage(const QString& address) {
    return QStringLiteral(
               "No mail program could be started to write to %1.\n\nInstall a mail program, or "
               "write the message in one yourself.")
        .arg(address.trimmed());
}

QString mailUrl(const QString& address) {
    // Recipients are separated by commas in a mailto: address; people also type semicolons, as
    // mail programs show them. Each is encoded alone, '@' being the only character an address
    // needs unencoded, so that blanks, '?', '&' and the like stay part of it.
    static const QRegularExpression separators(QStringLiteral("[,;]"));
    QStringList recipients;
    for (const QString& recipient : address.split(separators)) {
        if (!recipient.trimmed().isEmpty()) {
            recipients << QString::fromLatin1(QUrl::toPercentEncoding(recipient.trimmed(), "@"));
        }
    }
    return QStringLiteral("mailto:") + recipients.join(QLatin1Char(','));
}

}  // namespace vorn
