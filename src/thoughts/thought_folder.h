#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <optional>

namespace vorn {

class Drive;

// A thought's file name: the date mm-dd-yyyy, then hour, minute and second without leading zeros,
// then ".txt" (13:45:30 on 04-01-2009 is 04-01-2009134530.txt).
QString thoughtName(const QDateTime& when);
// The first 10 characters of a thought name, the date the search ranges go by.
QString dateKey(const QString& name);

// The thoughts folder: one text file per note, the file names being the whole catalogue.
class ThoughtFolder {
public:
    static constexpr const char* kWindowsPath = "c:\\vorn\\thoughts";
    // A note larger than this is no note: showing it whole could take any amount of memory.
    static constexpr qint64 kLargestThought = 4 << 20;

    explicit ThoughtFolder(const Drive& drive);

    const QString& path() const { return path_; }

    // Writes `text` (lines separated by CR LF; a lone LF is taken as a line break too) and one CR
    // LF more as a new thought saved at `when`, creating the folder when it is missing. A name
    // already taken is never overwritten: the later note gets a suffix ("_2", "_3" ...) that
    // keeps its date key and sorts it after the earlier one. The file appears whole or not at
    // all. Answers the name written, or nothing when it could not be written.
    std::optional<QString> save(const QString& text, const QDateTime& when) const;

    // The names of the folder's plain files, in the order of the sorted list; nothing when the
    // folder cannot be listed.
    std::optional<QStringList> names() const;

    // The lines of a thought without their line ends; nothing when it cannot be read.
    std::optional<QStringList> lines(const QString& name) const;

    bool remove(const QString& name) const;

private:
    // The local path of a listed name; empty for a name that would leave the folder.
    QString fileOf(const QString& name) const;
    bool isTaken(const QString& name) const;

    QString path_;
};

}  // namespace vorn
