// Delimited text from other programs: whatever the bytes, the reader ends in a table or a reason,
// and feeding it in pieces cut where the input says gives exactly what the whole text gives.
// The limits are the console's own, the largest a window reads.
#include <cstddef>
#include <cstdint>

#include "intake/csv_reader.h"

namespace {

bool same(const vorn::TableRead& a, const vorn::TableRead& b) {
    if (a.table.has_value() != b.table.has_value() || a.problem != b.problem) {
        return false;
    }
    if (!a.table) {
        return true;
    }
    if (a.table->rows() != b.table->rows() || a.table->cols() != b.table->cols()) {
        return false;
    }
    for (int r = 0; r < a.table->rows(); ++r) {
        for (int c = 0; c < a.table->cols(); ++c) {
            if (a.table->at(r, c) != b.table->at(r, c)) {
                return false;
            }
        }
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 2) {
        return 0;
    }
    // The first byte is the piece length (1..256), the second the sample size (1..256), so that
    // pieces fall after the sample in short inputs too; the rest is the text.
    const qsizetype piece = static_cast<qsizetype>(data[0]) + 1;
    const qsizetype sample = static_cast<qsizetype>(data[1]) + 1;
    const QByteArrayView text(reinterpret_cast<const char*>(data + 2),
                              static_cast<qsizetype>(size - 2));
    const vorn::TableLimits limits = vorn::TableLimits::grid();

    vorn::CsvReader whole(limits, sample);
    whole.feed(text);
    const vorn::TableRead all = whole.finish();

    vorn::CsvReader pieces(limits, sample);
    for (qsizetype at = 0; at < text.size(); at += piece) {
        if (!pieces.feed(text.sliced(at, std::min(piece, text.size() - at)))) {
            break;
        }
    }
    if (!same(all, pieces.finish())) {
        __builtin_trap();
    }
    return 0;
}
