#pragma once

#include <QByteArray>
#include <QString>

namespace vorn {

// Files are written as UTF-8. Reading takes UTF-8 and, for byte sequences that are not valid
// UTF-8, falls back to Windows-1252 byte by byte, so files from older installations keep their
// accented letters.
QString decodeText(const char* data, qsizetype size);
inline QString decodeText(const QByteArray& bytes) {
    return decodeText(bytes.constData(), bytes.size());
}

// The character a Windows-1252 byte stands for; the five bytes the code page leaves undefined
// stand for the control characters of the same number.
char16_t cp1252(unsigned char byte);

// Length in bytes of the character starting at data[0] (1 for a byte that is not valid UTF-8).
qsizetype characterLength(const char* data, qsizetype size);

}  // namespace vorn
