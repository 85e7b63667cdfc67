/*
 * Lays out plain output in aligned columns. Both functions measure every row first, then write
 * each entry padded to the widest one.
 */
#include "cli/text_layout.h"

#include <QTextStream>
#include <algorithm>

namespace vorn::cli {

void writeCaptioned(QTextStream& out, const std::vector<std::pair<QString, QString>>& rows) {
    qsizetype width = 0;
    for (const auto& [caption, value] : rows) {
        width = std::max(width, caption.size());
    }
    for (const auto& [caption, value] : rows) {
        // Captions are padded to the longest plus two, so every value starts in one column. For
        // example, captions "n" and "mean" give width 4 and are padded to 6.
        out << "  " << caption.leftJustified(width + 2) << value << '\n';
    }
}

void writeTable(QTextStream& out, const std::vector<QStringList>& rows) {
    std::vector<qsizetype> widths;
    for (const QStringList& row : rows) {
        // Rows may differ in length. widths grows to the longest row seen so far, and a short row
        // simply leaves the later columns unused.
        widths.resize(std::max(widths.size(), static_cast<std::size_t>(row.size())), 0);
        for (qsizetype c = 0; c < row.size(); ++c) {
            auto& width = widths[static_cast<std::size_t>(c)];
            width = std::max(width, row[c].size());
        }
    }
    for (const QStringList& row : rows) {
        out << "  ";
        for (qsizetype c = 0; c < row.size(); ++c) {
            const auto width = widths[static_cast<std::size_t>(c)];
            // The +2 on right-justified columns puts at least two spaces before each value after
            // the first.
            out << (c == 0 ? row[c].leftJustified(width) : row[c].rightJustified(width + 2));
        }
        out << '\n';
    }
}

}  // namespace vorn::cli
