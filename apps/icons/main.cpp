// Writes the programs' icons as PNG files at the sizes desktops look for, from the same drawing
// the windows use, so the menu entry and the title bar show one picture.
// Usage: icons OUTPUT_DIR  (writes OUTPUT_DIR/<size>/tabrix.png and webrova.png)
#include <QDir>
#include <QGuiApplication>
#include <QIcon>
#include <cstdio>

#include "qt/app_icon.h"

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: icons OUTPUT_DIR\n");
        return 2;
    }
    const QString out = QString::fromLocal8Bit(argv[1]);
    for (const int size : {16, 24, 32, 48, 64, 128, 256}) {
        const QString dir = out + QStringLiteral("/%1").arg(size);
        if (!QDir().mkpath(dir) ||
            !vorn::tabrixIcon().pixmap(size, size).save(dir + QStringLiteral("/tabrix.png")) ||
            !vorn::webrovaIcon().pixmap(size, size).save(dir + QStringLiteral("/webrova.png"))) {
            std::fprintf(stderr, "icons: cannot write %s\n", qPrintable(dir));
            return 1;
        }
    }
    return 0;
}
