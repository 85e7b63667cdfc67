/*
 * Runs stats, corr, ttest and anova on small delimited and native files and checks their JSON
 * figures to full double precision, the plain-text layout and the errors. A value that is not a
 * number, or a missing file, exits 1 naming file, field and record; usage errors exit 2. csv()
 * writes the bytes unchanged, json() runs a command that must succeed and parses its object, and
 * summary() defers to testing::statsSummary.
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
#include "workspace/flex_grid.h"
#include "workspace/sequential_files.h"

namespace vorn {
namespace {

using testing::CliRun;

CliRun run(const QStringList& arguments) {
    return testing::runCli(arguments);
}

class StatsCommandsTest : public ::testing::Test {
protected:
    // Delimited text in the importer's read form: each value ends with a comma.
    QString csv(const QString& name, const QByteArray& text) {
        const QString path = dir_.filePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
        return path;
    }
    // A failed parse yields an empty object, so key checks then fail instead of crashing.
    QJsonObject json(const QStringList& arguments) {
        const CliRun r = run(arguments);
        EXPECT_EQ(r.status, 0) << r.err.toStdString();
        return QJsonDocument::fromJson(r.out.toUtf8()).object();
    }
    static QJsonObject summary(const QStringList& arguments) {
        return testing::statsSummary(arguments);
    }

    QTemporaryDir dir_;
};

TEST_F(StatsCommandsTest, StatsGivesEveryFigureAtFullPrecision) {
    const QString path =
        csv("data.txt", "Id,Q3 Sales,Zero,\r\n1,2,0,\r\n2,4,1,\r\n3,4,2,\r\n4,5,3,\r\n");
    // Q3 Sales holds 2, 4, 4, 5: mean 15/4 = 3.75, median (4+4)/2 = 4, squared deviations sum to
    // 4.75 over n-1 = 3, and reciprocals sum to 1.2, giving a harmonic mean of 4/1.2.
    const QJsonObject o = summary({"stats", "--json", path, "Q3 Sales"});
    EXPECT_EQ(o["field"].toString(), "Q3 Sales");
    EXPECT_EQ(o["n"].toInt(), 4);
    EXPECT_EQ(o["mean"].toDouble(), 3.75);
    EXPECT_EQ(o["median"].toDouble(), 4);
    EXPECT_EQ(o["variance"].toDouble(), 4.75 / 3);
    EXPECT_EQ(o["harmean"].toDouble(), 4 / 1.2);
    EXPECT_NEAR(o["probable_error"].toDouble(), 0.67449 * std::sqrt(4.75 / 3), 1e-15);
    // Fourth powers of the deviations 1.75, 0.25, 0.25 and 1.25 sum to 11.828125; over n = 4 that
    // is m4 = 2.95703125, divided by the squared variance, minus 3.
    EXPECT_EQ(o["kurt_std"].toDouble(), 2.95703125 / (4.75 / 3 * 4.75 / 3) - 3);
    for (const char* key :
         {"field", "n", "mean", "geomean", "harmean", "median", "variance", "sd", "probable_error",
          "min", "max", "range", "pearson_skew", "m3", "m4", "skew_std", "kurt_std"}) {
        EXPECT_TRUE(o.contains(key)) << key;
    }
    // Exactly 17 keys, so no figure is added or dropped unnoticed.
    EXPECT_EQ(o.size(), 17);

    // A zero: no geometric or harmonic mean; field by number; two fields give two summaries.
    const QJsonArray array =
        json({"stats", "--json", path, "2", "Q3 Sales"})["summaries"].toArray();
    ASSERT_EQ(array.size(), 2);
    EXPECT_EQ(array[0]["field"].toString(), "Zero");
    EXPECT_TRUE(array[0]["geomean"].isNull());
    EXPECT_TRUE(array[0]["harmean"].isNull());
    EXPECT_EQ(array[1]["field"].toString(), "Q3 Sales");
}

TEST_F(StatsCommandsTest, PlainOutputShowsTheFiguresAsTheWindowDoes) {
    // Three equal values make the variance zero, which prints as .000 with no leading zero.
    const QString path = csv("data.txt", "Id,A,\r\n1,7,\r\n2,7,\r\n3,7,\r\n");
    const CliRun r = run({"stats", path, "A"});
    ASSERT_EQ(r.status, 0);
    const QStringList lines = r.out.split('\n');
    // Lines are indexed from the output's first line, so each figure's row is fixed.
    EXPECT_EQ(lines[1], "  Number of Data Points   3");
    EXPECT_EQ(lines[2], "  Arithmetic Mean         7.000");
    EXPECT_EQ(lines[6], "  Variance                .000");
    // A constant field: the last five measures are not computed.
    EXPECT_EQ(lines[16], "  KU-Standarized          -");
}

TEST_F(StatsCommandsTest, CorrTtestAndAnovaKeys) {
    const QString path =
        csv("data.txt", "Id,A,B,C,\r\n1,1,2,7,\r\n2,2,4,8,\r\n3,3,7,9,\r\n4,4,7,8,\r\n5,5,9,,\r\n");
    const QJsonObject corr = json({"corr", "--json", path, "A", "B"});
    // A and B pair on 5 records, so df is 5 - 2 = 3.
    EXPECT_EQ(corr["df"].toInt(), 3);
    EXPECT_EQ(corr["r"][0][0].toDouble(), 1);
    EXPECT_EQ(corr["p"][1][1].toDouble(), 0);
    EXPECT_EQ(corr["r"][0][1].toDouble(), corr["r"][1][0].toDouble());
    EXPECT_GT(corr["critical99"].toDouble(), corr["critical95"].toDouble());

    const QJsonObject t = json({"ttest", "--json", path, "A", "C"});
    // C's empty last cell is left out, so its count is 4 and the pair's df is 5 + 4 - 2 = 7.
    EXPECT_EQ(t["n"].toArray(), (QJsonArray{5, 4}));
    const QJsonObject pair = t["pairs"][0].toObject();
    // a and b number the fields from 1 in the order given.
    EXPECT_EQ(pair["a"].toInt(), 1);
    EXPECT_EQ(pair["b"].toInt(), 2);
    EXPECT_EQ(pair["df"].toDouble(), 7);

    const QJsonObject a = json({"anova", "--json", path, "A", "B", "C"});
    for (const char* key :
         {"fields", "n", "mean", "ss_between", "ss_within", "df_between", "df_within", "ms_between",
          "ms_within", "f", "p", "q05", "q01", "pairs"}) {
        EXPECT_TRUE(a.contains(key)) << key;
    }
    // 14 values in 3 groups give three pairs of groups and df_within 14 - 3 = 11.
    EXPECT_EQ(a["pairs"].toArray().size(), 3);
    EXPECT_EQ(a["df_within"].toInt(), 11);
    // Two groups are enough for the command line.
    EXPECT_EQ(json({"anova", "--json", path, "A", "B"})["df_between"].toInt(), 1);
}

TEST_F(StatsCommandsTest, ReadsTheNativeFileToo) {
    // Row 0 holds headings and column 0 record ids; Cost gets 1.5, 3 and 4.5, whose mean is 3.
    FlexGrid grid(4, 3);
    grid.setTextAt(0, 1, "Cost");
    grid.setTextAt(0, 2, "Price");
    for (int r = 1; r <= 3; ++r) {
        grid.setTextAt(r, 0, QString::number(r));
        grid.setTextAt(r, 1, QString::number(r * 1.5));
        grid.setTextAt(r, 2, QString::number(10 - r));
    }
    SequentialFiles files;
    const QString path = dir_.filePath("matrix.kpx");
    writeNativeMatrix(files, grid, path);
    const QJsonObject o = summary({"stats", "--json", path, "Cost"});
    EXPECT_EQ(o["n"].toInt(), 3);
    EXPECT_EQ(o["mean"].toDouble(), 3);
}

TEST_F(StatsCommandsTest, BadDataNamesFileFieldAndRecord) {
    QByteArray text = "Id,Q3 Sales,\r\n";
    for (int r = 1; r <= 20; ++r) {
        // Record 17 gets 12,5x and every other record gets 1.
        text += QByteArray::number(r) + "," + (r == 17 ? QByteArray("12,5x") : "1") + ",\r\n";
    }
    const QString path = csv("data.txt", text);
    // "12,5x" is two values in delimited text; write it to a native file instead.
    FlexGrid grid(21, 2);
    grid.setTextAt(0, 1, "Q3 Sales");
    for (int r = 1; r <= 20; ++r) {
        grid.setTextAt(r, 1, r == 17 ? QStringLiteral("12,5x") : QStringLiteral("1"));
    }
    SequentialFiles files;
    const QString native = dir_.filePath("data.kpx");
    writeNativeMatrix(files, grid, native);
    const CliRun r = run({"stats", native, "Q3 Sales"});
    EXPECT_EQ(r.status, 1);
    // The whole message is fixed: path, field, record 17 and the cell as written.
    EXPECT_EQ(r.err, native + ": field \"Q3 Sales\", record 17: \"12,5x\" is not a number\n");
    EXPECT_TRUE(r.out.isEmpty());

    const CliRun constant = run({"corr", path, "1", "1"});
    EXPECT_EQ(constant.status, 2);  // the same field twice
    const CliRun missing = run({"stats", dir_.filePath("none.txt"), "A"});
    EXPECT_EQ(missing.status, 1);
    // A missing file is bad input, status 1, with the path leading the message.
    EXPECT_EQ(missing.err, dir_.filePath("none.txt") + ": does not exist\n");
}

TEST_F(StatsCommandsTest, UsageAndHelp) {
    const QString path = csv("data.txt", "Id,A,B,\r\n1,1,2,\r\n2,2,3,\r\n");
    // Each is a usage error, exit 2: no file, corr with one field, a misspelled --json, and a
    // field name the file lacks.
    for (const QStringList& misuse :
         {QStringList{"stats"}, QStringList{"corr", path, "A"},
          QStringList{"stats", "--jsn", path, "A"}, QStringList{"stats", path, "Nope"}}) {
        const CliRun r = run(misuse);
        EXPECT_EQ(r.status, 2) << misuse.join(' ').toStdString();
        EXPECT_FALSE(r.err.isEmpty());
    }
    const CliRun help = run({"anova", "--help"});
    EXPECT_EQ(help.status, 0);
    // A command's help starts with its usage line, and ttest and anova take one file and two or
    // more fields.
    EXPECT_TRUE(help.out.startsWith("usage: tabrix-cli anova [OPTIONS] FILE FIELD FIELD..."));
    const CliRun program = run({"--help"});
    EXPECT_EQ(program.status, 0);
    EXPECT_TRUE(program.out.contains("tabrix-cli ttest [OPTIONS] FILE FIELD FIELD..."));
    EXPECT_TRUE(program.out.contains("tabrix-cli tables"));
}

}  // namespace
}  // namespace vorn
