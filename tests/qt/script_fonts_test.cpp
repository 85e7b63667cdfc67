// Chinese, Japanese and Korean letters and emoji are drawn from fonts the machine must have
// (scripts/deps installs them; the package recommends them): without them they come out as
// empty boxes on screen and on paper.
#include <gtest/gtest.h>

#include <QFont>
#include <QFontDatabase>
#include <QRawFont>

namespace vorn {
namespace {

TEST(ScriptFonts, EveryScriptAndEmojiHaveAFont) {
    struct Case {
        const char* family;
        char32_t character;
    };
    const Case cases[] = {
        {"Noto Sans CJK SC", U'\u6771'},  // Chinese
        {"Noto Sans CJK JP", U'\u3042'},  // Japanese kana
        {"Noto Sans CJK KR", U'\uD55C'},  // Korean
        {"Noto Color Emoji", U'\U0001F642'},
    };
    const QStringList families = QFontDatabase::families();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.family);
        const QString family = QString::fromLatin1(c.family);
        ASSERT_TRUE(families.contains(family)) << "install the fonts: scripts/deps";
        EXPECT_TRUE(QRawFont::fromFont(QFont(family)).supportsCharacter(c.character));
    }
}

}  // namespace
}  // namespace vorn
