// Comma-separated text as the importer reads it.
#include <cstddef>
#include <cstdint>

#include "intake/delimited_text.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::optional<vorn::TextMatrix> matrix = vorn::parseDelimitedText(
        QByteArrayView(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)));
    (void)matrix;
    return 0;
}
