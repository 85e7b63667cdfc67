// Access databases, through the checks in front of the mdbtools library and the library itself.
//
// An input that starts like a Jet or ACE file is read as a database: each of its tables is
// read, and nothing may crash, hang or allocate without bound.
//
// Any other input is a list of damage done to a sound database, seven bytes each (see
// damageAt): orders-edge.mdb of the Access fixtures, or the database $VORN_ACCESS_FUZZ_SEED
// names, whose Orders table has the column ShipPostalCode. What a read of the damaged copy's
// Orders gives is held against what it may give: a refusal, or the records the sound file
// holds (but for the two kinds of damage nothing in a file can tell, which the damage model
// names). Anything else stops the run as a finding.
#include <QFile>
#include <QFileInfo>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "../tests/intake/access_fixtures.h"
#include "intake/access_reader.h"
#include "scratch_drive.h"

namespace {

using vorn::testing::AccessDamage;
using vorn::testing::AccessDamageKind;

struct SoundDatabase {
    QByteArray bytes;
    vorn::testing::AccessFileParts parts;
    vorn::AccessTable orders;
    bool usable = false;
};

const SoundDatabase& soundDatabase() {
    static const SoundDatabase sound = [] {
        SoundDatabase database;
        QString path = qEnvironmentVariable("VORN_ACCESS_FUZZ_SEED");
        if (path.isEmpty()) {
            path = QFileInfo(QStringLiteral(__FILE__)).absolutePath() +
                   QStringLiteral("/../tests/intake/data/access/orders-edge.mdb");
        }
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) {
            std::fprintf(stderr, "access_reader_fuzzer: no sound database at %s\n",
                         qPrintable(path));
            std::abort();
        }
        database.bytes = file.readAll();
        database.parts = vorn::testing::accessFileParts(database.bytes, "ShipPostalCode");
        database.usable = database.parts.definitionPage > 0 &&
                          vorn::readAccessTable(path, QStringLiteral("Orders"), database.orders) ==
                              vorn::AccessStatus::Ok;
        return database;
    }();
    return sound;
}

constexpr std::size_t kDamageSize = 7;

// One damage from seven bytes: its kind, a 24-bit number that picks the byte (among the
// structure's bytes) or the page, a 16-bit number that picks the other page or the pages left
// after a cut, and the byte's new value.
AccessDamage damageAt(const std::uint8_t* bytes, const vorn::testing::AccessFileParts& parts) {
    const std::size_t first = bytes[1] | bytes[2] << 8 | bytes[3] << 16;
    const std::size_t second = bytes[4] | bytes[5] << 8;
    const auto page = [&](std::size_t n) { return static_cast<qsizetype>(n % parts.pages); };
    AccessDamage damage;
    damage.kind = static_cast<AccessDamageKind>(bytes[0] % 5);
    damage.at = damage.kind == AccessDamageKind::Byte
                    ? parts.structure[first % parts.structure.size()]
                    : 1 + static_cast<qsizetype>(first % (parts.pages - 1));
    damage.other = damage.kind == AccessDamageKind::Cut ? 2 + page(second) : page(second);
    damage.value = static_cast<char>(bytes[6]);
    return damage;
}

void readDamaged(const std::uint8_t* data, std::size_t size) {
    const SoundDatabase& sound = soundDatabase();
    if (!sound.usable) {
        std::abort();
    }
    std::vector<AccessDamage> damages;
    QByteArray damaged = sound.bytes;
    for (std::size_t at = 0; at + kDamageSize <= size && damages.size() < 8; at += kDamageSize) {
        damages.push_back(damageAt(data + at, sound.parts));
        vorn::testing::applyAccessDamage(damaged, damages.back(), sound.parts.pageSize);
    }
    const QString path = vorn::fuzz::scratch().put(
        "c:\\data\\damaged.mdb", reinterpret_cast<const std::uint8_t*>(damaged.constData()),
        static_cast<std::size_t>(damaged.size()));
    vorn::AccessTable read;
    const vorn::AccessStatus status = vorn::readAccessTable(path, QStringLiteral("Orders"), read);
    if (vorn::testing::accessDamageOutcome(status, read, sound.orders, damaged, damages,
                                           sound.parts) ==
        vorn::testing::AccessDamageOutcome::Wrong) {
        std::fprintf(stderr, "access_reader_fuzzer: other records read as Orders after:");
        for (const AccessDamage& damage : damages) {
            std::fprintf(stderr, " %s;", damage.text().c_str());
        }
        std::fprintf(stderr, " %zu records\n", read.records.size());
        std::abort();
    }
}

void readWhole(const std::uint8_t* data, std::size_t size) {
    const QString path = vorn::fuzz::scratch().put("c:\\data\\input.mdb", data, size);
    const vorn::AccessDatabase database(path);
    if (database.status() != vorn::AccessStatus::Ok) {
        return;
    }
    constexpr long long kCells = 100000;
    for (const QString& name : database.tables()) {
        vorn::AccessTable table;
        database.readTable(name, table, kCells);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const char kFileStart[] = {0, 1, 0, 0, 'S', 't', 'a', 'n', 'd', 'a', 'r', 'd', ' '};
    if (size >= sizeof kFileStart && std::memcmp(data, kFileStart, sizeof kFileStart) == 0) {
        readWhole(data, size);
    } else {
        readDamaged(data, size);
    }
    return 0;
}
