// Access databases, through the checks in front of the mdbtools library and the library itself.
#include "intake/access_reader.h"
#include "scratch_drive.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QString path = vorn::fuzz::scratch().put("c:\\data\\input.mdb", data, size);
    const vorn::AccessDatabase database(path);
    if (database.status() != vorn::AccessStatus::Ok) {
        return 0;
    }
    constexpr long long kCells = 100000;
    for (const QString& name : database.tables()) {
        vorn::AccessTable table;
        database.readTable(name, table, kCells);
    }
    return 0;
}
