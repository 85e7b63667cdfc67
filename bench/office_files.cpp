// Writes the office data of the scale measurements (office_data.h) for programs outside the
// build: the native database file the program loads and the same records as tab-separated lines
// for GNU sort and R.
//
//   vorn_office_files RECORDS FIELDS NATIVE_FILE LINES_FILE

#include <QCoreApplication>
#include <cstdio>
#include <cstdlib>

#include "office_data.h"

int main(int argc, char** argv) {
    if (argc != 5) {
        std::fprintf(stderr, "usage: vorn_office_files RECORDS FIELDS NATIVE_FILE LINES_FILE\n");
        return 2;
    }
    const int records = std::atoi(argv[1]);
    const int fields = std::atoi(argv[2]);
    if (records < 0 || fields < 1) {
        std::fprintf(stderr, "records must be 0 or more, fields 1 or more\n");
        return 2;
    }
    const vorn::bench::OfficeFiles files = vorn::bench::writeOfficeFiles(
        QString::fromLocal8Bit(argv[3]), QString::fromLocal8Bit(argv[4]), records, fields);
    std::printf("native_bytes=%lld lines_bytes=%lld\n", static_cast<long long>(files.nativeBytes),
                static_cast<long long>(files.linesBytes));
    return 0;
}
