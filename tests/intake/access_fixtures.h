#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <algorithm>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "intake/access_reader.h"

namespace vorn::testing {

#ifdef VORN_SOURCE_DIR
// The Access fixtures the tests read: copies of the project's shared fixtures (their README.md
// beside them says what each holds). nwind.mdb ships as the installed drive's NWIND.MDB.
inline QString accessFixture(const char* name) {
    return QStringLiteral(VORN_SOURCE_DIR "/tests/intake/data/access/") + QLatin1String(name);
}

inline QString installedNwind() {
    return QStringLiteral(VORN_INSTALL_DRIVE "/VORN/Test/NWIND.MDB");
}
#endif

// ---- Damaged copies of a database --------------------------------------------------------
// A model of the damage a file suffers on a disk or on its way between machines: bytes changed,
// pages zeroed, copied over or swapped with others, the file cut short. Shared by the damage
// tests and the fuzz harness: both read a damaged copy of a sound database and hold what the
// reader makes of it against what a reader may make of it.

inline std::uint32_t accessWordAt(const QByteArray& bytes, qsizetype at) {
    std::uint32_t value = 0;
    for (int i = 3; i >= 0; --i) {
        value = value << 8 | static_cast<unsigned char>(bytes[at + i]);
    }
    return value;
}

inline int accessHalfAt(const QByteArray& bytes, qsizetype at) {
    return static_cast<unsigned char>(bytes[at]) | static_cast<unsigned char>(bytes[at + 1]) << 8;
}

// What damage to one table of a sound database may do, found from the database's bytes.
struct AccessFileParts {
    int pageSize = 4096;
    qsizetype pages = 0;
    // The table's definition page.
    qsizetype definitionPage = -1;
    // Per page: a data page of the table.
    std::vector<bool> dataPage;
    // The byte positions of the file's structure: everything but the table's stored values (its
    // rows, the long-value pages' rows, the column declarations and names of its definition).
    // A sound file may hold any value there, so damage inside them may change a value read; any
    // other damage must end in a refusal or in the original records.
    std::vector<qsizetype> structure;
};

// `marker` is the name of a column only this table has: its definition is the definition page
// that holds the name.
inline AccessFileParts accessFileParts(const QByteArray& file, const QString& marker) {
    AccessFileParts parts;
    const bool jet3 = file.size() > 0x14 && file[0x14] == 0;
    parts.pageSize = jet3 ? 2048 : 4096;
    parts.pages = file.size() / parts.pageSize;
    const int rowCountAt = jet3 ? 8 : 12;
    const int columnsStart = jet3 ? 43 : 63;
    const QByteArray name =
        jet3 ? marker.toLatin1()
             : QByteArray(reinterpret_cast<const char*>(marker.utf16()), marker.size() * 2);
    for (qsizetype p = 2; p < parts.pages && parts.definitionPage < 0; ++p) {
        const QByteArray page = file.mid(p * parts.pageSize, parts.pageSize);
        if (page[0] == 0x02 && page.contains(name)) {
            parts.definitionPage = p;
        }
    }
    std::vector<bool> content(static_cast<std::size_t>(file.size()), false);
    const auto mark = [&](qsizetype from, qsizetype to) {
        std::fill(content.begin() + from, content.begin() + to, true);
    };
    parts.dataPage.assign(static_cast<std::size_t>(parts.pages), false);
    for (qsizetype p = 0; p < parts.pages; ++p) {
        const qsizetype at = p * parts.pageSize;
        const std::uint32_t owner = accessWordAt(file, at + 4);
        if (file[at] != 0x01 || (owner != parts.definitionPage && owner != 0x4C41564CU)) {
            continue;
        }
        parts.dataPage[static_cast<std::size_t>(p)] = owner == parts.definitionPage;
        const int rows = accessHalfAt(file, at + rowCountAt);
        const int tableEnd = rowCountAt + 2 + 2 * rows;
        int end = parts.pageSize;
        for (int r = 0; r < rows && tableEnd <= parts.pageSize; ++r) {
            const int start = accessHalfAt(file, at + rowCountAt + 2 + 2 * r) & 0x1FFF;
            if (start >= tableEnd && start < end) {
                mark(at + start, at + end);
                end = start;
            }
        }
    }
    if (parts.definitionPage >= 0) {
        mark(parts.definitionPage * parts.pageSize + columnsStart,
             (parts.definitionPage + 1) * parts.pageSize);
    }
    for (qsizetype i = 0; i < file.size(); ++i) {
        if (!content[static_cast<std::size_t>(i)]) {
            parts.structure.push_back(i);
        }
    }
    return parts;
}

enum class AccessDamageKind { Byte, ZeroPage, CopyPage, SwapPages, Cut };

struct AccessDamage {
    AccessDamageKind kind = AccessDamageKind::Byte;
    qsizetype at = 0;     // the byte's position; the page zeroed, copied over or swapped
    qsizetype other = 0;  // the page copied or swapped with; the pages left after a cut
    char value = 0;       // the byte's new value

