/*
 * Converts the raw values workbooks store into console text. It decides from Excel format
 * identifiers or codes whether a number is a date, and turns ISO 8601 dates and OpenDocument
 * durations into day serials from 12-30-1899 for accessDateText. It also decodes and escapes OOXML
 * _xHHHH_ codes. The parsers are small scanners over QStringView that return nullopt on anything
 * they do not accept, leaving callers free to keep the raw text.
 */
#include "intake/workbook_values.h"

#include <QDate>
#include <QTime>
#include <algorithm>

#include "intake/access_values.h"

namespace vorn {

namespace {

constexpr double kSecondsPerDay = 86400.0;

// 'm' is not tested, so a code whose only date letters are m, such as "mm", is not taken as a
// date.
bool isDateLetter(QChar c) {
    const char16_t lower = c.toLower().unicode();
    return lower == u'd' || lower == u'y' || lower == u'h' || lower == u's';
}

// "[h]", "[mm]", "[ss]": an elapsed time. Other brackets hold a colour, a condition or a locale.
bool isElapsedTime(QStringView inside) {
    // Every character must equal the first exactly, so "[hh]" counts but "[hm]", "[Hh]" and
    // "[Red]" do not.
    return !inside.isEmpty() && std::all_of(inside.begin(), inside.end(), [&](QChar c) {
        return c == inside.front() &&
               (c.toLower() == u'h' || c.toLower() == u'm' || c.toLower() == u's');
    });
}

std::optional<int> digits(QStringView text, qsizetype at, qsizetype count) {
    if (at + count > text.size()) {
        return std::nullopt;
    }
    int value = 0;
    for (qsizetype i = at; i < at + count; ++i) {
        // isDigit also accepts other Unicode digits; the test against '9' keeps only ASCII 0-9, so
        // the subtraction stays within 0..9.
        if (!text[i].isDigit() || text[i].unicode() > u'9') {
            return std::nullopt;
        }
        value = value * 10 + (text[i].unicode() - u'0');
    }
    return value;
}

// "HH:MM", "HH:MM:SS" or "HH:MM:SS.fff", then an optional zone; seconds since midnight.
std::optional<double> isoTimeSeconds(QStringView text) {
    const auto hours = digits(text, 0, 2);
    const auto minutes = digits(text, 3, 2);
    // The minutes succeeding means the text has at least five characters, so text[2] is in range.
    // For example, "13:45" gives 46800 + 2700 = 49500 seconds.
    if (!hours || !minutes || text[2] != u':' || *hours > 23 || *minutes > 59) {
        return std::nullopt;
    }
    double seconds = *hours * 3600.0 + *minutes * 60.0;
    qsizetype at = 5;
    if (at < text.size() && text[at] == u':') {
        const auto whole = digits(text, at + 1, 2);
        // 60 allows a leap second.
        if (!whole || *whole > 60) {
            return std::nullopt;
        }
        seconds += *whole;
        at += 3;
        if (at < text.size() && text[at] == u'.') {
            qsizetype end = at + 1;
            while (end < text.size() && text[end].isDigit()) {
                ++end;
            }
            // The fraction is parsed with its dot, so ".5" adds 0.5; a lone dot adds 0.
            seconds += text.sliced(at, end - at).toString().toDouble();
            at = end;
        }
    }
    const QStringView zone = text.sliced(at);
    // Any zone of up to six characters after a sign passes without its digits being checked; the
    // zone never changes the seconds.
    const bool zoneOk = zone.isEmpty() || zone == u"Z" ||
                        ((zone.front() == u'+' || zone.front() == u'-') && zone.size() <= 6);
    return zoneOk ? std::optional<double>(seconds) : std::nullopt;
}

// Whether an OOXML code _xHHHH_ starts at `at`.
bool ooxmlCodeAt(const QString& text, qsizetype at) {
    const auto isHex = [](QChar c) { return QStringView(u"0123456789ABCDEFabcdef").contains(c); };
    // The closing underscore must lie inside the text: "_x000D_" at 0 needs a length of at least
    // 7.
    return at + 6 < text.size() && text[at] == u'_' && text[at + 1] == u'x' &&
           text[at + 6] == u'_' && std::all_of(text.begin() + at + 2, text.begin() + at + 6, isHex);
}

}  // namespace

QString decodedOoxmlText(const QString& text) {
    // Texts without "_x" cannot hold a code and are returned unchanged.
    if (!text.contains(u"_x")) {
        return text;
    }
    QString decoded;
    decoded.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (ooxmlCodeAt(text, i)) {
            // Four hex digits give one UTF-16 unit, and "_x005F_" gives the underscore that
            // protectedOoxmlText wrote. i += 6 plus the loop's ++i skips all seven characters.
            decoded += QChar(static_cast<char16_t>(text.sliced(i + 2, 4).toUInt(nullptr, 16)));
            i += 6;
        } else {
            decoded += text[i];
        }
    }
    return decoded;
}

