#include "workspace/text_columns.h"

#include <unicode/ubrk.h>
#include <unicode/uchar.h>
#include <unicode/utf16.h>

#include <memory>

namespace vorn {

namespace {

constexpr UChar32 kEmojiPresentationSelector = 0xFE0F;

struct BreakIteratorCloser {
    void operator()(UBreakIterator* iterator) const { ubrk_close(iterator); }
};
using CharacterBreaks = std::unique_ptr<UBreakIterator, BreakIteratorCloser>;

// Opening an iterator loads ICU's rules; one per thread is kept and handed each text in turn.
UBreakIterator* characterBreaks() {
    thread_local CharacterBreaks iterator = [] {
        UErrorCode status = U_ZERO_ERROR;
        UBreakIterator* opened = ubrk_open(UBRK_CHARACTER, "", nullptr, 0, &status);
        return CharacterBreaks(U_SUCCESS(status) ? opened : nullptr);
    }();
    return iterator.get();
}

bool takesNoRoom(UChar32 c) {
    switch (u_charType(c)) {
        case U_CONTROL_CHAR:
        case U_FORMAT_CHAR:
        case U_NON_SPACING_MARK:
        case U_ENCLOSING_MARK:
            return true;
        default:
            return false;
    }
}

bool isWideLetter(UChar32 c) {
    const int width = u_getIntPropertyValue(c, UCHAR_EAST_ASIAN_WIDTH);
    return width == U_EA_WIDE || width == U_EA_FULLWIDTH;
}

// What one cluster takes: its cells, and whether it shows as a picture. An emoji shows as one by
// itself, or when a character that may be either (a heart, a digit of a keycap) is followed by
// the selector that asks for the picture.
TextCell describe(QStringView cluster, qsizetype start) {
    const auto* units = reinterpret_cast<const UChar*>(cluster.utf16());
    const auto length = static_cast<int32_t>(cluster.size());
    int32_t at = 0;
    UChar32 first = 0;
    U16_NEXT(units, at, length, first);
    bool picture = u_hasBinaryProperty(first, UCHAR_EMOJI_PRESENTATION) != 0;
    bool wide = isWideLetter(first);
    const bool emoji = u_hasBinaryProperty(first, UCHAR_EMOJI) != 0;
    while (at < length) {
        UChar32 next = 0;
        U16_NEXT(units, at, length, next);
        picture = picture || (emoji && next == kEmojiPresentationSelector);
        wide = wide || isWideLetter(next);
    }
    const int columns = picture || wide ? 2 : takesNoRoom(first) ? 0 : 1;
    return {start, cluster.size(), columns, picture};
}

}  // namespace

std::vector<TextCell> textCells(QStringView text) {
    std::vector<TextCell> cells;
    if (text.isEmpty()) {
        return cells;
    }
    UBreakIterator* breaks = characterBreaks();
    UErrorCode status = U_ZERO_ERROR;
    if (breaks != nullptr) {
        ubrk_setText(breaks, reinterpret_cast<const UChar*>(text.utf16()),
                     static_cast<int32_t>(text.size()), &status);
    }
    if (breaks == nullptr || U_FAILURE(status)) {
        // Without ICU's data every code unit stands alone, one cell wide.
        for (qsizetype i = 0; i < text.size(); ++i) {
            cells.push_back({i, 1, 1, false});
        }
        return cells;
    }
    int32_t start = ubrk_first(breaks);
    for (int32_t end = ubrk_next(breaks); end != UBRK_DONE; start = end, end = ubrk_next(breaks)) {
        cells.push_back(describe(text.sliced(start, end - start), start));
    }
    // The iterator must not outlive the text it was given.
    ubrk_setText(breaks, nullptr, 0, &status);
    return cells;
}

int textColumns(QStringView text) {
    int columns = 0;
    for (const TextCell& cell : textCells(text)) {
        columns += cell.columns;
    }
    return columns;
}

QString padToColumns(const QString& text, int columns) {
    const int taken = textColumns(text);
    return taken >= columns ? text : text + QString(columns - taken, QLatin1Char(' '));
}

std::vector<PlacedLine> placeWords(QStringView text, int lineColumns) {
    std::vector<PlacedLine> lines(1);
    int column = 0;
    bool inWord = false;
    for (const TextCell& cell : textCells(text)) {
        if (column > 0 && column + cell.columns > lineColumns) {
            lines.emplace_back();
            column = 0;
            inWord = false;
        }
        const QStringView character = text.sliced(cell.start, cell.length);
        if (character == QLatin1Char(' ')) {
            inWord = false;
        } else {
            if (!inWord) {
                lines.back().push_back({QString(), column, 0});
                inWord = true;
            }
            PlacedWord& word = lines.back().back();
            word.text += character;
            word.columns += cell.columns;
        }
        column += cell.columns;
    }
    return lines;
}

}  // namespace vorn
