// Comma-separated text as the importer reads it: fed in pieces cut where the input says, the
// streaming reading must give exactly what reading the whole text at once gives.
#include <cstddef>
#include <cstdint>

#include "intake/delimited_text.h"

namespace {

bool same(const std::optional<vorn::TextMatrix>& a, const std::optional<vorn::TextMatrix>& b) {
    if (a.has_value() != b.has_value()) {
        return false;
    }
    if (!a) {
        return true;
    }
    if (a->rows() != b->rows() || a->cols() != b->cols()) {
        return false;
    }
    for (int r = 0; r < a->rows(); ++r) {
        for (int c = 0; c < a->cols(); ++c) {
            if (a->at(r, c) != b->at(r, c)) {
                return false;
            }
        }
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) {
        return 0;
    }
    // The first byte is the piece length (1..256), the rest is the text.
    const qsizetype piece = static_cast<qsizetype>(data[0]) + 1;
    const QByteArrayView text(reinterpret_cast<const char*>(data + 1),
                              static_cast<qsizetype>(size - 1));
    const std::optional<vorn::TextMatrix> whole = vorn::parseDelimitedText(text);
    vorn::DelimitedParser parser;
    for (qsizetype at = 0; at < text.size(); at += piece) {
        if (!parser.feed(text.sliced(at, std::min(piece, text.size() - at)))) {
            break;
        }
    }
    if (!same(whole, parser.finish())) {
        __builtin_trap();
    }
    return 0;
}
