#pragma once

// The mdbtools C library, for the Access reader's own files.
// mdbtools.h uses glib's types without including glib.h itself in every version.
// clang-format off
#include <glib.h>
#include <mdbtools.h>
// clang-format on

#include <QtGlobal>
#include <cstdint>
#include <memory>

#include "intake/access_pages.h"

namespace vorn {

// mdbtools releases a table definition with its columns.
struct AccessTableDefDeleter {
    void operator()(MdbTableDef* table) const { mdb_free_tabledef(table); }
};
using AccessTableDef = std::unique_ptr<MdbTableDef, AccessTableDefDeleter>;

inline std::uint32_t accessInt32(const unsigned char* bytes, int at) {
    return static_cast<std::uint32_t>(bytes[at]) | static_cast<std::uint32_t>(bytes[at + 1]) << 8 |
           static_cast<std::uint32_t>(bytes[at + 2]) << 16 |
           static_cast<std::uint32_t>(bytes[at + 3]) << 24;
}

inline int accessInt16(const unsigned char* bytes, int at) {
    return bytes[at] | bytes[at + 1] << 8;
}

// An open database file as the checks around the library see it: the library's handle, how its
// pages are laid out and how many there are.
struct AccessFile {
    MdbHandle* mdb = nullptr;
    AccessPageLayout layout;
    qint64 size = 0;
    long long pages = 0;

    bool pageExists(unsigned long page) const { return static_cast<long long>(page) < pages; }
    // Pages the library has read since the file was opened.
    long long pageReads() const { return mdb->stats != nullptr ? mdb->stats->pg_reads : 0; }
};

}  // namespace vorn
