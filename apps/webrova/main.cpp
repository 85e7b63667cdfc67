#include <QApplication>
#include <QDir>

#include "navigator/ui/webrova_app.h"
#include "qt/app_icon.h"
#include "qt/desktop_style.h"
#include "workspace/drive.h"
#include "workspace/launchers.h"
#include "workspace/registry_file.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Webrova"));
    QApplication::setWindowIcon(vorn::webrovaIcon());
    vorn::applyDesktopStyle();

    const QString root = vorn::Drive::chooseRoot(QApplication::arguments());
    vorn::Drive::seed(root, vorn::Drive::installedTree());
    const vorn::Drive drive(root);
    vorn::RegistryFile::seed(drive);
    // tabrix writes its launcher at every start; until it has run once, the one beside us does.
    vorn::placeMissingLauncher(
        drive, QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("tabrix")));

    vorn::WebrovaApp webrova(root);
    webrova.start();
    return QApplication::exec();
}
