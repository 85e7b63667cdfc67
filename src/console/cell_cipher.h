#pragma once

#include <QString>
#include <array>
#include <cstdint>
#include <optional>

#include "workspace/key_table.h"

namespace vorn {

// The Encrypt transformation of one cell's text. One command both encrypts and decrypts:
// applied twice it gives the text back (the one exception is below).
//
// Two forms of enciphered text exist:
//
// - The key form, the program's first and usual one: the character at position k (counted from
//   1) is turned into its single-byte code, combined by XOR with key entry k and turned back
//   into a character. Single-byte codes are those of Windows-1252, the code page the program
//   reads older files in: bytes 0..127 and 160..255 are the characters of the same number,
//   128..159 the typographic characters of that code page (euro sign, curly quotes, dashes ...),
//   and the five bytes it leaves undefined stand for the control characters of the same number.
//   Positions beyond the last entry (109) start again with entry 1; an entry is read as a whole
//   number and only its low eight bits are used (one that is not a number counts as 0).
//
// - The marked form: kMark, then the text's UTF-16 bytes, each combined by XOR with the key
//   entry of its place and written as the letter U+0100 + byte. It takes every text, and holds
//   no comma, double quote, CR or LF, so a text that the key form cannot take whole is written
//   this way: one with a character outside the code page, or one whose key form would hold
//   such a delimiter (an accented letter meeting its key can give one).
//
// Which way a text goes ("delimiter": a comma, double quote, CR or LF; "text characters":
// ASCII letters, digits and blanks):
// - A marked text the command wrote is deciphered.
// - A text that holds no delimiter and whose key form holds none takes the key form.
// - With keys above 127 (the installed table), the key form of ASCII text holds no text
//   character and mixes letters with signs. So, under such keys, a text like that whose key
//   form reads as text (text characters at least half of it, two or more; one will do when
//   the text itself holds a delimiter) is taken for an enciphered cell and deciphered, even
//   into a plain text with delimiters: cells enciphered by earlier versions, which wrote the
//   key form whatever it held, decrypt. The other way, a plain text with a delimiter that
//   reads as text takes its key form when that form holds no delimiter and looks like one.
// - Every other text takes the marked form.
// An enciphered text therefore never holds a delimiter, whatever its letters, except where a
// text of signs and accented letters without one text character is taken for an old cell.
// Applied twice the command gives every text back, except such a text holding a delimiter
// itself: it is deciphered as an old cell, and enciphering the result gives the new form.
class CellCipher {
public:
    static constexpr int kKeyCount = 109;  // entries 1 .. 109 of the table
    static constexpr char16_t kMark = u'\u2295';

    explicit CellCipher(const KeyTableArray& keyTable);

    QString apply(const QString& text) const;

private:
    // The key form of a text made of code-page characters only; nothing for any other.
    std::optional<QString> keyForm(const QString& text) const;
    // The key form, when the command takes that way for this text (see above).
    std::optional<QString> keyFormPartner(const QString& text) const;
    bool keysAboveAscii(qsizetype length) const;
    QString marked(const QString& text) const;
    // The text a marked form stands for; nothing when `text` is not one the command wrote.
    std::optional<QString> unmarked(const QString& text) const;
    std::uint8_t keyAt(std::size_t position) const { return keys_[position % keys_.size()]; }

    std::array<std::uint8_t, kKeyCount> keys_{};  // keys_[k-1] belongs to position k
};

}  // namespace vorn
