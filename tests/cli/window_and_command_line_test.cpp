/*
 * Checks that the command-line stats, ttest and anova commands print the same display strings as
 * the window's summary, t-test and ANOVA sheets. SetUp fills the fixture's FlexGrid and writes a
 * CSV file from the same texts. The sheet computations then read the grid while the CLI reads the
 * file. The rows and column helpers split plain CLI output into cells, and the tests compare those
 * cells with the sheets' lists and captions.
 */
#include <gtest/gtest.h>

#include <QRegularExpression>
#include <QTemporaryDir>

#include "support/cli_run.h"
#include "support/session_fixture.h"
#include "tools/anova/anova_sheet.h"
#include "tools/summary/summary_sheet.h"
#include "tools/ttest/ttest_sheet.h"
#include "workspace/flex_grid.h"

namespace vorn {
namespace {

using testing::CliRun;

// The window and the command line show a field's figures in the same display formats: what a
// person reads in one is what a script reads in the other.
class WindowAndCommandLineTest : public ::testing::Test, protected testing::SessionParts {
protected:
    // Builds the shared session parts with installed contents; the sheet computations run against
    // session_ from that base.
    WindowAndCommandLineTest() : SessionParts(testing::TempDrive::Contents::Installed) {}

    // The same fields in the console's grid and in a CSV file. Values far apart in size, below 1
    // and negative, so every mask's leading zero and digit count shows.
    void SetUp() override {
        const QStringList ids{"Cost", "Price", "Yield"};
        // Stored field by field: columns[c - 1][r - 1] is record r of field c.
        const std::vector<QStringList> columns{{"0.25", "-3.5", "1234567.125", "0.0625", "12"},
                                               {"1.5", "2.25", "3", "40", "-0.75"},
                                               {"7", "7.5", "8", "9.125", "10"}};
        // Six rows by four columns: a heading row and five records, then an id column and three
        // fields.
        matrix_.resize(6, 4);
        QByteArray csv = "id,Cost,Price,Yield\n";
        for (int r = 1; r <= 5; ++r) {
            matrix_.setTextAt(r, 0, QString::number(r));
            csv += QByteArray::number(r);
            for (int c = 1; c <= 3; ++c) {
                const QString& text = columns[static_cast<std::size_t>(c - 1)][r - 1];
                matrix_.setTextAt(0, c, ids[c - 1]);
                matrix_.setTextAt(r, c, text);
                // Each CSV line is the record id followed by the same texts placed in the grid, in
                // the same order, so both sources hold identical strings.
                csv += ',' + text.toUtf8();
            }
            csv += '\n';
        }
        file_ = dir_.filePath("fields.csv");
        testing::writeBytes(file_, csv);
    }

    // The cells of the plain output's table rows: the row's first word, then its columns.
    static std::vector<QStringList> rows(const QString& out) {
        std::vector<QStringList> rows;
        for (const QString& line : out.split('\n')) {
            // Splitting on two or more spaces keeps a label with single spaces, such as "Between
            // Groups", in one cell. A blank line becomes one empty cell.
            rows.push_back(line.trimmed().split(QRegularExpression("\\s{2,}")));
        }
        return rows;
    }
    static QStringList column(const CliRun& run, const QStringList& fields, int index) {
        QStringList cells;
        for (const QStringList& row : rows(run.out)) {
            // Only rows that start with a field name count. Index 2 is the third cell, the second
            // column after the name.
            if (row.size() > index && fields.contains(row.first())) {
                cells << row[index];
            }
        }
        return cells;
    }

    QTemporaryDir dir_;
    QString file_;
    FlexGrid matrix_;
};

TEST_F(WindowAndCommandLineTest, SummaryFiguresAreTheSheetsCaptions) {
    for (int field = 0; field < 3; ++field) {
        SummarySheet sheet;
        ASSERT_TRUE(summaryFieldClick(session_, matrix_, field, sheet).isDone());
        // The field name is read from the grid's heading row. It is field + 1 because column 0
        // holds the ids.
        const CliRun r = testing::runCli({"stats", file_, matrix_.textAt(0, field + 1)});
        ASSERT_EQ(r.status, 0) << r.err.toStdString();
        const QStringList lines = r.out.split('\n');
        const auto labels = allLabels<SummaryLabel>();
        ASSERT_GE(lines.size(), static_cast<qsizetype>(labels.size()) + 1);
        for (std::size_t i = 0; i < labels.size(); ++i) {
            const QString shown = sheet.values[labels[i]];
            const QString& line = lines[static_cast<qsizetype>(i) + 1];
            // The command line marks a measure it cannot give with "-" where the sheet is empty.
            EXPECT_TRUE(line.endsWith("  " + (shown.isEmpty() ? QString("-") : shown)))
                << designName(labels[i]) << ": " << line.toStdString() << " vs "
                << shown.toStdString();
        }
    }
}

TEST_F(WindowAndCommandLineTest, TTestAndAnovaMeansAreTheSheetsLists) {
    const QStringList fields{"Cost", "Price", "Yield"};
    TTestSheet tSheet;
    // All three fields are selected, matching the three names passed to the CLI.
    ASSERT_TRUE(tTestCompute(session_, matrix_, {true, true, true}, tSheet).isDone());
    const CliRun t = testing::runCli(QStringList{"ttest", file_} + fields);
    ASSERT_EQ(t.status, 0) << t.err.toStdString();
    EXPECT_EQ(column(t, fields, 2), tSheet.lstMean);
    EXPECT_EQ(column(t, fields, 3), tSheet.lstStdDev);

    AnovaSheet aSheet;
    ASSERT_TRUE(anovaCompute(session_, matrix_, {true, true, true}, aSheet).isDone());
    const CliRun a = testing::runCli(QStringList{"anova", file_} + fields);
    ASSERT_EQ(a.status, 0) << a.err.toStdString();
    EXPECT_EQ(column(a, fields, 2), aSheet.lstMean);
    const std::vector<QStringList> anovaRows = rows(a.out);
    // Returns the first row whose first cell matches. It returns an empty list when none matches,
    // so the mid(1) comparison below then fails rather than crashing.
    const auto row = [&anovaRows](const QString& first) {
        for (const QStringList& r : anovaRows) {
            if (r.first() == first) {
                return r;
            }
        }
        return QStringList{};
    };
    using enum AnovaCaption;
    // After the row label come SS, df, MS, F and alpha for Between Groups; Within Groups has only
    // SS, df and MS.
    EXPECT_EQ(
        row("Between Groups").mid(1),
        (QStringList{aSheet.captions[lblSS1], aSheet.captions[lbldf1], aSheet.captions[lblMS1],
                     aSheet.captions[lblF], aSheet.captions[lblAlpha1]}));
    EXPECT_EQ(
        row("Within Groups").mid(1),
        (QStringList{aSheet.captions[lblSS2], aSheet.captions[lbldf2], aSheet.captions[lblMS2]}));
}

}  // namespace
}  // namespace vorn
