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
    const CodePage& page = codePage();
    QString result = text;
    QChar* units = result.data();
    const qsizetype size = result.size();
    std::size_t position = 0;  // 0-based character position
    for (qsizetype i = 0; i < size; ++i, ++position) {
        const char16_t unit = units[i].unicode();
        if (QChar::isHighSurrogate(unit) && i + 1 < size && units[i + 1].isLowSurrogate()) {
            ++i;
            continue;
        }
        const int code = page.code(unit);
        if (code >= 0) {
            units[i] = QChar(page.character(code ^ keys_[position % keys_.size()]));
        }
    }
    return result;
}

}  // namespace vorn
