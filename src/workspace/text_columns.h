#pragma once

#include <QString>
#include <QStringView>
#include <vector>

namespace vorn {

// One character as a reader sees it (a grapheme cluster: a letter with its accents, an emoji
// with its skin tone or its joined parts, a flag) and the character cells it takes on a
// fixed-pitch page: 2 for East Asian wide letters and emoji, 0 for marks and controls that take
// no room of their own, 1 for everything else. This is the width terminals give a character,
// and the one our printer lays its lines out by, so blanks counted by it line columns up on paper.
struct TextCell {
    qsizetype start = 0;
    qsizetype length = 0;
    int columns = 0;
    bool picture = false;  // an emoji, drawn as a coloured picture rather than a letter
};

// The text's characters, in order, each with its width.
std::vector<TextCell> textCells(QStringView text);

// The cells the whole text takes.
int textColumns(QStringView text);

// The text followed by blanks up to the given width on paper; a text as wide or wider gets none.
QString padToColumns(const QString& text, int columns);

// A run of characters without blanks, at the column of its line where it starts.
struct PlacedWord {
    QString text;
    int column = 0;
    int columns = 0;
    bool operator==(const PlacedWord&) const = default;
};
using PlacedLine = std::vector<PlacedWord>;

// The text laid out on lines the given number of cells wide: a text too long for one line goes
// on in the next, a character is never cut, and every word carries the column the blanks before
// it put it at, so each can be drawn there whatever width its font gives its letters. There is
// always at least one line, empty for an empty text.
std::vector<PlacedLine> placeWords(QStringView text, int lineColumns);

}  // namespace vorn
