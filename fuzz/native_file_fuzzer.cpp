// The native database file: counts, identifiers and cells read item by item.
#include "intake/native_format.h"
#include "scratch_drive.h"
#include "workspace/sequential_files.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    vorn::SequentialFiles files;
    const QString path = vorn::fuzz::scratch().put("c:\\data\\matrix.txt", data, size);
    const std::optional<vorn::NativeMatrix> matrix = vorn::readNativeMatrix(files, path);
    if (matrix && matrix->cells.size() != static_cast<std::size_t>(matrix->records) *
                                              static_cast<std::size_t>(matrix->fields)) {
        __builtin_trap();
    }
    return 0;
}
