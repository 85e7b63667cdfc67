#include "help/portal_actions.h"

#include <QFileInfo>
#include <QUrl>

#include "workspace/console_model.h"
#include "workspace/drive.h"
#include "workspace/services.h"
#include "workspace/tabrix_session.h"

namespace vorn::PortalActions {

QString defaultWebPage() {
    return QStringLiteral("https://www.wikipedia.org/");
}

QString defaultMailText() {
    return QStringLiteral("e-maill address");
}

QString tabrixProgramPath() {
    return QStringLiteral("C:\\VORN\\Tabrix.exe");
}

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

void goToWebPage(Session& session, const QString& typed) {
    if (typed.trimmed().isEmpty()) {
        return;
    }
    const QString address = webAddress(typed);
    if (address.isEmpty()) {
        session.services.msgBox(
            QStringLiteral("%1 is not a web page address. Type an address such as "
                           "www.example.org or https://www.example.org/.")
                .arg(typed.trimmed()),
            Buttons::Ok, Icon::Exclamation, QStringLiteral("Internet_Portal"));
        return;
    }
    session.services.shellExecute(address);
}

QString mailUrl(const QString& address) {
    // '@' is the only character an address needs unencoded.
    return QStringLiteral("mailto:") +
           QString::fromLatin1(QUrl::toPercentEncoding(address.trimmed(), "@"));
}

void mail(Session& session, const QString& address) {
    session.services.shellExecute(mailUrl(address));
}

void goToTabrix(Session& session, const QString& programPath) {
    if (programPath.trimmed().isEmpty()) {
        return;
    }
    // Handed to the desktop, any other file in the drive would be opened by whatever program
    // claims it (the password file in an editor, a folder in the file manager): only programs.
    const QFileInfo program(session.drive.resolve(programPath.trimmed()));
    if (!program.isFile() || !program.isExecutable()) {
        session.services.msgBox(
            QStringLiteral("%1 is not a program. Type the path of a program, such as %2.")
                .arg(programPath.trimmed(), tabrixProgramPath()),
            Buttons::Ok, Icon::Exclamation, QStringLiteral("Internet_Portal"));
        return;
    }
    session.services.shellExecute(program.absoluteFilePath());
}

void exitToSpreadsheet(Session& session) {
    if (!session.windows.isConsoleLoaded()) {
        return;
    }
    session.windows.showConsole();
    session.windows.loadConsole().CCost.setFocus();
}

}  // namespace vorn::PortalActions
