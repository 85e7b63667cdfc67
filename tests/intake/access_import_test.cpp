#include "intake/access_import.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <optional>
#include <ostream>
#include <vector>

#include "access_fixtures.h"
#include "intake/native_file.h"
#include "support/grid_text.h"
#include "support/printers.h"
#include "support/scripted_services.h"
#include "support/session_fixture.h"
#include "support/temp_drive.h"
#include "workspace/flex_grid.h"
#include "workspace/workspace.h"

// Readable failure messages for texts.
namespace vorn {
namespace {

using testing::accessFixture;
using testing::installedNwind;
using testing::readBytes;
using testing::rowsOf;
using testing::ScriptedServices;
using testing::SessionParts;
using Rows = std::vector<QStringList>;

class AccessImportTest : public ::testing::Test, protected SessionParts {
protected:
    // The database the option reads, as the drive holds it.
    QString databasePath() const { return drive_.drive().resolve(kAccessDatabasePath); }
    void installDatabase(const QByteArray& bytes) { drive_.write(kAccessDatabasePath, bytes); }
    FlexGrid& grid() { return windows_.console->CCost; }
};

TEST_F(AccessImportTest, FillsTheConsoleWithOrders) {
    installDatabase(readBytes(installedNwind()));
    holdEarlierMatrix();

    ASSERT_TRUE(importAccessTable(session_));

    // 830 records of 14 fields, with the heading row and column of the bound grid.
    const int n = 831;
    const int m = 15;
    ASSERT_EQ(grid().rows(), n);
    ASSERT_EQ(grid().cols(), m);
    EXPECT_EQ(testing::rowTexts(grid(), 0),
              (QStringList{"", "OrderID", "CustomerID", "EmployeeID", "OrderDate", "RequiredDate",
                           "ShippedDate", "ShipVia", "Freight", "ShipName", "ShipAddress",
                           "ShipCity", "ShipRegion", "ShipPostalCode", "ShipCountry"}));
    EXPECT_EQ(testing::rowTexts(grid(), 1),
              (QStringList{"", "1", "VELGO", "6", "07-05-2022", "08-02-2022", "07-26-2022", "3",
                           "21.31", "Vellum Goods Ltd", "93 Cinder Court", "Mirecastle",
                           "Lower Vale", "C9631", "Castrane"}));
    for (int r = 1; r < n; ++r) {
        ASSERT_EQ(grid().textAt(r, 0), "") << r;
        ASSERT_EQ(grid().textAt(r, 1), QString::number(r));
    }
    EXPECT_EQ(grid().backColorAt(0, 0), CellColor::Mark);
    EXPECT_EQ(grid().row(), 0);
    EXPECT_EQ(grid().col(), 0);
    EXPECT_EQ(grid().fixedRows(), 1);
    EXPECT_EQ(grid().fixedCols(), 1);
    EXPECT_TRUE(windows_.console->enabled);

    EXPECT_EQ(ws_.InitRows, n);
    EXPECT_EQ(ws_.InitFields, m - 1);
    ASSERT_EQ(ws_.InitMatrix.rows(), n + 2);
    ASSERT_EQ(ws_.InitMatrix.cols(), m + 2);
    for (int r = 0; r < n + 2; ++r) {
        for (int c = 0; c < m + 2; ++c) {
            const QString expected = r < n && c < m ? grid().textAt(r, c) : QString();
            ASSERT_EQ(ws_.InitMatrix.at(r, c), expected) << r << "," << c;
        }
    }
    // Identifiers: every record's is "[...]" (the heading column is empty), and so is the
    // corner's; two spare entries stay empty.
    ASSERT_EQ(ws_.RecordIds.size(), static_cast<std::size_t>(n + 2));
    ASSERT_EQ(ws_.FieldIds.size(), static_cast<std::size_t>(m + 2));
    for (int i = 0; i < n; ++i) {
        ASSERT_EQ(ws_.RecordIds[i], "[...]") << i;
    }
    EXPECT_EQ(ws_.RecordIds[n], "");
    EXPECT_EQ(ws_.FieldIds[0], "[...]");
    EXPECT_EQ(ws_.FieldIds[1], "OrderID");
    EXPECT_EQ(ws_.FieldIds[14], "ShipCountry");
    EXPECT_EQ(ws_.FieldIds[m], "");
    EXPECT_EQ(windows_.console->List1.size(), n);
    EXPECT_EQ(windows_.console->List1.first(), "[...]");
    EXPECT_EQ(windows_.console->List1.last(), "");
    EXPECT_EQ(windows_.console->cboCDests.size(), m);
    EXPECT_EQ(windows_.console->cboCDests.first(), "OrderID");

    EXPECT_EQ(ws_.FieldClip.size(), static_cast<std::size_t>(n + 1));
    EXPECT_EQ(ws_.RecordClip.size(), static_cast<std::size_t>(m + 1));
    // The bookmark's contents go with the old matrix; whether one was taken, and its size, stay.
    EXPECT_EQ(ws_.BookMatrix.rows(), n + 2);
    EXPECT_EQ(ws_.BookMatrix.cols(), m + 2);
    EXPECT_EQ(ws_.BookMatrix.at(1, 1), "");
    EXPECT_TRUE(ws_.BookmarkTaken);
    EXPECT_EQ(ws_.BookRows, 3);

    EXPECT_EQ(windows_.log, (QStringList{"unloadInputSource", "showConsole"}));
    EXPECT_TRUE(services_.callsOf("msgBox").empty());
    EXPECT_FALSE(services_.isBusy());
}

TEST_F(AccessImportTest, ImportingTwiceGivesTheSameResult) {
    installDatabase(readBytes(installedNwind()));
    ASSERT_TRUE(importAccessTable(session_));
    const Rows first = rowsOf(grid());
    const Rows firstInit = rowsOf(ws_.InitMatrix);
    const std::vector<QString> firstRecordIds = ws_.RecordIds;

    // The user edits and bookmarks before the second import.
    grid().setTextAt(5, 5, QStringLiteral("edited"));
    ws_.BookMatrix.set(2, 2, QStringLiteral("booked"));
    ws_.InitMatrix.set(1, 1, QStringLiteral("changed"));
    ASSERT_TRUE(importAccessTable(session_));

    EXPECT_EQ(rowsOf(grid()), first);
    EXPECT_EQ(rowsOf(ws_.InitMatrix), firstInit);
    EXPECT_EQ(ws_.RecordIds, firstRecordIds);
    EXPECT_EQ(ws_.BookMatrix.at(2, 2), "");
    EXPECT_EQ(grid().backColorAt(0, 0), CellColor::Mark);
}

TEST_F(AccessImportTest, EdgeValuesReachTheConsoleAsTheyWereStored) {
    ASSERT_TRUE(importAccessTable(session_, accessFixture("orders-2007.accdb"), "Orders"));
    ASSERT_EQ(grid().rows(), 5);
    ASSERT_EQ(grid().cols(), 18);
    EXPECT_EQ(grid().textAt(1, 9), "Ardent \"Prime\" Supply, Ltd.");
    EXPECT_EQ(grid().textAt(2, 2), "");  // NULL
    EXPECT_EQ(grid().textAt(3, 9),
              QStringLiteral("H\u00f6fg\u00e4rtner S\u00fc\u00dfwaren & Caf\u00e9 \u6771"));
    EXPECT_EQ(grid().textAt(3, 17), "1E-300");
    EXPECT_EQ(grid().textAt(4, 4), "07-18-1895");
    EXPECT_EQ(grid().textAt(4, 8), "1234.5678");
    EXPECT_EQ(grid().textAt(4, 15).size(), 3000);
}

TEST_F(AccessImportTest, AnEmptyTableGivesTheFieldNamesAndNoRecords) {
    ASSERT_TRUE(importAccessTable(session_, accessFixture("orders-empty.mdb"), "Orders"));
    EXPECT_EQ(grid().rows(), 1);
    EXPECT_EQ(grid().cols(), 15);
    EXPECT_EQ(grid().textAt(0, 14), "ShipCountry");
    EXPECT_EQ(ws_.InitRows, 1);
    EXPECT_EQ(ws_.InitFields, 14);
    EXPECT_EQ(ws_.RecordIds, (std::vector<QString>{"[...]", "", ""}));
    EXPECT_EQ(grid().backColorAt(0, 0), CellColor::Mark);
}

TEST_F(AccessImportTest, FailuresNameTheFileAndKeepEverything) {
    const QString shown = QDir::toNativeSeparators(databasePath());
    struct Case {
        const char* name;
        std::optional<QByteArray> database;  // nothing: no file at all
        QString message;
    };
    const Case cases[] = {
        {"missing file", std::nullopt, "The Access database " + shown + " was not found."},
        {"not a database", QByteArray("OrderID,Freight\r\n1,2.5\r\n"),
         shown + " is not a Microsoft Access database."},
        {"damaged", readBytes(accessFixture("truncated.mdb")),
         "The Access database " + shown + " is damaged and cannot be read."},
        {"no Orders", readBytes(accessFixture("no-orders.mdb")),
         "The Access database " + shown + " has no table \"Orders\"."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QFile::remove(databasePath());
        if (c.database) {
            installDatabase(*c.database);
        }
        ScriptedServices services;
        Session session{ws_, services, drive_.drive(), files_, windows_, info_};
        holdEarlierMatrix();

        EXPECT_FALSE(importAccessTable(session));

        const auto messages = services.callsOf("msgBox");
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_EQ(messages[0].text, c.message);
        EXPECT_EQ(messages[0].title, "MS Access MDB File");
        EXPECT_EQ(messages[0].buttons, Buttons::Ok);
        EXPECT_EQ(messages[0].icon, Icon::Exclamation);
        // The input source window stays; the console and the program-wide state keep all.
        EXPECT_TRUE(windows_.log.isEmpty()) << windows_.log.join(", ").toStdString();
        EXPECT_EQ(rowsOf(grid()), (Rows{{"old00", "old01", "old02"},
                                        {"old10", "old11", "old12"},
                                        {"old20", "old21", "old22"}}));
        EXPECT_EQ(grid().row(), 2);
        EXPECT_EQ(ws_.InitRows, 3);
        EXPECT_EQ(ws_.InitFields, 2);
        EXPECT_EQ(ws_.InitMatrix.at(1, 1), "kept");
        EXPECT_EQ(ws_.RecordIds, (std::vector<QString>{"", "r1", "r2"}));
        EXPECT_EQ(ws_.FieldClip.size(), 4u);
        EXPECT_EQ(ws_.BookMatrix.at(1, 1), "booked");
        EXPECT_FALSE(services.isBusy());
    }
}

TEST_F(AccessImportTest, ANativeSaveAndLoadGiveBackTheSameCells) {
    const QString saved = drive_.root() + "/orders.txt";
    for (const QString& database : {installedNwind(), accessFixture("orders-edge.mdb")}) {
        SCOPED_TRACE(database.toStdString());
        ASSERT_TRUE(importAccessTable(session_, database, "Orders"));
        const Rows imported = rowsOf(grid());

        services_.answerSaveFile(saved);
        ASSERT_TRUE(saveNativeFile(session_));
        grid().resize(2, 2);
        services_.answerOpenFile(saved);
        ASSERT_TRUE(loadNativeFile(session_));

        EXPECT_EQ(rowsOf(grid()), imported);
    }
    EXPECT_TRUE(services_.callsOf("msgBox").empty());
}

}  // namespace
}  // namespace vorn
