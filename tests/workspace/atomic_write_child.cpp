// Rewrites one file over and over through the program's output path until it is killed, so a
// test can kill it at any moment of a write. Usage: atomic_write_child FILE LINES FIRST
// Before each generation it prints "begin N", after the file is closed "done N".
#include <QString>
#include <cstdio>
#include <cstdlib>

#include "workspace/sequential_files.h"

int main(int argc, char** argv) {
    if (argc != 4) {
        return 2;
    }
    const QString path = QString::fromLocal8Bit(argv[1]);
    const long lines = std::strtol(argv[2], nullptr, 10);
    for (long generation = std::strtol(argv[3], nullptr, 10);; ++generation) {
        std::printf("begin %ld\n", generation);
        std::fflush(stdout);
        vorn::SequentialFiles files;
        files.openOutput(1, path);
        const QString line = QStringLiteral("%1,").arg(generation).repeated(16);
        for (long n = 0; n < lines; ++n) {
            files.printLine(1, line);
        }
        files.printLine(1, QStringLiteral("end %1").arg(generation));
        files.close(1);
        std::printf("done %ld\n", generation);
        std::fflush(stdout);
    }
}
