#include <QApplication>
#include <cstdio>

#include "qt/app_icon.h"
#include "qt/desktop_style.h"
#include "start/given_file.h"
#include "start/ui/tabrix_app.h"
#include "workspace/drive.h"
#include "workspace/launchers.h"
#include "workspace/program_options.h"
#include "workspace/registry_file.h"

int main(int argc, char** argv) {
    QApplication::setApplicationName(QStringLiteral("Tabrix"));
    QApplication::setApplicationVersion(QStringLiteral("%1.%2.%3")
                                            .arg(VORN_VERSION_MAJOR)
                                            .arg(VORN_VERSION_MINOR)
                                            .arg(VORN_VERSION_PATCH));
    vorn::ProgramOptions options(vorn::ProgramOptions::Program::Tabrix);
    // The help and the version need no display, no window and no drive.
    if (vorn::ProgramOptions::asksForInformation(vorn::ProgramOptions::argumentsOf(argc, argv))) {
        const QCoreApplication app(argc, argv);
        std::fputs(qPrintable(options.informationText(QCoreApplication::arguments())), stdout);
        return 0;
    }

    QApplication app(argc, argv);
    if (!options.read(QApplication::arguments())) {
        std::fprintf(stderr, "tabrix: %s\nTry 'tabrix --help'.\n", qPrintable(options.errorText()));
        return 2;
    }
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
    if (!options.file().isEmpty()) {
        vorn::openGivenFile(tabrix.session(), options.file());
    }
    return QApplication::exec();
}
