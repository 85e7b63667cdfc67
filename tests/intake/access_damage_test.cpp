// Damaged copies of the Access fixtures: whatever the damage to a file's structure, a read ends
// in a refusal or in exactly the records the sound file holds, never in other records reported
// as read.
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <iostream>
#include <map>
#include <random>

#include "access_fixtures.h"
#include "intake/access_reader.h"
#include "support/temp_drive.h"

namespace vorn {
namespace {

using testing::AccessDamage;
using testing::AccessDamageOutcome;
using testing::accessFixture;

struct Source {
    QString path;
    const char* table;
    const char* marker;  // a column only this table has
};

// VORN_ACCESS_DAMAGE_ROUNDS=N runs N damaged copies of each fixture and of the installed
// NWIND.MDB (about 3 ms each) instead of the quick sample.
int rounds(std::vector<Source>& sources) {
    bool given = false;
    const int asked = qEnvironmentVariableIntValue("VORN_ACCESS_DAMAGE_ROUNDS", &given);
    if (given && asked > 0) {
        sources.push_back({testing::installedNwind(), "Orders", "ShipPostalCode"});
        return asked;
    }
    return 600;
}

const char* outcomeName(AccessDamageOutcome outcome) {
    switch (outcome) {
        case AccessDamageOutcome::Refused:
            return "refused";
        case AccessDamageOutcome::Original:
            return "original records";
        case AccessDamageOutcome::Reordered:
            return "original records reordered";
        case AccessDamageOutcome::OtherEmptyTable:
            return "an empty table's definition";
        case AccessDamageOutcome::Wrong:
            return "WRONG RECORDS";
    }
    return "";
}

TEST(AccessDamageTest, DamagedCopiesEndInARefusalOrTheOriginalRecords) {
    std::vector<Source> sources = {
        {accessFixture("orders-edge.mdb"), "Orders", "ShipPostalCode"},
        {accessFixture("orders-2007.accdb"), "Orders", "ShipPostalCode"},
        {accessFixture("orders-empty.mdb"), "Orders", "ShipPostalCode"},
        {accessFixture("no-orders.mdb"), "Products", "UnitsInStock"},
    };
    const int perSource = rounds(sources);
    const QTemporaryDir dir;
    const QString path = dir.filePath("damaged.mdb");
    std::mt19937 random(20240612);
    std::map<AccessDamageOutcome, int> tally;
    for (const Source& source : sources) {
        const QByteArray original = testing::readBytes(source.path);
        const testing::AccessFileParts parts = testing::accessFileParts(original, source.marker);
        ASSERT_GT(parts.definitionPage, 2) << source.path.toStdString();
        AccessTable sound;
        ASSERT_EQ(readAccessTable(source.path, source.table, sound), AccessStatus::Ok);
        for (int round = 0; round < perSource; ++round) {
            std::vector<AccessDamage> damages(1 + random() % 3);
            QByteArray damaged = original;
            std::string what;
            for (AccessDamage& damage : damages) {
                damage = testing::randomAccessDamage(random, original, parts);
                testing::applyAccessDamage(damaged, damage, parts.pageSize);
                what += damage.text() + "; ";
            }
            testing::writeBytes(path, damaged);
            AccessTable read;
            const AccessStatus status = readAccessTable(path, source.table, read);
            const AccessDamageOutcome outcome =
                testing::accessDamageOutcome(status, read, sound, damaged, damages, parts);
            ++tally[outcome];
            EXPECT_NE(outcome, AccessDamageOutcome::Wrong)
                << source.path.toStdString() << ": " << what << read.records.size()
                << " records read";
        }
    }
    std::cout << "damaged copies: " << perSource * static_cast<int>(sources.size());
    for (const auto& [outcome, count] : tally) {
        std::cout << ", " << outcomeName(outcome) << " " << count;
    }
    std::cout << std::endl;
    // A sample that never reached the records, or never hurt them, would prove nothing.
    EXPECT_GT(tally[AccessDamageOutcome::Refused], perSource / 10);
    EXPECT_GT(tally[AccessDamageOutcome::Original], perSource / 10);
}

}  // namespace
}  // namespace vorn
