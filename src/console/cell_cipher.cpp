#include "console/cell_cipher.h"

#include <algorithm>
#include <vector>

#include "workspace/text_codec.h"

namespace vorn {

namespace {

// The 256 characters of the single-byte code page and their codes, taken from the decoder the
// program reads older files with, so a byte means the same character everywhere.
class CodePage {
public:
    CodePage() {
        byteOfLatin_.fill(-1);
        for (int code = 0; code < 256; ++code) {
            const char byte = static_cast<char>(code);
            const char16_t unit = decodeText(&byte, 1).at(0).unicode();
            character_[static_cast<std::size_t>(code)] = unit;
            if (unit < byteOfLatin_.size()) {
                byteOfLatin_[unit] = static_cast<short>(code);
            } else {
                others_.push_back({unit, code});
            }
        }
    }

    char16_t character(int code) const { return character_[static_cast<std::size_t>(code)]; }

    // The code of a character, or -1 when the code page has none for it.
    int code(char16_t unit) const {
        if (unit < byteOfLatin_.size()) {
            return byteOfLatin_[unit];
        }
        const auto found = std::find_if(others_.begin(), others_.end(),
                                        [unit](const Other& other) { return other.unit == unit; });
        return found == others_.end() ? -1 : found->code;
    }

private:
    struct Other {
        char16_t unit;
        int code;
    };
    std::array<char16_t, 256> character_{};
    std::array<short, 256> byteOfLatin_{};  // by character below U+0100
    std::vector<Other> others_;             // the few characters above U+00FF
};

const CodePage& codePage() {
    static const CodePage page;
    return page;
}

std::uint8_t keyValue(const QString& entry) {
    bool ok = false;
    const int value = entry.trimmed().toInt(&ok);
    return ok ? static_cast<std::uint8_t>(value & 0xFF) : 0;
}

// What a CSV reader splits on: an enciphered text must hold none of them.
bool holdsDelimiter(const QString& text) {
    for (const QChar ch : text) {
        const char16_t u = ch.unicode();
        if (u == u',' || u == u'"' || u == u'\r' || u == u'\n') {
            return true;
        }
    }
    return false;
}

// ASCII letters, digits and blanks: what plain text is mostly made of, and what the key form
// of plain ASCII text never holds when every key is above 127.
qsizetype textCharacters(const QString& text) {
    qsizetype count = 0;
    for (const QChar ch : text) {
        const char16_t u = ch.unicode();
        if ((u >= u'a' && u <= u'z') || (u >= u'A' && u <= u'Z') || (u >= u'0' && u <= u'9') ||
            u == u' ') {
            ++count;
        }
    }
    return count;
}

// At least `least` text characters, and they make up at least half of it.
bool readsAsText(const QString& text, qsizetype least) {
    const qsizetype count = textCharacters(text);
    return count >= least && 2 * count >= text.size();
}

// The key form of ASCII text under keys above 127 is a mix of letters and signs; a text of
// letters only (an accented word) is not taken for one.
bool holdsNonLetter(const QString& text) {
    return std::any_of(text.begin(), text.end(), [](QChar ch) { return !ch.isLetter(); });
}

// A text that may be the key form of a plain text: no ASCII letter, digit or blank, and not
// letters alone.
bool mayBeKeyForm(const QString& text) {
    return textCharacters(text) == 0 && holdsNonLetter(text);
}

constexpr char16_t kFirstMarkLetter = 0x0100;  // the letter standing for byte 0

}  // namespace

CellCipher::CellCipher(const KeyTableArray& keyTable) {
    for (int k = 1; k <= kKeyCount; ++k) {
        keys_[static_cast<std::size_t>(k - 1)] = keyValue(keyTable[static_cast<std::size_t>(k)]);
    }
}

QString CellCipher::apply(const QString& text) const {
    if (text.isEmpty()) {
        return text;
    }
    if (std::optional<QString> plain = unmarked(text)) {
        return *std::move(plain);
    }
    if (std::optional<QString> partner = keyFormPartner(text)) {
        return *std::move(partner);
    }
    return marked(text);
}

std::optional<QString> CellCipher::keyForm(const QString& text) const {
    const CodePage& page = codePage();
    QString result = text;
    QChar* units = result.data();
    for (qsizetype i = 0; i < result.size(); ++i) {
        const int code = page.code(units[i].unicode());
        if (code < 0) {
            return std::nullopt;
        }
        units[i] = QChar(page.character(code ^ keyAt(static_cast<std::size_t>(i))));
    }
    return result;
}

bool CellCipher::keysAboveAscii(qsizetype length) const {
    const auto used = std::min<std::size_t>(static_cast<std::size_t>(length), keys_.size());
    return std::all_of(keys_.begin(), keys_.begin() + static_cast<std::ptrdiff_t>(used),
                       [](std::uint8_t key) { return key >= 0x80; });
}

std::optional<QString> CellCipher::keyFormPartner(const QString& text) const {
    std::optional<QString> partner = keyForm(text);
    if (!partner) {
        return std::nullopt;
    }
    const bool textClean = !holdsDelimiter(text);
    const bool partnerClean = !holdsDelimiter(*partner);
    if (textClean && partnerClean) {
        return partner;
    }
    if (!keysAboveAscii(text.size())) {
        return std::nullopt;
    }
    // The text reads like the key form of a plain text: decipher it. A clean text may be
    // deciphered into one with delimiters only where that plain text enciphers back into it
    // (below); an enciphered text that holds delimiters itself can only come from an earlier
    // version and is deciphered whenever its plain text reads as text.
    if (mayBeKeyForm(text) && readsAsText(*partner, textClean ? 2 : 1)) {
        return partner;
    }
    // A plain text with a delimiter whose key form is clean and looks like one.
    if (!textClean && partnerClean && mayBeKeyForm(*partner) && readsAsText(text, 2)) {
        return partner;
    }
    return std::nullopt;
}

QString CellCipher::marked(const QString& text) const {
    QString result;
    result.reserve(1 + 2 * text.size());
    result.append(QChar(kMark));
    std::size_t place = 0;
    for (const QChar ch : text) {
        const char16_t unit = ch.unicode();
        for (const int byte : {unit & 0xFF, unit >> 8}) {
            result.append(QChar(char16_t(kFirstMarkLetter + (byte ^ keyAt(place++)))));
        }
    }
    return result;
}

std::optional<QString> CellCipher::unmarked(const QString& text) const {
    const qsizetype bytes = text.size() - 1;
    if (bytes < 2 || bytes % 2 != 0 || text.at(0).unicode() != kMark) {
        return std::nullopt;
    }
    QString plain;
    plain.reserve(bytes / 2);
    char16_t low = 0;
    for (qsizetype i = 0; i < bytes; ++i) {
        const char16_t letter = text.at(i + 1).unicode();
        if (letter < kFirstMarkLetter || letter > kFirstMarkLetter + 0xFF) {
            return std::nullopt;
        }
        const auto byte =
            static_cast<char16_t>((letter - kFirstMarkLetter) ^ keyAt(static_cast<std::size_t>(i)));
        if (i % 2 == 0) {
            low = byte;
        } else {
            plain.append(QChar(static_cast<char16_t>(low | (byte << 8))));
        }
    }
    // Only what this command writes counts as marked: a text it would not have marked (one
    // that takes the key form, or a marked form itself) is a plain text that happens to look
    // like one, and is enciphered like any other.
    if (unmarked(plain) || keyFormPartner(plain)) {
        return std::nullopt;
    }
    return plain;
}

}  // namespace vorn
