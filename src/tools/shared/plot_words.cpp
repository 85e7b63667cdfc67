/*
 * Builds the spoken descriptions of the statistics plots from their plot data. spokenNumber
 * formats every number, the private helpers describe one box plot's quartiles, whiskers and
 * outlier count, and each public function assembles one sentence per plot kind, closed by a full
 * stop.
 */
#include "tools/shared/plot_words.h"

#include <cmath>

namespace vorn::plots {

namespace {

QString outliersText(const BoxStats& box) {
    // The wording follows the count: 0 gives "no outliers", 1 gives "1 outlier", and 3 gives "3
    // outliers".
    if (box.outlierCount == 0) {
        return QStringLiteral("no outliers");
    }
    return box.outlierCount == 1 ? QStringLiteral("1 outlier")
                                 : QStringLiteral("%1 outliers").arg(box.outlierCount);
}

QString boxText(const BoxStats& box) {
    return QStringLiteral("quartiles %1 and %2, whiskers from %3 to %4, %5")
        .arg(spokenNumber(box.q1), spokenNumber(box.q3), spokenNumber(box.lowWhisker),
             spokenNumber(box.highWhisker), outliersText(box));
}

}  // namespace

QString spokenNumber(double value) {
    // Finite values from 10^4 up to below 10^15 in size are rounded and written out whole, so
    // 123456.7 reads "123457". Everything else, including NaN, infinities and numbers of 10^15 and
    // more, gets four significant digits, so 169.46 reads "169.5".
    if (std::isfinite(value) && std::fabs(value) >= 1e4 && std::fabs(value) < 1e15) {
        return QString::number(std::round(value), 'f', 0);
    }
    return QString::number(value, 'g', 4);
}

QString histogramDescription(const QString& field, double mean, const Histogram& bins,
                             const BoxStats& box) {
    const std::size_t count = bins.counts.size();
    return QStringLiteral(
               "Histogram of %1: %2 values from %3 to %4 in %5, mean %6, median %7. Box plot: %8 "
               "(quartiles of R's type 7).")
        .arg(field, QString::number(box.n), spokenNumber(box.min), spokenNumber(box.max),
             count == 1 ? QStringLiteral("1 bin") : QStringLiteral("%1 bins").arg(count),
             spokenNumber(mean), spokenNumber(box.median), boxText(box));
}

QString scatterDescription(const QString& xField, const QString& yField, const QString& r,
                           const Scatter& data) {
    QString text = QStringLiteral("Scatter plot of %1 against %2: %3 pairs, r = %4")
                       .arg(yField, xField, QString::number(data.n), r);
    // points can hold fewer entries than n. In that case the sentence also says how many dots the
    // chart actually draws.
    if (data.points.size() < data.n) {
        text += QStringLiteral(" (%1 points drawn)").arg(data.points.size());
    }
    if (data.line) {
        // The slope's sign is written as its own word and its size as a positive number, so a
        // negative slope reads "y = 12.3 - 0.5 x" rather than "+ -0.5".
        text += QStringLiteral(", least-squares line y = %1 %2 %3 x")
                    .arg(spokenNumber(data.line->intercept),
                         data.line->slope < 0 ? QStringLiteral("-") : QStringLiteral("+"),
                         spokenNumber(std::fabs(data.line->slope)));
    }
    return text + QLatin1Char('.');
}

QString meansDescription(const QStringList& fields, const std::vector<MeanInterval>& means) {
    QStringList parts;
    // The loop stops at the shorter of the two lists. Means without a name, or names without a
    // mean, are left out of the sentence.
    for (std::size_t i = 0; i < means.size() && i < static_cast<std::size_t>(fields.size()); ++i) {
        parts << QStringLiteral("%1 %2 (%3 to %4)")
                     .arg(fields[static_cast<qsizetype>(i)], spokenNumber(means[i].mean),
                          spokenNumber(means[i].low), spokenNumber(means[i].high));
    }
    return QStringLiteral("Means with 95% confidence intervals: %1.")
        .arg(parts.join(QStringLiteral("; ")));
}

QString groupsDescription(const QStringList& fields, const std::vector<BoxStats>& boxes) {
    QStringList parts;
    // As in meansDescription, the pairing stops at the shorter of the boxes and the names.
    for (std::size_t i = 0; i < boxes.size() && i < static_cast<std::size_t>(fields.size()); ++i) {
        parts << QStringLiteral("%1 median %2, %3")
                     .arg(fields[static_cast<qsizetype>(i)], spokenNumber(boxes[i].median),
                          boxText(boxes[i]));
    }
    // The group count comes from boxes.size(), even when fewer names were given and fewer groups
    // are described.
    return QStringLiteral("Box plots of %1 groups (quartiles of R's type 7): %2.")
        .arg(QString::number(boxes.size()), parts.join(QStringLiteral("; ")));
}

}  // namespace vorn::plots
