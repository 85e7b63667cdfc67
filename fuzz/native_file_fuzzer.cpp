// The native database file: counts, identifiers and cells read item by item into the compact
// texts; every cell read back must decode.
#include "intake/native_format.h"
#include "scratch_drive.h"
#include "workspace/sequential_files.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    vorn::SequentialFiles files;
    const QString path = vorn::fuzz::scratch().put("c:\\data\\matrix.txt", data, size);
    const std::optional<vorn::NativeMatrix> matrix = vorn::readNativeMatrix(files, path);
    if (!matrix) {
        return 0;
    }
    if (matrix->texts.rows() != matrix->records + 1 || matrix->texts.cols() != matrix->fields + 1) {
        __builtin_trap();
    }
    qsizetype characters = 0;
    for (int r = 0; r <= matrix->records; ++r) {
        for (int f = 0; f <= matrix->fields; ++f) {
            characters += matrix->texts.at(r, f).size();
        }
    }
    if (characters > static_cast<qsizetype>(size)) {
        __builtin_trap();  // more text than the file had bytes
    }
    return 0;
}
