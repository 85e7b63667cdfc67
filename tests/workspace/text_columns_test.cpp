#include "workspace/text_columns.h"

#include <gtest/gtest.h>

namespace vorn {
namespace {

QString utf8(const char* text) {
    return QString::fromUtf8(text);
}

TEST(TextColumns, CountsCellsOnPaperPerCharacterAsTheReaderSeesIt) {
    struct Case {
        const char* text;
        int columns;
    };
    const Case cases[] = {
        {"", 0},
        {"Ann", 3},
        {"\u6771\u4EAC", 4},                                // wide letters
        {"\uD55C\u1100\u1161", 4},                          // a Hangul syllable, then one of jamo
        {"\U0001F642", 2},                                  // an emoji beyond the 16-bit range
        {"\U0001F44D\U0001F3FD", 2},                        // with a skin tone
        {"\U0001F468\u200D\U0001F469\u200D\U0001F467", 2},  // a family joined into one
        {"\U0001F1E9\U0001F1EA", 2},                        // a flag
        {"\u2764", 1},                                      // a heart shown as a letter...
        {"\u2764\uFE0F", 2},                                // ...and as a picture
        {"1\uFE0F\u20E3", 2},                               // a keycap
        {"e\u0301", 1},                                     // an accent written after its letter
        {"a\u200Bb", 2},                                    // a zero-width space takes no room
        {"\uFF21", 2},                                      // a full-width Latin letter
        {"\uFF71", 1},                                      // a half-width katakana letter
    };
    for (const Case& c : cases) {
        EXPECT_EQ(textColumns(utf8(c.text)), c.columns) << c.text;
    }
}

TEST(TextColumns, OnlyEmojiAreDrawnAsPictures) {
    const QString text = utf8("a\u6771\U0001F642\u2764\u2764\uFE0F");
    std::vector<bool> pictures;
    for (const TextCell& cell : textCells(text)) {
        pictures.push_back(cell.picture);
    }
    EXPECT_EQ(pictures, (std::vector<bool>{false, false, true, false, true}));
}

TEST(TextColumns, PaddingFillsUpToTheWidthOnPaper) {
    EXPECT_EQ(padToColumns(utf8("\u6771x"), 5), utf8("\u6771x  "));
    EXPECT_EQ(padToColumns(utf8("e\u0301"), 3), utf8("e\u0301  "));
    EXPECT_EQ(padToColumns(QStringLiteral("longer"), 3), QStringLiteral("longer"));
}

TEST(PlaceWords, WordsKeepTheColumnTheBlanksBeforeThemGive) {
    const auto lines = placeWords(utf8("  \U0001F642 Ann  x"), 80);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0], (PlacedLine{{utf8("\U0001F642"), 2, 2},
                                    {QStringLiteral("Ann"), 5, 3},
                                    {QStringLiteral("x"), 10, 1}}));
    EXPECT_EQ(placeWords(QString(), 80), std::vector<PlacedLine>(1));
}

TEST(PlaceWords, ALongLineGoesOnInTheNextWithoutCuttingACharacter) {
    // Four cells wide: "ab" and the first wide letter fill the line; the second would need
    // cells 4 and 5 and so starts the next one.
    const auto lines = placeWords(utf8("ab\u6771\u4EACcd"), 4);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], (PlacedLine{{utf8("ab\u6771"), 0, 4}}));
    EXPECT_EQ(lines[1], (PlacedLine{{utf8("\u4EACcd"), 0, 4}}));
    // A character wider than the line still gets a line of its own.
    const auto narrow = placeWords(utf8("\u6771\u4EAC"), 1);
    ASSERT_EQ(narrow.size(), 2u);
    EXPECT_EQ(narrow[1], (PlacedLine{{utf8("\u4EAC"), 0, 2}}));
}

}  // namespace
}  // namespace vorn
