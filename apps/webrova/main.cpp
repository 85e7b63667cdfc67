#include <QApplication>
#include <QDir>
#include <cstdio>

#include "navigator/ui/webrova_app.h"
#include "qt/app_icon.h"
#include "qt/desktop_style.h"
#include "workspace/drive.h"
#include "workspace/launchers.h"
#include "workspace/program_options.h"
#include "workspace/registry_file.h"

int main(int argc, char** argv) {
    QApplication::setApplicationName(QStringLiteral("Webrova"));
    QApplication::setApplicationVersion(QStringLiteral("%1.%2.%3")
                                            .arg(VORN_VERSION_MAJOR)
                                            .arg(VORN_VERSION_MINOR)
                                            .arg(VORN_VERSION_PATCH));
    vorn::ProgramOptions options(vorn::ProgramOptions::Program::Webrova);
    // The help and the version need no display, no window and no drive.
    if (vorn::ProgramOptions::asksForInformation(vorn::ProgramOptions::argumentsOf(argc, argv))) {
        const QCoreApplication app(argc, argv);
        std::fputs(qPrintable(options.informationText(QCoreApplication::arguments())), stdout);
        return 0;
    }

    QApplication app(argc, argv);
    if (!options.read(QApplication::arguments())) {
        std::fprintf(stderr, "webrova: %s\nTry 'webrova --help'.\n",
                     qPrintable(options.errorText()));
        return 2;
    }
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
