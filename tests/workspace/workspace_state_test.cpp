/*
 * Checks small pieces of the workspace: the warning for a missing mark, clipboard resizing, the
 * key table and the registry file reader. The file-based tests each write into a fresh TempDrive,
 * so no case sees another's files.
 */
#include <gtest/gtest.h>

#include "support/scripted_services.h"
#include "support/temp_drive.h"
#include "workspace/key_table.h"
#include "workspace/registry_file.h"
#include "workspace/workspace.h"

namespace vorn {
namespace {

using testing::ScriptedServices;
using testing::TempDrive;

TEST(NoMarkCheckTest, WarnsAndStopsOnlyWithoutAMark) {
    Workspace ws;
    ScriptedServices services;
    // Without MarkSet, exactly one box is shown and the caller is told to stop. The box has this
    // text (leading space included), this title, an exclamation icon and an OK button.
    EXPECT_TRUE(noMarkStops(ws, services));
    ASSERT_EQ(services.calls().size(), 1u);
    EXPECT_EQ(services.calls()[0].text, " Mark has not been set");
    EXPECT_EQ(services.calls()[0].title, "No Mark");
    EXPECT_EQ(services.calls()[0].icon, Icon::Exclamation);
    EXPECT_EQ(services.calls()[0].buttons, Buttons::Ok);

    ws.MarkSet = true;
    // Calls are cleared so the check below proves that no box is shown once the mark is set.
    services.clearCalls();
    EXPECT_FALSE(noMarkStops(ws, services));
    EXPECT_TRUE(services.calls().empty());
}

TEST(WorkspaceTest, ClipboardResizingEmptiesAndSetsBounds) {
    Workspace ws;
    ws.FieldClip = {"a", "b"};
    // A bound of 25 gives 26 entries, so the bound is the last index. The old entries are dropped,
    // not kept.
    Workspace::resizeClip(ws.FieldClip, 25);
    EXPECT_EQ(ws.FieldClip.size(), 26u);
    EXPECT_TRUE(std::all_of(ws.FieldClip.begin(), ws.FieldClip.end(),
                            [](const QString& s) { return s.isEmpty(); }));
}

TEST(KeyTableTest, DefaultTableKeepsPrintableTextAwayFromFileDelimiters) {
    const KeyTableArray table = defaultKeyTable();
    for (const QString& entry : table) {
        bool ok = false;
        const int key = entry.toInt(&ok);
        ASSERT_TRUE(ok);
        ASSERT_GE(key, 128);
        ASSERT_LE(key, 255);
        // XOR of any printable ASCII character with a key must never yield a quote, comma, CR or
        // LF. This holds because keys of 128 to 255 set the high bit, which none of those
        // characters has.
        for (int ch = 32; ch < 127; ++ch) {
            const int coded = ch ^ key;
            EXPECT_TRUE(coded != '"' && coded != ',' && coded != '\r' && coded != '\n');
        }
    }
}

TEST(KeyTableTest, InstalledSettingMatchesTheBuiltInTable) {
    TempDrive installed(TempDrive::Contents::Installed);
    EXPECT_EQ(loadKeyTable(installed.drive()), defaultKeyTable());
}

TEST(KeyTableTest, SettingIsUsedOnlyWhenItIsAWholeTable) {
    QByteArray custom;
    for (int i = 0; i < 110; ++i) {
        // Eleven lines of ten comma-separated values, each ended by CRLF: 110 values cycling
        // through 200 to 249.
        custom += QByteArray::number(200 + i % 50) + (i % 10 == 9 ? "\r\n" : ",");
    }
    struct Case {
        const char* name;
        QByteArray content;
        bool custom;
    };
    // A table is accepted only with exactly 110 numbers, though trailing blank lines are allowed.
    // One value fewer, one more, a value over 255 or a non-number falls back to defaultKeyTable.
    const Case cases[] = {
        {"110 values", custom, true},
        {"trailing blank lines", custom + "\r\n\r\n", true},
        {"109 values", custom.left(custom.lastIndexOf(',')), false},
        {"111 values", custom + "7\r\n", false},
        {"value above 255", "256," + custom.mid(custom.indexOf(',') + 1), false},
        {"not a number", "x," + custom.mid(custom.indexOf(',') + 1), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempDrive drive;
        drive.write(kKeyTablePath, c.content);
        const KeyTableArray table = loadKeyTable(drive.drive());
        if (c.custom) {
            EXPECT_EQ(table[0], "200");
            // Index 109 holds 200 + 109 % 50 = 209, which proves the last value was read as well.
            EXPECT_EQ(table[109], QString::number(200 + 109 % 50));
        } else {
            EXPECT_EQ(table, defaultKeyTable());
        }
    }
}

TEST(RegistryFileTest, ReadsTextAndDwordValuesWithoutRegardToCase) {
    TempDrive drive;
    drive.write(RegistryFile::kPath,
                "; comment\r\n"
                "[SOFTWARE\\Microsoft\\Shared Tools\\MSINFO]\r\n"
                "PATH = /usr/bin/hardinfo --summary\r\n"
                "[Other]\r\n"
                "Count=dword:0000001F\r\n"
                "Broken=dword:zz\r\n");
    // The registry path is resolved on the drive. Section and value names match in any case.
    const RegistryFile registry(drive.drive().resolve(RegistryFile::kPath));
    EXPECT_EQ(registry.read("software\\microsoft\\shared tools\\msinfo", "path"),
              "/usr/bin/hardinfo --summary");
    // A dword is returned as &h followed by lowercase hex without leading zeros, so 0000001F reads
    // as &h1f.
    EXPECT_EQ(registry.read("Other", "Count"), "&h1f");
    // An unreadable dword, a name from another section, a missing section and a missing file all
    // give nullopt.
    EXPECT_EQ(registry.read("Other", "Broken"), std::nullopt);
    EXPECT_EQ(registry.read("Other", "PATH"), std::nullopt);
    EXPECT_EQ(registry.read("Missing", "PATH"), std::nullopt);
    EXPECT_EQ(RegistryFile(drive.drive().resolve("\\none.txt")).read("Other", "Count"),
              std::nullopt);
}

}  // namespace
}  // namespace vorn
