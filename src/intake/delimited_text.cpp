#include "intake/delimited_text.h"

#include <QString>
#include <algorithm>
#include <utility>
#include <vector>

#include "workspace/text_codec.h"

namespace vorn {

namespace {

constexpr char kUtf8Bom[] = "\xEF\xBB\xBF";

bool endsRun(char c) {
    return c == '"' || c == ',' || c == '\r' || c == '\n';
}

}  // namespace

std::optional<TextMatrix> parseDelimitedText(QByteArrayView bytes, DelimitedLimits limits) {
    if (bytes.startsWith(QByteArrayView(kUtf8Bom))) {
        bytes = bytes.sliced(3);
    }
    if (bytes.isEmpty()) {
        return std::nullopt;
    }
    std::vector<std::vector<QString>> lines;
    std::vector<QString> line;
    QString value;
    int commas = 0;
    int commasOnLastCommaLine = 0;
    const qsizetype size = bytes.size();
    qsizetype pos = 0;
    while (pos < size) {
        // Characters are decoded a run at a time, never across a dropped quote or carriage
        // return: bytes on both sides of one must not join into a single character.
        const qsizetype start = pos;
        while (pos < size && !endsRun(bytes[pos])) {
            ++pos;
        }
        if (pos > start) {
            value += decodeText(bytes.data() + start, pos - start);
        }
        if (pos == size) {
            break;
        }
        const char separator = bytes[pos++];
        if (separator == ',') {
            if (commas + 1 >= limits.columns) {
                return std::nullopt;
            }
            line.push_back(std::exchange(value, QString()));
            commasOnLastCommaLine = ++commas;
        } else if (separator == '\n') {
            if (static_cast<int>(lines.size()) + 1 >= limits.rows) {
                return std::nullopt;
            }
            line.push_back(std::exchange(value, QString()));
            lines.push_back(std::exchange(line, {}));
            commas = 0;
        }
    }
    if (lines.empty()) {
        line.push_back(std::move(value));
        lines.push_back(std::move(line));
    }

    const int rows = static_cast<int>(lines.size());
    const int cols = std::max(commasOnLastCommaLine, 1);
    TextMatrix matrix(rows, cols);
    for (int r = 0; r < rows; ++r) {
        std::vector<QString>& values = lines[static_cast<std::size_t>(r)];
        const int filled = std::min(cols, static_cast<int>(values.size()));
        for (int c = 0; c < filled; ++c) {
            matrix.at(r, c) = std::move(values[static_cast<std::size_t>(c)]);
        }
    }
    return matrix;
}

}  // namespace vorn
