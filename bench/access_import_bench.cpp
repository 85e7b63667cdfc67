// The import of Orders from the installed NWIND.MDB (830 records by 14 fields): the reader on its
// own, and the whole handler of "MS Access MDB File" from the file to a filled console.

#include <benchmark/benchmark.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include "doubles/quiet_session.h"
#include "intake/access_import.h"
#include "intake/access_reader.h"
#include "workspace/drive.h"
#include "workspace/tabrix_session.h"

namespace {

using namespace vorn;

const QString kInstalledNwind = QStringLiteral(VORN_SOURCE_DRIVE "/VORN/Test/NWIND.MDB");

struct Program {
    QTemporaryDir dir;
    testing::QuietSession quiet{dir.path()};
    Drive& drive = quiet.drive;
    Session& session = quiet.session;
};

void BM_AccessReadOrders(benchmark::State& state) {
    for (auto _ : state) {
        AccessTable table;
        if (readAccessTable(kInstalledNwind, kAccessTableName, table) != AccessStatus::Ok) {
            state.SkipWithError("read failed");
            return;
        }
        benchmark::DoNotOptimize(table.records.data());
    }
    state.SetItemsProcessed(state.iterations() * 830);
}
BENCHMARK(BM_AccessReadOrders)->Unit(benchmark::kMillisecond);

void BM_AccessImportOrders(benchmark::State& state) {
    Program program;
    const QString target = program.drive.resolve(kAccessDatabasePath);
    if (!QDir().mkpath(QFileInfo(target).absolutePath()) || !QFile::copy(kInstalledNwind, target)) {
        state.SkipWithError("cannot install the database");
        return;
    }
    for (auto _ : state) {
        if (!importAccessTable(program.session)) {
            state.SkipWithError("import failed");
            return;
        }
    }
    state.SetItemsProcessed(state.iterations() * 830);
}
BENCHMARK(BM_AccessImportOrders)->Unit(benchmark::kMillisecond);

}  // namespace