QString protectedOoxmlText(const QString& text) {
    if (!text.contains(u"_x")) {
        return text;
    }
    QString written;
    written.reserve(text.size() + 6);
    for (qsizetype i = 0; i < text.size(); ++i) {
        // Only the underscore that starts a code is replaced, and the rest is copied. "_x0041_"
        // becomes "_x005F_x0041_", which decodes back to "_x0041_".
        written += ooxmlCodeAt(text, i) ? QStringLiteral("_x005F_") : QString(text[i]);
    }
    return written;
}

// Identifiers outside these ranges, such as 0 or 49, give false.
bool isBuiltinDateFormat(int id) {
    return (id >= 14 && id <= 22) || (id >= 27 && id <= 36) || (id >= 45 && id <= 47) ||
           (id >= 50 && id <= 58);
}

bool isDateFormatCode(QStringView code) {
    for (qsizetype i = 0; i < code.size(); ++i) {
        const QChar c = code[i];
        // An unclosed quote runs to the end, so nothing after it counts.
        if (c == u'"') {
            const qsizetype close = code.indexOf(u'"', i + 1);
            i = close < 0 ? code.size() : close;
        } else if (c == u'\\' || c == u'_' || c == u'*') {
            ++i;  // the next character is shown (or padded with) as it is
        } else if (c == u'[') {
            const qsizetype close = code.indexOf(u']', i + 1);
            if (close < 0) {
                // An unclosed bracket makes the whole code no date.
                return false;
            }
            if (isElapsedTime(code.sliced(i + 1, close - i - 1))) {
                return true;
            }
            // Other brackets, such as "[$-409]" or "[Red]", are skipped whole so their letters do
            // not count; "[$-409]d-mmm" is still a date by the d after them.
            i = close;
        } else if (isDateLetter(c)) {
            return true;
        }
    }
    return false;
}

std::optional<QString> isoDateText(QStringView iso) {
    if (iso.size() < 10) {
        return std::nullopt;
    }
    // Only the first ten characters go to QDate; anything after them must be a T or a blank
    // followed by a valid time, or the whole text is refused.
    const QDate date = QDate::fromString(iso.first(10).toString(), Qt::ISODate);
    if (!date.isValid() || iso[4] != u'-') {
        return std::nullopt;
    }
    double seconds = 0;
    if (iso.size() > 10) {
        const std::optional<double> time =
            (iso[10] == u'T' || iso[10] == u' ') ? isoTimeSeconds(iso.sliced(11)) : std::nullopt;
        if (!time) {
            return std::nullopt;
        }
        seconds = *time;
    }
    // Days from 12-30-1899 plus the time's fraction: "1899-12-31T12:00" gives 1 + 43200 / 86400 =
    // 1.5.
    const double days = static_cast<double>(QDate(1899, 12, 30).daysTo(date));
    return accessDateText(days + seconds / kSecondsPerDay);
}

std::optional<double> isoDurationDays(QStringView duration) {
    qsizetype at = 0;
    const bool negative = duration.startsWith(u'-');
    if (negative) {
        ++at;
    }
    if (at >= duration.size() || duration[at] != u'P') {
        return std::nullopt;
    }
    ++at;
    double seconds = 0;
    bool inTime = false;
    bool any = false;
    while (at < duration.size()) {
        // The first T switches from days to hours, minutes and seconds; a second T reaches the
        // number scan, finds no digits and fails.
        if (duration[at] == u'T' && !inTime) {
            inTime = true;
            ++at;
            continue;
        }
        qsizetype end = at;
        while (end < duration.size() && (duration[end].isDigit() || duration[end] == u'.')) {
            ++end;
        }
        // A number must be followed by a unit letter, so "PT5" fails when end reaches the text's
        // end.
        if (end == at || end >= duration.size()) {
            return std::nullopt;
        }
        bool ok = false;
        const double value = duration.sliced(at, end - at).toString().toDouble(&ok);
        const char16_t unit = duration[end].unicode();
        double scale = 0;
        // Only D before the T, and H, M or S after it, are accepted; years, months, weeks or a
        // misplaced unit give nothing.
        if (!inTime && unit == u'D') {
            scale = kSecondsPerDay;
        } else if (inTime && unit == u'H') {
            scale = 3600;
        } else if (inTime && unit == u'M') {
            scale = 60;
        } else if (inTime && unit == u'S') {
            scale = 1;
        }
        if (!ok || scale == 0) {
            return std::nullopt;
        }
        seconds += value * scale;
        any = true;
        at = end + 1;
    }
    // A bare "P" or "PT" has no component and is refused.
    if (!any) {
        return std::nullopt;
    }
    // "P1DT2H" gives 86400 + 7200 = 93600 seconds, 1.0833 days; a leading minus negates the
    // result.
    return (negative ? -seconds : seconds) / kSecondsPerDay;
}

}  // namespace vorn
