/*
 * Starts tabrix. Requests that only ask for information are answered before the QApplication
 * exists, and any other arguments are then read or refused. Next the icon and style are set, and
 * the chosen drive root is seeded with the installed tree, the registry file and the launchers. If
 * the start fails, the program ends with status 0. Otherwise it offers recovery of earlier work
 * when no file was given, or opens the given file, and then runs the event loop.
 */
#include <QApplication>
#include <optional>

#include "qt/app_icon.h"
#include "qt/desktop_style.h"
#include "start/given_file.h"
#include "start/ui/tabrix_app.h"
#include "workspace/drive.h"
#include "workspace/launchers.h"
#include "workspace/program_options.h"
#include "workspace/registry_file.h"

int main(int argc, char** argv) {
    vorn::ProgramOptions options(vorn::ProgramOptions::Program::Tabrix);
    if (const std::optional<int> status = options.answerInformation(argc, argv)) {
        return *status;
    }
    QApplication app(argc, argv);
    if (const std::optional<int> status = options.readOrRefuse(QApplication::arguments())) {
        return *status;
    }
    QApplication::setWindowIcon(vorn::tabrixIcon());
    vorn::applyDesktopStyle();

    const QString root = vorn::Drive::chooseRoot(QApplication::arguments());
    vorn::Drive::seed(root, vorn::Drive::installedTree());
    vorn::RegistryFile::seed(vorn::Drive(root));
    vorn::placeLaunchers(vorn::Drive(root), QCoreApplication::applicationFilePath());

    vorn::TabrixApp tabrix(root);
    // A start that does not go ahead ends the program quietly, with status 0 rather than an error
    // status.
    if (!tabrix.start()) {
        return 0;
    }
    if (options.file().isEmpty()) {
        tabrix.offerRecovery();
    } else {
        // A matrix left unsaved earlier waits for a start without a file, which would replace it.
        vorn::openGivenFile(tabrix.session(), options.file());
    }
    return QApplication::exec();
}
