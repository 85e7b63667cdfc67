/*
 * Reads and writes the engine and favourite list files through SequentialFiles, always on the
 * channel kListFile, and supplies the built-in engine names. Before a read reaches
 * SequentialFiles, looksLikeAList screens the file with plain QFile access, so large or binary
 * files never reach the item reader. Both read and write catch FileError and call SequentialFiles'
 * clean-up before answering failure.
 */
#include "navigator/site_lists.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "workspace/private_drive.h"
#include "workspace/sequential_files.h"
#include "workspace/sorted_list.h"

namespace vorn::SiteLists {

namespace {

// This is the one channel number that both read and write use.
constexpr int kListFile = 1;

bool looksLikeAList(const QString& localPath) {
    QFile file(localPath);
    if (!file.open(QIODevice::ReadOnly) || file.size() > kLargestFile) {
        return false;
    }
    // Reading one byte past kLargestFile catches a file that has grown since size() was taken.
    const QByteArray bytes = file.read(kLargestFile + 1);
    if (bytes.size() > kLargestFile || bytes.contains('\0')) {
        return false;
    }
    qsizetype lineStart = 0;
    // Each CR or LF ends a line, and the loop runs on to i == size so that a last line with no
    // break is measured too. For example, bytes ab CR LF give lengths 2, 0 and 0, since only
    // lengths are tested.
    for (qsizetype i = 0; i <= bytes.size(); ++i) {
        if (i == bytes.size() || bytes[i] == '\n' || bytes[i] == '\r') {
            if (i - lineStart > kLongestLine) {
                return false;
            }
            lineStart = i + 1;
        }
    }
    return true;
}

}  // namespace

QStringList builtInEngines() {
    QStringList engines{"alltheweb",  "altavista",     "aol",          "ask",
                        "axxasearch", "bing",          "blinkxx",      "dogpile",
                        "euroferret", "euroseek",      "excite",       "ezilon",
                        "freeality",  "geewhiz",       "go",           "google",
                        "goto",       "hotbot",        "infospace",    "ixquick",
                        "live",       "lycos",         "magellan",     "metacrawler",
                        "momma",      "msn",           "netscape",     "northernlight",
                        "scirus",     "scrubtheweb",   "searchengine", "searchenginecolossus",
                        "snap",       "thisisouryear", "torrentz",     "vivisimo",
                        "webcrawler", "wikipedia",     "yahoo"};
    // This uses the same sorting rule as the list boxes, so row indexes match list indexes.
    sortList(engines);
    return engines;
}

std::optional<QStringList> read(SequentialFiles& files, const QString& localPath) {
    if (!looksLikeAList(localPath)) {
        return std::nullopt;
    }
    QStringList entries;
    try {
        // Items come from inputItem until atEnd, so their unquoting follows SequentialFiles' item
        // rules. kLargestFile is passed to the reader as well.
        files.openInput(kListFile, localPath, kLargestFile);
        while (!files.atEnd(kListFile)) {
            entries.append(files.inputItem(kListFile));
        }
        files.close(kListFile);
    } catch (const FileError&) {
        files.closeAllOrAbandon();
        return std::nullopt;
    }
    return entries;
}

bool write(SequentialFiles& files, const QString& localPath, const QStringList& entries) {
    // The install has the folder; a drive put together by hand may not.
    makePrivateFolder(QFileInfo(localPath).absolutePath());
    try {
        files.openOutput(kListFile, localPath);
        for (const QString& entry : entries) {
            // writeQuoted gives each entry the quoted form that read takes back.
            files.writeQuoted(kListFile, entry);
        }
        files.close(kListFile);
        return true;
    } catch (const FileError&) {
        files.abandonAll();
        return false;
    }
}

}  // namespace vorn::SiteLists
