#include <QApplication>

#include "qt/app_icon.h"
#include "qt/desktop_style.h"
#include "start/ui/tabrix_app.h"
#include "workspace/drive.h"
#include "workspace/launchers.h"
#include "workspace/registry_file.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tabrix"));
    QApplication::setApplicationVersion(QStringLiteral("%1.%2.%3")
                                            .arg(VORN_VERSION_MAJOR)
                                            .arg(VORN_VERSION_MINOR)
                                            .arg(VORN_VERSION_PATCH));
    QApplication::setWindowIcon(vorn::tabrixIcon());
    vorn::applyDesktopStyle();

    const QString root = vorn::Drive::chooseRoot(QApplication::arguments());
    vorn::Drive::seed(root, vorn::Drive::installedTree());
    vorn::RegistryFile::seed(vorn::Drive(root));
    vorn::placeLaunchers(vorn::Drive(root), QCoreApplication::applicationFilePath());

    vorn::TabrixApp tabrix(root);
    if (!tabrix.start()) {
        return 0;
    }
    return QApplication::exec();
}
