// Measures the real tabrix on one matrix, in a process of its own so its peak memory is its own:
// the start screen, then a native file loaded through the input source window, saved through the
// save handler, and sorted with merge on field 3 through the console's sort panel, with the
// dialogs answered by a stand-in. Peak memory is the process's high-water mark (VmHWM), reset
// before each step (/proc/self/clear_refs), less what was resident before the step.
//
//   vorn_scale_probe NATIVE_FILE RECORDS FIELDS
//
// prints one line of name=value pairs (seconds and bytes).

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QListWidget>
#include <QRadioButton>
#include <QTemporaryDir>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include "console/ui/console_window.h"
#include "doubles/quiet_services.h"
#include "intake/native_file.h"
#include "intake/ui/input_source_window.h"
#include "qt/desktop_style.h"
#include "start/ui/tabrix_app.h"
#include "workspace/console_model.h"
#include "workspace/drive.h"

namespace {

using namespace vorn;

long long statusBytes(const char* field) {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly)) {
        return -1;
    }
    const QList<QByteArray> lines = status.readAll().split('\n');
    for (const QByteArray& line : lines) {
        if (line.startsWith(field)) {
            return line.mid(static_cast<qsizetype>(std::strlen(field)))
                       .trimmed()
                       .split(' ')[0]
                       .toLongLong() *
                   1024;
        }
    }
    return -1;
}

void resetPeak() {
    QFile clear(QStringLiteral("/proc/self/clear_refs"));
    if (clear.open(QIODevice::WriteOnly)) {
        clear.write("5");
    }
}

void settle() {
    for (int i = 0; i < 5; ++i) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents(QEventLoop::AllEvents);
    }
}

double since(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 4) {
        std::fprintf(stderr, "usage: vorn_scale_probe NATIVE_FILE RECORDS FIELDS\n");
        return 2;
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication app(argc, argv);
    applyDesktopStyle();
    const QString file = QString::fromLocal8Bit(argv[1]);
    const long long records = std::atoll(argv[2]);
    const long long fields = std::atoll(argv[3]);
    const double cells = static_cast<double>(records * fields);

    QTemporaryDir dir;
    Drive::seed(dir.path(), Drive::installedTree());
    auto owned = std::make_unique<testing::QuietServices>();
    testing::QuietServices& services = *owned;
    TabrixApp tabrix(dir.path(), std::move(owned));
    tabrix.showStartScreen();
    settle();

    // The load, from the input source window.
    const long long startScreen = statusBytes("VmRSS:");
    resetPeak();
    auto start = std::chrono::steady_clock::now();
    tabrix.showInputSource();
    services.path = file;
    tabrix.inputSourceWindow()->optFileSelect->click();
    settle();
    const double loadSeconds = since(start);
    const long long loadPeak = statusBytes("VmHWM:") - startScreen;
    const long long loadResident = statusBytes("VmRSS:") - startScreen;
    ConsoleWindow* console = tabrix.consoleWindow();
    if (console == nullptr || tabrix.loadConsole().CCost.rows() != records + 1) {
        std::fprintf(stderr, "the load failed\n");
        return 1;
    }

    // The save, through the handler of the save window's native option.
    services.path = dir.filePath(QStringLiteral("saved.txt"));
    start = std::chrono::steady_clock::now();
    const bool saved = saveNativeFile(tabrix.session());
    settle();
    const double saveSeconds = since(start);
    if (!saved || QFile(services.path).size() != QFile(file).size()) {
        std::fprintf(stderr, "the save failed\n");
        return 1;
    }
    QFile::remove(services.path);
    settle();

    // The sort with merge on field 3, from the sort panel.
    console->SORT->trigger();
    settle();
    const long long beforeSort = statusBytes("VmRSS:");
    resetPeak();
    services.answer = kYes;
    start = std::chrono::steady_clock::now();
    emit console->LstSort->itemClicked(console->LstSort->item(2));
    settle();
    const double sortSeconds = since(start);
    const long long sortPeak = statusBytes("VmHWM:") - beforeSort;
    const long long sortResident = statusBytes("VmRSS:") - beforeSort;
    const FlexGrid& grid = tabrix.loadConsole().CCost;
    if (grid.rows() != records + 1) {
        std::fprintf(stderr, "the sort failed\n");
        return 1;
    }

    std::printf(
        "load_s=%.4f save_s=%.4f sort_s=%.4f load_peak_B_per_cell=%.2f "
        "load_resident_B_per_cell=%.2f sort_peak_B_per_cell=%.2f sort_resident_B_per_cell=%.2f "
        "start_screen_MB=%.1f\n",
        loadSeconds, saveSeconds, sortSeconds, static_cast<double>(loadPeak) / cells,
        static_cast<double>(loadResident) / cells, static_cast<double>(sortPeak) / cells,
        static_cast<double>(sortResident) / cells, static_cast<double>(startScreen) / 1e6);
    std::fflush(stdout);
    // Leaving at once: tearing a million-cell console down is not part of the measurement.
    std::_Exit(0);
}
