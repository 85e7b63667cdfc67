#include <QApplication>
#include <QLabel>
#include <QMainWindow>

#include "qt/app_icon.h"
#include "qt/desktop_style.h"
#include "workspace/drive.h"

// The portal window is still to come; until then webrova opens its main window empty.
int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Webrova"));
    QApplication::setWindowIcon(vorn::webrovaIcon());
    vorn::applyDesktopStyle();
    const QString root = vorn::Drive::chooseRoot(QApplication::arguments());
    vorn::Drive::seed(root, vorn::Drive::installedTree());

    QMainWindow window;
    window.setObjectName(QStringLiteral("frmWebrova"));
    window.setWindowTitle(QStringLiteral("Webrova"));
    window.resize(900, 600);
    window.show();
    return QApplication::exec();
}
