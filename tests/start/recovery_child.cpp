// A tabrix that types into a new matrix until it is killed: the recovery tests kill it at
// moments of their choosing and see what the next start offers.
//
//   recovery_child DRIVE
//
// Prints "edit N" once N cells were typed and "written N" once the copy of the matrix after N
// typed cells is on the drive in full.
#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <cstdio>
#include <map>

#include "console/ui/console_window.h"
#include "qt/grid_view.h"
#include "start/ui/start_screen.h"
#include "start/ui/tabrix_app.h"
#include "support/recovery_edits.h"
#include "support/scripted_services.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: recovery_child DRIVE\n");
        return 2;
    }
    QApplication application(argc, argv);
    vorn::TabrixApp tabrix(QString::fromLocal8Bit(argv[1]),
                           std::make_unique<vorn::testing::ScriptedServices>());
    tabrix.setRecoveryDelay(std::chrono::milliseconds(5));
    tabrix.showStartScreen();
    tabrix.startScreen()->cmdImmediate->click();
    QApplication::processEvents();

    vorn::FlexGrid& grid = tabrix.loadConsole().CCost;
    vorn::GridView* view = tabrix.consoleWindow()->CCost;
    std::map<quint64, int> editsAt{{grid.textRevision(), 0}};
    QObject::connect(tabrix.recoveryKeeper(), &vorn::RecoveryKeeper::written,
                     [&](quint64 revision) {
                         std::printf("written %d\n", editsAt.at(revision));
                         std::fflush(stdout);
                     });
    int edits = 0;
    QTimer typing;
    QObject::connect(&typing, &QTimer::timeout, [&] {
        const vorn::testing::RecoveryEdit edit = vorn::testing::recoveryEdit(edits);
        grid.setCurrentCell(edit.row, edit.col);
        QTest::keyClicks(view, edit.text);
        QTest::keyClick(view, Qt::Key_Return);
        editsAt[grid.textRevision()] = ++edits;
        std::printf("edit %d\n", edits);
        std::fflush(stdout);
    });
    typing.start(1);
    return QApplication::exec();
}
