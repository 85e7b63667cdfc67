#pragma once

#include <QApplication>

namespace vorn::bench {

// The application the windows' benchmarks need (the benchmark's own main makes none), on the
// offscreen platform unless a display is asked for.
inline QApplication& offscreenApplication() {
    static int argc = 1;
    static char name[] = "vorn_bench";
    static char* argv[] = {name, nullptr};
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    static QApplication app(argc, argv);
    return app;
}

}  // namespace vorn::bench
