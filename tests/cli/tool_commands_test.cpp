/*
 * Runs the command-line tool's forecast, cashflow, random, primes and passkey commands with
 * argument lists and checks the exit status, standard output, standard error and JSON they give.
 * Before each test, SetUp writes a native-format database of five records into a fresh temporary
 * directory. Forecast and cashflow read fields from that file; random, primes and passkey need no
 * database. Across these checks, status 0 is success, 2 is a wrong or missing argument, and 1 is
 * bad data or a file that cannot be read.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTextStream>

#include "intake/native_format.h"
#include "support/cli_run.h"
#include "support/grid_text.h"
#include "support/printers.h"
#include "tools/merlin/merlin_forecast.h"
#include "workspace/flex_grid.h"
#include "workspace/sequential_files.h"

namespace vorn {
namespace {

using testing::CliRun;

// Forwards to testing::runCli so each check stays on one line. The CliRun it returns carries
// status, out, err and a json() parse of the output.
CliRun run(const QStringList& arguments) {
    return testing::runCli(arguments);
}

class ToolCommandsTest : public ::testing::Test {
protected:
    void SetUp() override {
        FlexGrid grid;
        // The first row is the heading: an empty corner cell, then the field names. The first
        // column holds record ids 1 to 5. Sales rises by exactly 2 per record, so a trend fit
        // leaves no error. A, B and C each open with an outlay of -1000 for the cash-flow checks.
        // Words holds text, so reading it as numbers fails.
        testing::setRows(grid, {{"", "Sales", "A", "B", "C", "Words"},
                                {"1", "10", "-1000", "-1000", "-1000", "x"},
                                {"2", "12", "600", "500", "200", "y"},
                                {"3", "14", "700", "600", "300", "z"},
                                {"4", "16", "0", "0", "0", "w"},
                                {"5", "18", "0", "0", "0", "v"}});
        SequentialFiles files;
        // SetUp runs before every test, so each test reads a newly written sample.tbx that no
        // earlier test has touched.
        writeNativeMatrix(files, grid, database());
    }
    QString database() const { return dir.filePath("sample.tbx"); }

    // The directory and the database in it are removed when the fixture is destroyed.
    QTemporaryDir dir;
};

TEST_F(ToolCommandsTest, ForecastGivesTheCoreResults) {
    const CliRun r = run({"forecast", database(), "Sales", "--alpha", "0.3", "--json"});
    ASSERT_EQ(r.status, 0) << r.err.toStdString();
    const QJsonArray forecasts = r.json()["forecasts"].toArray();
    ASSERT_EQ(forecasts.size(), 1);
    const QJsonObject json = forecasts.first().toObject();
    EXPECT_EQ(json["field"].toString(), "Sales");
    // The expected level comes from calling merlinSmooth itself on the same five values and alpha.
    // The CLI must therefore match the library exactly, not a hand-rounded figure.
    const MerlinForecast f = merlinSmooth(std::vector<double>{10, 12, 14, 16, 18}, {}, 0.3);
    EXPECT_EQ(json["level"].toDouble(), f.final.a);
    // Sales is linear with step 2, so trend is exactly 2 and curvature, MAD and MSE are all 0.
    EXPECT_EQ(json["trend"].toDouble(), 2.0);
    EXPECT_EQ(json["curvature"].toDouble(), 0.0);
    EXPECT_EQ(json["mad"].toDouble(), 0.0);
    EXPECT_EQ(json["mse"].toDouble(), 0.0);
    EXPECT_EQ(json["smoothed"].toArray().size(), 5);
    // The first forecast step continues the line: 18 + 2 = 20.
    EXPECT_EQ(json["forecast"].toArray().first().toDouble(), 20.0);

    // The field is named by its position, "1", which selects Sales. Without --json the plain
    // output lists four forecast steps: 20, 22, 24, 26.
    const CliRun plain = run({"forecast", database(), "1"});
    ASSERT_EQ(plain.status, 0);
    EXPECT_TRUE(plain.out.contains("forecast: 20 22 24 26\n")) << plain.out.toStdString();

    // A value the call gives wrongly and a field the file does not have are misuse; a record
    // that is no number is bad data, told with the file, the field and the record.
    EXPECT_EQ(run({"forecast", database(), "Sales", "--alpha", "1"}).status, 2);
    // Words' first record is "x". The error names the file, the field, the record and the text,
    // and the status is 1 because the data is at fault, not the call.
    const CliRun words = run({"forecast", database(), "Words"});
    EXPECT_EQ(words.status, 1);
    EXPECT_EQ(words.err, database() + ": field \"Words\", record 1: \"x\" is not a number\n");
    // An unknown field name counts as misuse (2), but a missing database file is a failure (1).
    EXPECT_EQ(run({"forecast", database(), "Nothing"}).status, 2);
    EXPECT_EQ(run({"forecast", dir.filePath("missing.tbx"), "Sales"}).status, 1);
    // Leaving out the field, or passing an unknown option such as --beta, is misuse.
    EXPECT_EQ(run({"forecast", database()}).status, 2);
    EXPECT_EQ(run({"forecast", database(), "Sales", "--beta", "1"}).status, 2);
}

TEST_F(ToolCommandsTest, CashflowPerAccount) {
    // Each listed field is one account, discounted at a 10 percent rate; Sales is included as an
    // account with no outlay.
    const CliRun r =
        run({"cashflow", database(), "A", "B", "C", "Sales", "--rate", "10", "--json"});
    ASSERT_EQ(r.status, 0) << r.err.toStdString();
    const QJsonArray accounts = r.json()["accounts"].toArray();
    ASSERT_EQ(accounts.size(), 4);
    const QJsonObject a = accounts[0].toObject();
    EXPECT_EQ(a["payback"].toDouble(), 3);
    // Matches discounting each record, the outlay included, by 1.1 to the power of its record
    // number: -1000/1.1 + 600/1.21 + 700/1.331 ≈ 112.697. The IRR 18.88 solves -1000 + 600/(1+r) +
    // 700/(1+r)^2 = 0.
    EXPECT_NEAR(a["pv"].toDouble(), 112.697, 1e-3);
    EXPECT_NEAR(a["irr_percent"].toDouble(), 18.88, 5e-3);
    // B's flows, discounted the same way, total about -909.09 + 413.22 + 450.79 ≈ -45. JSON gives
    // null when there is no payback.
    EXPECT_TRUE(accounts[1].toObject()["payback"].isNull());
    const QJsonObject c = accounts[2].toObject();
    EXPECT_TRUE(c["irr_percent"].isNull());
    // C's plain sum is -1000 + 200 + 300 = -500, so no IRR is given and the message states the
    // shortfall.
    EXPECT_EQ(c["message"].toString(), "The outlay on this investment exceeds the income by: 500");
    const QJsonObject sales = accounts[3].toObject();
    // Sales has no negative flow, so there is no IRR and the message is empty.
    EXPECT_TRUE(sales["irr_percent"].isNull());
    EXPECT_EQ(sales["message"].toString(), "");

    // A call with no --rate, or a rate that is not a number, is misuse.
    EXPECT_EQ(run({"cashflow", database(), "A"}).status, 2);
    EXPECT_EQ(run({"cashflow", database(), "A", "--rate", "x"}).status, 2);
    const CliRun words = run({"cashflow", database(), "A", "Words", "--rate", "10"});
    EXPECT_EQ(words.status, 1);
    EXPECT_EQ(words.err, database() + ": field \"Words\", record 1: \"x\" is not a number\n");
}

TEST_F(ToolCommandsTest, RandomAndPrimes) {
    // Asks for three sets of four numbers between low 1 and high 7, with seed 0.5.
    const CliRun r = run(
        {"random", "--sets", "3", "--numbers", "4", "--low", "1", "--high", "7", "--start", "0.5"});
    ASSERT_EQ(r.status, 0) << r.err.toStdString();
    const QStringList lines = r.out.trimmed().split('\n');
    ASSERT_EQ(lines.size(), 3);
    for (const QString& line : lines) {
        const QStringList numbers = line.split('\t');
        ASSERT_EQ(numbers.size(), 4);
        for (const QString& n : numbers) {
            // Every value lies in 1..6, so the output never contains the high bound 7.
            EXPECT_TRUE(n.toInt() >= 1 && n.toInt() <= 6) << n.toStdString();
        }
    }
    // Giving --sets without the other options is misuse.
    EXPECT_EQ(run({"random", "--sets", "3"}).status, 2);

    const CliRun p = run({"primes", "--sets", "2", "--numbers", "5", "--start", "10"});
    ASSERT_EQ(p.status, 0);
    // Starting from 10, the primes run on across sets: the second line picks up after the 29 that
    // ended the first.
    EXPECT_EQ(p.out, "13\t17\t19\t23\t29\n31\t37\t41\t43\t47\n");
    // Two sets of 150002 primes make 300004, above the 300000 limit, so the call is refused as
    // misuse with that message.
    const CliRun tooMany = run({"primes", "--sets", "2", "--numbers", "150002", "--start", "1"});
    EXPECT_EQ(tooMany.status, 2);
    EXPECT_TRUE(
        tooMany.err.startsWith("tabrix-cli primes: Requested number of primes exceeds 300000"))
        << tooMany.err.toStdString();
}

TEST_F(ToolCommandsTest, PasskeyTableToStandardOutputOrAPrivateFile) {
    // Plain output is one heading row plus 31 day rows. Each row has the day, then twelve month
    // cells.
    const CliRun r = run({"passkey", "--width", "8", "--class", "Numeric"});
    ASSERT_EQ(r.status, 0) << r.err.toStdString();
    const QStringList lines = r.out.trimmed().split('\n');
    ASSERT_EQ(lines.size(), 32);
    EXPECT_TRUE(lines[0].startsWith("Day\tJanuary\tFebruary"));
    const QStringList day31 = lines[31].split('\t');
    ASSERT_EQ(day31.size(), 13);
    EXPECT_EQ(day31[0], "31");
    // Each month cell is exactly --width characters long.
    EXPECT_EQ(day31[12].size(), 8);

    // A file that was readable by others is rewritten for its owner only.
    const QString path = dir.filePath("table.json");
    // Creates the output file empty beforehand and makes it readable by others, so the run must
    // remove that permission.
    QFile old(path);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.close();
    old.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ReadOther);
    const CliRun toFile =
        run({"passkey", "--width", "4", "--class", "Full ANSI", "--json", "--out", path});
    ASSERT_EQ(toFile.status, 0) << toFile.err.toStdString();
    // With --out the table goes only to the file; standard output stays empty.
    EXPECT_EQ(toFile.out, "");
    // Owner, group and others only; Qt's "user" flags mirror the owner's for the file's owner.
    const QFile::Permissions others = QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup |
                                      QFile::ReadOther | QFile::WriteOther | QFile::ExeOther;
    // Masks to the owner read/write bits and every group and other bit. Only owner read and write
    // may remain.
    EXPECT_EQ(QFile::permissions(path) & (others | QFile::ReadOwner | QFile::WriteOwner),
              QFile::ReadOwner | QFile::WriteOwner);
    QFile written(path);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    const QJsonObject json = QJsonDocument::fromJson(written.readAll()).object();
    EXPECT_EQ(json["days"].toArray().size(), 31);
    // The JSON holds 31 day entries; each month cell in them is 4 characters long, matching
    // --width.
    EXPECT_EQ(json["days"].toArray()[0].toArray()[0].toString().size(), 4);
    EXPECT_NEAR(json["bits"].toDouble(), std::log2(255.0) + 24, 1e-9);

    // Width 0 is refused for ALPHA but accepted for Numeric. Width 40000 and the unknown class
    // Latin are refused.
    EXPECT_EQ(run({"passkey", "--width", "0", "--class", "ALPHA"}).status, 2);
    EXPECT_EQ(run({"passkey", "--width", "0", "--class", "Numeric"}).status, 0);
    EXPECT_EQ(run({"passkey", "--width", "40000", "--class", "ALPHA"}).status, 2);
    EXPECT_EQ(run({"passkey", "--width", "8", "--class", "Latin"}).status, 2);
}

}  // namespace
}  // namespace vorn