    std::string text() const {
        const std::string at_ = std::to_string(at);
        const std::string other_ = std::to_string(other);
        switch (kind) {
            case AccessDamageKind::Byte:
                return "byte " + at_ + " = " + std::to_string(static_cast<unsigned char>(value));
            case AccessDamageKind::ZeroPage:
                return "page " + at_ + " zeroed";
            case AccessDamageKind::CopyPage:
                return "page " + other_ + " copied over page " + at_;
            case AccessDamageKind::SwapPages:
                return "pages " + at_ + " and " + other_ + " swapped";
            case AccessDamageKind::Cut:
                return "cut to " + other_ + " pages";
        }
        return {};
    }
};

inline void applyAccessDamage(QByteArray& file, const AccessDamage& damage, int pageSize) {
    const qsizetype pages = file.size() / pageSize;
    const auto page = [&](qsizetype p) { return file.mid(p * pageSize, pageSize); };
    switch (damage.kind) {
        case AccessDamageKind::Byte:
            if (damage.at < file.size()) {
                file[damage.at] = damage.value;
            }
            break;
        case AccessDamageKind::ZeroPage:
            if (damage.at < pages) {
                file.replace(damage.at * pageSize, pageSize, QByteArray(pageSize, '\0'));
            }
            break;
        case AccessDamageKind::CopyPage:
            if (damage.at < pages && damage.other < pages) {
                file.replace(damage.at * pageSize, pageSize, page(damage.other));
            }
            break;
        case AccessDamageKind::SwapPages:
            if (damage.at < pages && damage.other < pages) {
                const QByteArray first = page(damage.at);
                file.replace(damage.at * pageSize, pageSize, page(damage.other));
                file.replace(damage.other * pageSize, pageSize, first);
            }
            break;
        case AccessDamageKind::Cut:
            file.truncate(std::min(file.size(), damage.other * pageSize));
            break;
    }
}

// One damage of the structure, drawn at random: mostly a byte (a random value, 0, FF, one bit
// flipped, one more or less), else a page zeroed, copied over another, two pages swapped, or
// the file cut short. Page 0, the file's header, is damaged by bytes only.
inline AccessDamage randomAccessDamage(std::mt19937& random, const QByteArray& file,
                                       const AccessFileParts& parts) {
    const auto below = [&](qsizetype n) {
        return static_cast<qsizetype>(random() % static_cast<std::uint32_t>(n));
    };
    const auto page = [&] { return 1 + below(parts.pages - 1); };
    AccessDamage damage;
    switch (random() % 10) {
        case 6:
            damage.kind = AccessDamageKind::ZeroPage;
            damage.at = page();
            return damage;
        case 7:
            damage.kind = AccessDamageKind::CopyPage;
            damage.at = page();
            damage.other = page();
            return damage;
        case 8:
            damage.kind = AccessDamageKind::SwapPages;
            damage.at = page();
            damage.other = page();
            return damage;
        case 9:
            damage.kind = AccessDamageKind::Cut;
            damage.other = 2 + below(parts.pages - 2);
            return damage;
        default:
            break;
    }
    damage.at = parts.structure[static_cast<std::size_t>(
        below(static_cast<qsizetype>(parts.structure.size())))];
    const auto old = static_cast<unsigned char>(file[damage.at]);
    const unsigned char values[] = {static_cast<unsigned char>(random()),
                                    0,
                                    0xFF,
                                    static_cast<unsigned char>(old ^ (1U << (random() % 8))),
                                    static_cast<unsigned char>(old + 1),
                                    static_cast<unsigned char>(old - 1)};
    damage.value = static_cast<char>(values[random() % 6]);
    return damage;
}

// How a read of a damaged copy ended, held against what a reader may make of it.
enum class AccessDamageOutcome {
    Refused,          // any status but Ok
    Original,         // Ok, with the original fields and records
    Reordered,        // Ok, the original records in another order: two data pages swapped
    OtherEmptyTable,  // Ok, no records: an empty table's definition in place of the table's
    Wrong,            // Ok, with anything else
};

inline std::vector<QStringList> sortedRecords(std::vector<QStringList> records) {
    std::sort(records.begin(), records.end(), [](const QStringList& a, const QStringList& b) {
        return a.join(QChar(0)) < b.join(QChar(0));
    });
    return records;
}

// Two cases end in a table that is not the original and yet cannot be told from a sound file
// by anything in it: two of the table's data pages swapped (its pages are read in the order
// of their numbers) and the definition of another table that has no records and no indexes in
// place of the table's own (a definition does not name its table; only its data and index pages
// name their definition page).
inline AccessDamageOutcome accessDamageOutcome(AccessStatus status, const AccessTable& read,
                                               const AccessTable& original,
                                               const QByteArray& damaged,
                                               const std::vector<AccessDamage>& damages,
                                               const AccessFileParts& parts) {
    if (status != AccessStatus::Ok) {
        return AccessDamageOutcome::Refused;
    }
    if (read.fields == original.fields && read.records == original.records) {
        return AccessDamageOutcome::Original;
    }
    const bool dataPagesSwapped =
        std::any_of(damages.begin(), damages.end(), [&](const AccessDamage& damage) {
            return damage.kind == AccessDamageKind::SwapPages && damage.at != damage.other &&
                   damage.at < parts.pages && damage.other < parts.pages &&
                   parts.dataPage[static_cast<std::size_t>(damage.at)] &&
                   parts.dataPage[static_cast<std::size_t>(damage.other)];
        });
    if (dataPagesSwapped && read.fields == original.fields &&
        sortedRecords(read.records) == sortedRecords(original.records)) {
        return AccessDamageOutcome::Reordered;
    }
    const qsizetype at = parts.definitionPage * parts.pageSize;
    const bool jet3 = parts.pageSize == 2048;
    if (read.records.empty() && damaged.size() >= at + parts.pageSize && damaged[at] == 0x02 &&
        accessWordAt(damaged, at + (jet3 ? 12 : 16)) == 0 &&
        accessWordAt(damaged, at + (jet3 ? 31 : 51)) == 0) {
        return AccessDamageOutcome::OtherEmptyTable;
    }
    return AccessDamageOutcome::Wrong;
}

}  // namespace vorn::testing
