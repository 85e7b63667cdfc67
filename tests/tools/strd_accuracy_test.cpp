// Accuracy on the NIST Statistical Reference Datasets (StRD): the certified values are read from
// the data files themselves (tests/tools/data/strd, copies of the NIST files), never copied into
// the test. LRE, the log relative error, counts the correct significant digits:
// LRE = -log10(|computed - certified| / |certified|), capped at 15 (a double's limit).
#include <gtest/gtest.h>

#include <QFile>
#include <QMap>
#include <QRegularExpression>
#include <QStringList>
#include <cmath>
#include <cstdio>

#include "tools/anova/one_way_anova.h"
#include "tools/correlation/correlation_matrix.h"
#include "tools/summary/summary_statistics.h"
#include "workspace/number_text.h"

namespace vorn::stats {
namespace {

QString strdPath(const QString& name) {
    return QStringLiteral(VORN_SOURCE_DIR "/tests/tools/data/strd/") + name +
           QStringLiteral(".dat");
}

// A StRD file: its lines without line ends, and the data rows after the line starting "Data:"
// (lines that are not all numbers, like the dashes under the column name, are skipped).
struct StrdFile {
    QStringList lines;
    std::vector<QStringList> rows;
};

StrdFile readStrd(const QString& name) {
    QFile file(strdPath(name));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << file.fileName().toStdString();
    StrdFile result;
    const QString text = QString::fromLatin1(file.readAll());
    result.lines = text.split(QLatin1Char('\n'));
    for (QString& line : result.lines) {
        if (line.endsWith(QLatin1Char('\r'))) {
            line.chop(1);
        }
    }
    int dataLine = -1;
    for (int i = 0; i < result.lines.size(); ++i) {
        if (result.lines[i].trimmed().startsWith(QStringLiteral("Data:"))) {
            dataLine = i;  // the last such line: the header's "Data" mentions come earlier
        }
    }
    EXPECT_GE(dataLine, 0);
    for (int i = dataLine + 1; i < result.lines.size(); ++i) {
        const QStringList items = result.lines[i].split(QLatin1Char(' '), Qt::SkipEmptyParts);
        if (items.isEmpty()) {
            continue;
        }
        bool numbers = true;
        for (const QString& item : items) {
            numbers = numbers && readNumber(item).has_value();
        }
        if (numbers) {
            result.rows.push_back(items);
        }
    }
    return result;
}

// The number after `label` on the first line that contains it (e.g. "ybar:" or "R-Squared").
double certifiedAfter(const StrdFile& file, const QString& label) {
    for (const QString& line : file.lines) {
        const qsizetype at = line.indexOf(label);
        if (at >= 0) {
            const QStringList items =
                line.mid(at + label.size()).split(QLatin1Char(' '), Qt::SkipEmptyParts);
            if (!items.isEmpty()) {
                if (const auto value = readNumber(items.front())) {
                    return *value;
                }
            }
        }
    }
    ADD_FAILURE() << "no certified value after " << label.toStdString();
    return std::nan("");
}

double lre(double computed, double certified) {
    if (computed == certified) {
        return 15;
    }
    const double error = certified == 0 ? std::fabs(computed)
                                        : std::fabs(computed - certified) / std::fabs(certified);
    return std::min(15.0, -std::log10(error));
}

void report(const char* set, const char* measure, double computed, double certified) {
    std::printf("  %-9s %-6s computed %-24.17g certified %-24.17g LRE %.1f\n", set, measure,
                computed, certified, lre(computed, certified));
}

TEST(StrdAccuracy, UnivariateMeanAndStandardDeviation) {
    for (const char* set : {"Lew", "Lottery", "Mavro", "Michelso", "NumAcc1", "NumAcc2", "NumAcc3",
                            "NumAcc4", "PiDigits"}) {
        SCOPED_TRACE(set);
        const StrdFile file = readStrd(QString::fromLatin1(set));
        SummaryRequest request;
        request.field = QString::fromLatin1(set);
        for (const QStringList& row : file.rows) {
            ASSERT_EQ(row.size(), 1);
            request.cells << row.front();
        }
        const double certifiedN = certifiedAfter(file, QStringLiteral("Number of Observations:"));
        ASSERT_EQ(request.cells.size(), static_cast<qsizetype>(certifiedN));
        const SummaryOutcome outcome = summarize(request, false);
        ASSERT_FALSE(outcome.problem);
        const double mean = certifiedAfter(file, QStringLiteral("ybar:"));
        const double sd = certifiedAfter(file, QStringLiteral(" s:"));
        report(set, "mean", *outcome.result.mean, mean);
        report(set, "sd", *outcome.result.sd, sd);
        EXPECT_GE(lre(*outcome.result.mean, mean), 14);
        EXPECT_GE(lre(*outcome.result.sd, sd), 14);
    }
}

TEST(StrdAccuracy, AnovaFStatistic) {
    for (const char* set : {"SiRstv", "SmLs01", "SmLs02", "SmLs03", "AtmWtAg", "SmLs04", "SmLs05",
                            "SmLs06", "SmLs07", "SmLs08", "SmLs09"}) {
        SCOPED_TRACE(set);
        const StrdFile file = readStrd(QString::fromLatin1(set));
        // Treatment number and response: one group per treatment, in the order first seen.
        QMap<QString, int> groupOf;
        AnovaRequest request;
        request.pairProbabilities = false;
        for (const QStringList& row : file.rows) {
            ASSERT_EQ(row.size(), 2);
            if (!groupOf.contains(row[0])) {
                groupOf.insert(row[0], static_cast<int>(request.columns.size()));
                request.columns.emplace_back();
                request.fields << row[0];
            }
            request.columns[static_cast<std::size_t>(groupOf[row[0]])] << row[1];
        }
        // "Between Treatment  df  SS  MS  F": the F statistic is the line's last number.
        double certifiedF = std::nan("");
        for (const QString& line : file.lines) {
            if (line.trimmed().startsWith(QStringLiteral("Between"))) {
                certifiedF = *readNumber(line.split(QLatin1Char(' '), Qt::SkipEmptyParts).last());
                break;
            }
        }
        const AnovaOutcome outcome = oneWayAnova(request);
        ASSERT_FALSE(outcome.problem);
        report(set, "F", outcome.result.f, certifiedF);
        EXPECT_GE(lre(outcome.result.f, certifiedF), 12);
    }
}

TEST(StrdAccuracy, NorrisCorrelation) {
    const StrdFile file = readStrd(QStringLiteral("Norris"));
    CorrelationRequest request;
    request.fields = {QStringLiteral("y"), QStringLiteral("x")};
    request.columns.resize(2);
    for (const QStringList& row : file.rows) {
        ASSERT_EQ(row.size(), 2);
        request.columns[0] << row[0];
        request.columns[1] << row[1];
    }
    ASSERT_EQ(request.columns[0].size(), 36);
    // r = +sqrt(R-squared): the certified slope B1 is positive.
    const double slope = certifiedAfter(file, QStringLiteral("B1"));
    ASSERT_GT(slope, 0);
    const double certifiedR = std::sqrt(certifiedAfter(file, QStringLiteral("R-Squared")));
    const CorrelationOutcome outcome = correlate(request);
    ASSERT_FALSE(outcome.problem);
    report("Norris", "r", outcome.result.r[0][1], certifiedR);
    EXPECT_GE(lre(outcome.result.r[0][1], certifiedR), 13);
    EXPECT_EQ(outcome.result.r[0][1], outcome.result.r[1][0]);
}

}  // namespace
}  // namespace vorn::stats
