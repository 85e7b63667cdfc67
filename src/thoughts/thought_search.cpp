/*
 * Works out which stretch of the recall list a query covers and which thoughts in it hold the
 * target. thoughtRange compares the names' date keys as text, and findThoughts walks the indices
 * it returns, reading each file through the folder and testing it line by line with lineHolds.
 */
#include "thoughts/thought_search.h"

#include <optional>

#include "thoughts/thought_folder.h"

namespace vorn {

namespace {

// Both dates must have exactly this many characters; what the characters are is not checked.
constexpr qsizetype kDateKeyLength = 10;

qsizetype firstWithKey(const QStringList& names, const QString& key) {
    for (qsizetype i = 0; i < names.size(); ++i) {
        if (dateKey(names[i]) == key) {
            return i;
        }
    }
    return -1;
}

}  // namespace

ThoughtRange thoughtRange(const QStringList& names, const QString& begin, const QString& end) {
    if (begin.size() != kDateKeyLength || end.size() != kDateKeyLength) {
        return {ThoughtRange::BadLength};
    }
    // Index just past the last name with the beginning key, 0 when there is none; for keys
    // [A,B,A,C] and begin A it is 3, so only the C at index 3 can count as the ending.
    qsizetype afterBegin = 0;
    for (qsizetype i = 0; i < names.size(); ++i) {
        if (dateKey(names[i]) == begin) {
            afterBegin = i + 1;
        }
    }
    if (afterBegin == 0) {
        return {ThoughtRange::NoBeginning};
    }
    bool ending = false;
    for (qsizetype i = afterBegin; i < names.size() && !ending; ++i) {
        ending = dateKey(names[i]) == end;
    }
    if (!ending) {
        return {ThoughtRange::NoEnding};
    }
    // The range itself runs from the first beginning match to the first ending match: keys
    // [A,C,A,C] with begin A and end C give first 0 and last 1.
    return {ThoughtRange::Found, firstWithKey(names, begin), firstWithKey(names, end)};
}

bool lineHolds(const QString& line, const QString& target, bool caseSensitive) {
    if (target.isEmpty()) {
        return !line.isEmpty();
    }
    if (caseSensitive) {
        return line.contains(target);
    }
    return line.toCaseFolded().contains(target.toCaseFolded());
}

QStringList findThoughts(const ThoughtFolder& folder, const QStringList& names,
                         const ThoughtRange& range, const ThoughtQuery& query) {
    QStringList hits;
    if (range.status != ThoughtRange::Found) {
        return hits;
    }
    // The i < names.size() bound keeps a range worked out on a longer list inside this one.
    for (qsizetype i = range.first; i <= range.last && i < names.size(); ++i) {
        const std::optional<QStringList> lines = folder.lines(names[i]);
        if (!lines) {
            continue;
        }
        for (const QString& line : *lines) {
            if (lineHolds(line, query.target, query.caseSensitive)) {
                hits.append(names[i]);
                // Stops at the first matching line, so a thought is listed only once.
                break;
            }
        }
    }
    return hits;
}

}  // namespace vorn
