// The installation's key table: 110 whole numbers, or the default table.
#include "scratch_drive.h"
#include "workspace/key_table.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const vorn::fuzz::ScratchDrive& scratch = vorn::fuzz::scratch();
    scratch.put(vorn::kKeyTablePath, data, size);
    const vorn::KeyTableArray table = vorn::loadKeyTable(scratch.drive());
    for (const QString& entry : table) {
        if (entry.size() > 3) {
            __builtin_trap();
        }
    }
    return 0;
}
