/*
 * Starts webrova, seeding the chosen drive root with the installed tree and the registry file much
 * as tabrix does. It places a launcher only where one is missing, pointing at the tabrix
 * executable in its own directory. Information requests are answered before the QApplication
 * exists, and other arguments are read or refused after it. The start's result is not checked
 * before the event loop runs.
 */
#include <QApplication>
#include <QDir>
#include <optional>

#include "navigator/ui/webrova_app.h"
#include "qt/app_icon.h"
#include "qt/desktop_style.h"
#include "workspace/drive.h"
#include "workspace/launchers.h"
#include "workspace/program_options.h"
#include "workspace/registry_file.h"

int main(int argc, char** argv) {
    vorn::ProgramOptions options(vorn::ProgramOptions::Program::Webrova);
    if (const std::optional<int> status = options.answerInformation(argc, argv)) {
        return *status;
    }
    QApplication app(argc, argv);
    if (const std::optional<int> status = options.readOrRefuse(QApplication::arguments())) {
        return *status;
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
