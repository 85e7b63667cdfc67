#include "qt/desktop_open.h"

#include <QDesktopServices>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>

namespace vorn {

namespace {

// xdg-open hands most addresses on and ends at once; one still running after this long is
// waiting for the program it started, which has the address.
constexpr int kHandOverMs = 3000;

}  // namespace

bool openOnDesktop(const QUrl& url) {
    const QString opener = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
    if (opener.isEmpty()) {
        // Without xdg-open Qt looks for a browser of its own choosing.
        return QDesktopServices::openUrl(url);
    }
    // Kept until xdg-open ends: deleting a running QProcess would end the browser with it.
    auto* process = new QProcess;
    process->setStandardOutputFile(QProcess::nullDevice());
    process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process->start(opener, {url.toString(QUrl::FullyEncoded)});
    if (!process->waitForStarted()) {
        delete process;
        return false;
    }
    if (process->waitForFinished(kHandOverMs)) {
        const bool taken =
            process->exitStatus() == QProcess::NormalExit && process->exitCode() == 0;
        delete process;
        return taken;
    }
    QObject::connect(process, &QProcess::finished, process, &QObject::deleteLater);
    return true;
}

}  // namespace vorn
