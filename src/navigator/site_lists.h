#pragma once

#include <QString>
#include <QStringList>
#include <optional>

namespace vorn {

class SequentialFiles;

// The search-engine and favourites files: one line per entry in list order, the entry between
// double quotes, then CR LF; nothing else (two entries aol and google are "aol" CR LF "google"
// CR LF).
namespace SiteLists {

inline constexpr const char* kEnginesPath = "c:\\vorn\\MySearch.txt";
inline constexpr const char* kFavouritesPath = "c:\\vorn\\MyFavorites.txt";

// A list file is a few hundred short names; anything far beyond is not one, and reading it into
// a list box would hang the window.
inline constexpr qint64 kLargestFile = 256 * 1024;
inline constexpr qsizetype kLongestLine = 2048;

// The 39 engines the list shows at start, in the list's order.
QStringList builtInEngines();

// The entries of a list file, read item by item; nothing when it cannot be opened or is no
// list: larger than kLargestFile, holding a NUL byte (a binary file) or a line longer than
// kLongestLine.
std::optional<QStringList> read(SequentialFiles& files, const QString& localPath);

// Writes the entries by the quoted write; the old file stays whole when this fails.
bool write(SequentialFiles& files, const QString& localPath, const QStringList& entries);

}  // namespace SiteLists

}  // namespace vorn
