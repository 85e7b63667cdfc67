/*
 * Draws the four statistics plots into a QChartView. Each drawing starts from freshChart, so
 * nothing of an earlier drawing survives. Small helpers choose a round axis step, pad a range,
 * build styled line and dot series, and attach a series to both axes with its legend marker
 * optionally hidden. Each draw function first sets up and adds its axes, then attaches its series
 * to them. It ends by setting the view's accessible description from plot_words, so the spoken
 * text names the same numbers as the picture.
 */
#include "tools/shared/ui/statistics_charts.h"

#include <QAreaSeries>
#include <QBarCategoryAxis>
#include <QBoxPlotSeries>
#include <QBoxSet>
#include <QCategoryAxis>
#include <QChart>
#include <QChartView>
#include <QGraphicsLayout>
#include <QLegendMarker>
#include <QLineSeries>
#include <QScatterSeries>
#include <QValueAxis>
#include <algorithm>
#include <cmath>

#include "tools/shared/plot_words.h"
#include "tools/shared/ui/fresh_chart.h"

namespace vorn {

namespace {

const QColor kBars(0x4A, 0x7F, 0xC1);
const QColor kInk(0x1F, 0x3A, 0x5F);
const QColor kMean(0xC0, 0x39, 0x2B);
const QColor kMedian(0x1E, 0x8C, 0x4E);

// A round step (1, 2 or 5 times a power of ten) near `span` / `parts`.
double niceStep(double span, int parts) {
    // raw must be positive, because log10 of zero or of a negative number is not finite. Examples:
    // span 37 over 4 parts gives raw 9.25 and power 1; 1, 2 and 5 are all too small, so the step
    // is 10. Span 12 over 4 gives raw 3, so the step is 5.
    const double raw = span / parts;
    const double power = std::pow(10.0, std::floor(std::log10(raw)));
    for (const double factor : {1.0, 2.0, 5.0}) {
        if (raw <= factor * power) {
            return factor * power;
        }
    }
    return 10 * power;
}

// The range [low, high] with a margin on both sides; a single value gets room around it.
std::pair<double, double> padded(double low, double high, double share = 0.06) {
    const double span = high - low;
    // For a zero span the margin is the larger of 1 and a tenth of |low|. So 50..50 becomes
    // 45..55, and 3..3 becomes 2..4.
    const double margin = span > 0 ? span * share : std::max(1.0, std::fabs(low) * 0.1);
    return {low - margin, high + margin};
}

QLineSeries* line(const QString& name, const QColor& colour, double width,
                  Qt::PenStyle style = Qt::SolidLine) {
    auto* series = new QLineSeries;
    series->setName(name);
    series->setPen(QPen(colour, width, style));
    return series;
}

QScatterSeries* dots(const QString& name, const QColor& colour, double size) {
    auto* series = new QScatterSeries;
    series->setName(name);
    series->setMarkerShape(QScatterSeries::MarkerShapeCircle);
    series->setMarkerSize(size);
    series->setColor(colour);
    series->setBorderColor(colour.darker(130));
    return series;
}

void attach(QChart* chart, QAbstractSeries* series, QAbstractAxis* x, QAbstractAxis* y,
            bool inLegend = true) {
    chart->addSeries(series);
    series->attachAxis(x);
    series->attachAxis(y);
    if (!inLegend) {
        // Helper series such as the box outline and whiskers stay off the legend by hiding their
        // markers after they are added.
        for (QLegendMarker* marker : chart->legend()->markers(series)) {
            marker->setVisible(false);
        }
    }
}

QValueAxis* valueAxis(double low, double high, const QString& title) {
    auto* axis = new QValueAxis;
    axis->setRange(low, high);
    // "%.6g" keeps axis labels to at most six significant digits, in whatever notation is
    // shortest.
    axis->setLabelFormat(QStringLiteral("%.6g"));
    axis->setTitleText(title);
    return axis;
}

// Category labels must differ; a name that repeats gets invisible marks to tell it apart.
QStringList distinctLabels(const QStringList& names) {
    QStringList labels;
    for (QString name : names) {
        while (labels.contains(name)) {
            // Qt's category axes need unique labels. Repeats of "A" become "A", "A" plus one
            // zero-width space, "A" plus two, and so on, which all look the same on screen.
            name += QChar(0x200B);
        }
        labels << name;
    }
    return labels;
}

void describe(QChartView* view, const QString& text) {
    view->setAccessibleDescription(text);
}

// A new chart for the view, drawn close to its edges: the windows give their plots only the room
// their tables leave.
QChart* freshChart(QChartView* view, const QString& title) {
    QChart* chart = showFreshChart(view);
    chart->setTitle(title);
    chart->setBackgroundRoundness(0);
    // The margins are kept small so the plot area gets most of the room.
    chart->setMargins(QMargins(4, 2, 8, 2));
    chart->layout()->setContentsMargins(2, 2, 2, 2);
    return chart;
}

// Field names under the boxes or intervals: smaller, and aslant where many share the width.
void setCategoryLabels(QAbstractAxis* axis, int count) {
    QFont font = axis->labelsFont();
    font.setPointSizeF(8);
    axis->setLabelsFont(font);
    // With more than six categories the labels are tilted so that long names do not overlap.
    if (count > 6) {
        axis->setLabelsAngle(-40);
    }
}

}  // namespace

void drawNoPlot(QChartView* view, const QString& title) {
    // The legend is hidden and the description is "No plot: " plus the title.
    QChart* chart = freshChart(view, title);
    chart->legend()->hide();
    describe(view, QStringLiteral("No plot: %1").arg(title));
}

void drawHistogramAndBox(QChartView* view, const QString& field, double mean,
                         const plots::Histogram& bins, const plots::BoxStats& box) {
    QChart* chart = freshChart(view, QStringLiteral("%1: histogram and box plot").arg(field));
    // bins.counts must not be empty, or this dereferences the end iterator.
    const std::size_t most = *std::max_element(bins.counts.begin(), bins.counts.end());
    // A tallest bin of 37 gives step 10 and top 40. An empty histogram is treated as a count of 1,
    // giving step 1 and top 1.
    const double step = niceStep(std::max<double>(most, 1), 4);
    const double top = std::ceil(std::max<double>(most, 1) / step) * step;
    // The box lies below the bars, in a band of the count axis that has no labels.
    const double boxLow = -0.30 * top;
    const double boxHigh = -0.10 * top;
    const double middle = (boxLow + boxHigh) / 2;

    auto* x = valueAxis(bins.low, bins.high(), field);
    x->applyNiceNumbers();
    auto* y = new QCategoryAxis;
    y->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    y->setRange(-0.36 * top, top * 1.04);
    y->setTitleText(QStringLiteral("Count"));
    // The half-step slack keeps rounding errors from dropping the top label. With step 10 and top
    // 40 the labels are 0, 10, 20, 30 and 40.
    for (double v = 0; v <= top + step / 2; v += step) {
        y->append(QString::number(v, 'g', 10), v);
    }
    chart->addAxis(x, Qt::AlignBottom);
    chart->addAxis(y, Qt::AlignLeft);

    auto* upper = new QLineSeries;
    auto* lower = new QLineSeries;
    QList<QPointF> outline;
    // Each bin adds four points: up its left edge, across its top and down its right edge.
    // Neighbouring bins meet at a shared x, so the area over the flat baseline forms a stepped
    // outline.
    for (std::size_t i = 0; i < bins.counts.size(); ++i) {
        const double count = static_cast<double>(bins.counts[i]);
        outline << QPointF(bins.edge(i), 0) << QPointF(bins.edge(i), count)
                << QPointF(bins.edge(i + 1), count) << QPointF(bins.edge(i + 1), 0);
    }
    upper->replace(outline);
    lower->append(bins.low, 0);
    lower->append(bins.high(), 0);
    auto* counts = new QAreaSeries(upper, lower);
    // An area series does not own the lines it spans.
    upper->setParent(counts);
    lower->setParent(counts);
    counts->setName(QStringLiteral("Counts"));
    counts->setColor(kBars.lighter(135));
    counts->setBorderColor(kInk);
    attach(chart, counts, x, y);

    auto* meanLine =
        line(QStringLiteral("Mean %1").arg(plots::spokenNumber(mean)), kMean, 2, Qt::DashLine);
    meanLine->append(mean, 0);
    meanLine->append(mean, top);
    attach(chart, meanLine, x, y);
    auto* medianLine =
        line(QStringLiteral("Median %1").arg(plots::spokenNumber(box.median)), kMedian, 2);
    // The median line starts at the box's lower edge, so it also crosses the box as its median
    // bar. The mean line stops at 0.
    medianLine->append(box.median, boxLow);
    medianLine->append(box.median, top);
    attach(chart, medianLine, x, y);

    auto* boxOutline = line(QStringLiteral("Box"), kInk, 1.6);
    // The five corners close the outline back at (q1, boxLow). The box stays out of the legend.
    boxOutline->replace({{box.q1, boxLow},
                         {box.q3, boxLow},
                         {box.q3, boxHigh},
                         {box.q1, boxHigh},
                         {box.q1, boxLow}});
    attach(chart, boxOutline, x, y, false);
    // Each whisker draws a vertical cap at its end, returns to the middle, and runs level to its
    // quartile.
    const double cap = (boxHigh - boxLow) / 4;
    for (const auto& [name, end, edge] :
         {std::tuple{QStringLiteral("Lower whisker"), box.lowWhisker, box.q1},
          std::tuple{QStringLiteral("Upper whisker"), box.highWhisker, box.q3}}) {
        auto* whisker = line(name, kInk, 1.4);
        whisker->replace({{end, middle - cap}, {end, middle + cap}, {end, middle}, {edge, middle}});
        attach(chart, whisker, x, y, false);
    }
    auto* outliers = dots(QStringLiteral("Outliers"), Qt::white, 7);
    outliers->setBorderColor(kMean);
    QList<QPointF> points;
    for (const double v : box.outliers) {
        points << QPointF(v, middle);
    }
    outliers->replace(points);
    // The outlier series appears in the legend only when there is at least one outlier.
    attach(chart, outliers, x, y, !points.isEmpty());
    chart->legend()->setAlignment(Qt::AlignBottom);
    describe(view, plots::histogramDescription(field, mean, bins, box));
}

void drawScatter(QChartView* view, const QString& xField, const QString& yField, const QString& r,
                 const plots::Scatter& data) {
    QChart* chart =
        freshChart(view, QStringLiteral("%1 against %2: r = %3").arg(yField, xField, r));
    double yMin = data.yMin;
    double yMax = data.yMax;
    // The y range is widened to take in the fitted line at both ends of x, so the least-squares
    // line is not clipped.
    if (data.line) {
        for (const double at : {data.xMin, data.xMax}) {
            const double fitted = data.line->intercept + data.line->slope * at;
            yMin = std::min(yMin, fitted);
            yMax = std::max(yMax, fitted);
        }
    }
    const auto [xLow, xHigh] = padded(data.xMin, data.xMax, 0.03);
    const auto [yLow, yHigh] = padded(yMin, yMax, 0.03);
    auto* x = valueAxis(xLow, xHigh, xField);
    auto* y = valueAxis(yLow, yHigh, yField);
    x->applyNiceNumbers();
    y->applyNiceNumbers();
    chart->addAxis(x, Qt::AlignBottom);
    chart->addAxis(y, Qt::AlignLeft);
    auto* pairs = dots(QStringLiteral("Pairs"), kBars, 6);
    // The pair points are copied into the QList that replace() takes.
    pairs->replace(QList<QPointF>(data.points.begin(), data.points.end()));
    attach(chart, pairs, x, y);
    if (data.line) {
        auto* fit = line(QStringLiteral("Least squares"), kMean, 2);
        for (const double at : {data.xMin, data.xMax}) {
            fit->append(at, data.line->intercept + data.line->slope * at);
        }
        attach(chart, fit, x, y);
    }
    chart->legend()->setAlignment(Qt::AlignBottom);
    describe(view, plots::scatterDescription(xField, yField, r, data));
}

void drawMeanIntervals(QChartView* view, const QStringList& fields,
                       const std::vector<plots::MeanInterval>& means) {
    QChart* chart = freshChart(view, QStringLiteral("Means with 95% confidence intervals"));
    // means must not be empty, because front() is read to seed the range.
    const int k = static_cast<int>(means.size());
    double low = means.front().low;
    double high = means.front().high;
    for (const plots::MeanInterval& m : means) {
        low = std::min(low, m.low);
        high = std::max(high, m.high);
    }
    auto* x = new QCategoryAxis;
    // Category i spans from i - 0.5 to its end value i + 0.5, so each label sits centred under the
    // interval drawn at x = i.
    x->setRange(-0.5, k - 0.5);
    x->setStartValue(-0.5);
    const QStringList labels = distinctLabels(fields);
    for (int i = 0; i < k; ++i) {
        x->append(labels.value(i), i + 0.5);
    }
    setCategoryLabels(x, k);
    const auto [yLow, yHigh] = padded(low, high, 0.08);
    auto* y = valueAxis(yLow, yHigh, QString());
    y->applyNiceNumbers();
    chart->addAxis(x, Qt::AlignBottom);
    chart->addAxis(y, Qt::AlignLeft);
    auto* centres = dots(QStringLiteral("Mean"), kMean, 9);
    for (int i = 0; i < k; ++i) {
        const plots::MeanInterval& m = means[static_cast<std::size_t>(i)];
        // Each interval is its own series, drawn as a bottom cap, the stem up and a top cap. Only
        // the first one would carry a legend entry.
        auto* interval = line(QStringLiteral("95% confidence interval"), kInk, 2.2);
        const double cap = 0.12;
        interval->replace({{i - cap, m.low},
                           {i + cap, m.low},
                           {double(i), m.low},
                           {double(i), m.high},
                           {i - cap, m.high},
                           {i + cap, m.high}});
        attach(chart, interval, x, y, i == 0);
        centres->append(i, m.mean);
    }
    attach(chart, centres, x, y);
    // The title says what the dots and bars are; the height goes to the plot.
    chart->legend()->hide();
    describe(view, plots::meansDescription(fields, means));
}

void drawGroupBoxes(QChartView* view, const QStringList& fields,
                    const std::vector<plots::BoxStats>& boxes) {
    QChart* chart = freshChart(view, QStringLiteral("Box plot of each group"));
    const QStringList labels = distinctLabels(fields);
    auto* groups = new QBoxPlotSeries;
    groups->setName(QStringLiteral("Groups"));
    groups->setBrush(kBars.lighter(135));
    groups->setPen(QPen(kInk, 1.4));
    auto* outliers = dots(QStringLiteral("Outliers"), Qt::white, 7);
    outliers->setBorderColor(kMean);
    // boxes must not be empty, because front() seeds the range.
    double low = boxes.front().min;
    double high = boxes.front().max;
    QList<QPointF> points;
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        const plots::BoxStats& b = boxes[i];
        // The box set takes whisker ends, quartiles and median in this order. The axis range is
        // built from min and max, so the outliers beyond the whiskers still fit.
        groups->append(new QBoxSet(b.lowWhisker, b.q1, b.median, b.q3, b.highWhisker,
                                   labels.value(static_cast<qsizetype>(i))));
        for (const double v : b.outliers) {
            // The bar category axis places category i at x = i, so each outlier dot lines up with
            // box i.
            points << QPointF(static_cast<double>(i), v);
        }
        low = std::min(low, b.min);
        high = std::max(high, b.max);
    }
    outliers->replace(points);
    auto* x = new QBarCategoryAxis;
    x->append(labels);
    setCategoryLabels(x, static_cast<int>(labels.size()));
    const auto [yLow, yHigh] = padded(low, high, 0.08);
    auto* y = valueAxis(yLow, yHigh, QString());
    y->applyNiceNumbers();
    chart->addAxis(x, Qt::AlignBottom);
    chart->addAxis(y, Qt::AlignLeft);
    attach(chart, groups, x, y, false);
    attach(chart, outliers, x, y, !points.isEmpty());
    chart->legend()->setAlignment(Qt::AlignBottom);
    // The boxes have no legend entry, so the legend is shown only when it has "Outliers" to list.
    chart->legend()->setVisible(!points.isEmpty());
    describe(view, plots::groupsDescription(fields, boxes));
}

}  // namespace vorn
