#pragma once

#include <QString>
#include <QStringList>

namespace vorn {

class ThoughtFolder;

// What the search window asks for: a word or phrase among the thoughts from the first one of the
// beginning date to the first one of the ending date, in the order of the recall list.
struct ThoughtQuery {
    QString target;
    QString begin;  // date keys, mm-dd-yyyy
    QString end;
    bool caseSensitive = false;
};

// The stretch of the recall list a query covers, or why there is none.
struct ThoughtRange {
    enum Status { Found, BadLength, NoBeginning, NoEnding };
    Status status = Found;
    qsizetype first = 0;
    qsizetype last = -1;
};

// The dates go by the text of the names (month, day, year), not by time: 04-01-2009 to
// 07-04-2009 takes in 05-10-2008. The ending date must have a thought after the last thought of
// the beginning date, so equal dates never make a range.
ThoughtRange thoughtRange(const QStringList& names, const QString& begin, const QString& end);

// Whether one line holds the target. Case folding is Unicode's, so it works in any script. An
// empty target is held by every line that is not empty.
bool lineHolds(const QString& line, const QString& target, bool caseSensitive);

// The thoughts of the range holding the target in one of their lines, each listed once, in
// list order. A thought that cannot be read holds nothing.
QStringList findThoughts(const ThoughtFolder& folder, const QStringList& names,
                         const ThoughtRange& range, const ThoughtQuery& query);

}  // namespace vorn
