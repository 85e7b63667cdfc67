/*
 * Decodes file bytes as UTF-8 and reads each byte that does not begin a valid sequence as a
 * Windows-1252 character, so mixed or older files read without loss. utf8SequenceLength checks one
 * sequence at a time, and decodeText and characterLength both build on it.
 */
#include "workspace/text_codec.h"

#include <array>

namespace vorn {

namespace {

// Windows-1252 code points for bytes 0x80..0x9F; the undefined bytes map to themselves.
constexpr std::array<char16_t, 32> kCp1252High = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

bool isContinuation(unsigned char byte) {
    return (byte & 0xC0) == 0x80;
}

// Length of a valid UTF-8 sequence at data, or 0 when the bytes there are not one.
qsizetype utf8SequenceLength(const unsigned char* data, qsizetype size) {
    const unsigned char lead = data[0];
    qsizetype length = 0;
    char32_t minimum = 0;
    char32_t value = 0;
    if (lead < 0x80) {
        return 1;
    } else if ((lead & 0xE0) == 0xC0) {
        length = 2, minimum = 0x80, value = lead & 0x1F;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3, minimum = 0x800, value = lead & 0x0F;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4, minimum = 0x10000, value = lead & 0x07;
    } else {
        return 0;
    }
    if (length > size) {
        return 0;
    }
    for (qsizetype i = 1; i < length; ++i) {
        if (!isContinuation(data[i])) {
            return 0;
        }
        value = (value << 6) | (data[i] & 0x3F);
    }
    // Overlong forms, values beyond Unicode and surrogate halves are rejected. For example, C0 80
    // decodes to 0, which is below the minimum of 0x80, so both bytes fall back to Windows-1252.
    if (value < minimum || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) {
        return 0;
    }
    return length;
}

}  // namespace

char16_t cp1252(unsigned char byte) {
    if (byte >= 0x80 && byte <= 0x9F) {
        return kCp1252High[byte - 0x80];
    }
    return byte;
}

qsizetype characterLength(const char* data, qsizetype size) {
    if (size <= 0) {
        return 0;
    }
    const qsizetype n = utf8SequenceLength(reinterpret_cast<const unsigned char*>(data), size);
    // An invalid byte still counts as one character, so a caller stepping through the data always
    // moves forward.
    return n == 0 ? 1 : n;
}

QString decodeText(const char* data, qsizetype size) {
    const auto* bytes = reinterpret_cast<const unsigned char*>(data);
    qsizetype i = 0;
    // An all-ASCII text, the common case, is converted in one call with no sequence checks.
    while (i < size && bytes[i] < 0x80) {
        ++i;
    }
    if (i == size) {
        return QString::fromLatin1(data, size);
    }
    QString out;
    out.reserve(size);
    out.append(QLatin1StringView(data, i));
    while (i < size) {
        const qsizetype n = utf8SequenceLength(bytes + i, size - i);
        // Only the offending byte goes through Windows-1252, and decoding resumes as UTF-8 at the
        // next byte. In "caf" followed by E9, the lone E9 needs three bytes but has one, so it
        // becomes é.
        if (n == 0) {
            out.append(QChar(cp1252(bytes[i])));
            ++i;
        } else {
            out.append(QString::fromUtf8(data + i, n));
            i += n;
        }
    }
    return out;
}

}  // namespace vorn
