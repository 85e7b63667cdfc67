#pragma once

#include <QString>
#include <array>
#include <cstdint>

#include "workspace/key_table.h"

namespace vorn {

// The Encrypt transformation of one cell's text: the character at position k (counted from 1)
// is turned into its single-byte code, combined by XOR with key entry k, and turned back into a
// character. The same positions meet the same entries again, so applying it twice restores the
// text exactly; one command both encrypts and decrypts.
//
// Single-byte codes are those of Windows-1252, the code page the program reads older files in:
// bytes 0..127 and 160..255 are the characters of the same number, 128..159 the typographic
// characters of that code page (euro sign, curly quotes, dashes ...), and the five bytes it
// leaves undefined stand for the control characters of the same number. These 256 characters
// are the ones the transformation accepts; it maps them onto each other.
//
// Choices where the key table gives no answer:
// - A character outside those 256 (most of Unicode, and the C1 controls the code page puts
//   printable characters in place of) is left as it is. It still takes up its position, so the
//   characters after it meet the same keys on the way back. A surrogate pair counts as one
//   character.
// - Positions beyond the last entry (109) start again with entry 1: position 110 uses entry 1,
//   position 219 entry 1 again, so a long text is enciphered all through rather than left
//   readable past its 109th character.
// - An entry is read as a whole number and only its low eight bits are used, so a text always
//   stays within the code page. An entry that is not a number counts as 0 (the character stays).
//
// Encrypted texts contain control characters (NUL, CR, LF ...), quotes and commas whenever a
// character above 127 meets its key; the native file keeps them (quoted items, doubled quotes,
// UTF-8), so an encrypted matrix can be saved and loaded without loss.
class CellCipher {
public:
    static constexpr int kKeyCount = 109;  // entries 1 .. 109 of the table

    explicit CellCipher(const KeyTableArray& keyTable);

    QString apply(const QString& text) const;

private:
    std::array<std::uint8_t, kKeyCount> keys_{};  // keys_[k-1] belongs to position k
};

}  // namespace vorn
