/*
 * Splits printed text into its lines, and ends a print document, telling the user where a printout
 * saved to a file went.
 */
#include "workspace/printer.h"

#include <QRegularExpression>

#include "workspace/services.h"

namespace vorn {

QStringList printedLines(const QString& text) {
    // CR LF comes first, so it counts as one break.
    static const QRegularExpression lineBreak(QStringLiteral("\r\n|\n|\r"));
    return text.split(lineBreak);
}

void finishDocument(Services& services) {
    const QString file = services.printer().endDocument();
    if (!file.isEmpty()) {
        services.msgBox(QStringLiteral("The printout was saved as\n%1").arg(file), Buttons::Ok,
                        Icon::Information, QString());
    }
}

}  // namespace vorn
