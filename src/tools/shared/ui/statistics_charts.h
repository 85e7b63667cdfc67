#pragma once

#include <QString>
#include <QStringList>
#include <vector>

#include "tools/shared/plot_data.h"

class QChartView;

namespace vorn {

// The plots of the statistics windows, drawn afresh into a chart view each time. Every drawing
// also tells in the view's accessible description what it shows.

// An empty chart under its title: nothing is left of what was drawn before.
void drawNoPlot(QChartView* view, const QString& title);

// The summary window's field: its histogram ("Counts") with the mean and the median marked, and
// under it, on the same value axis, a box plot ("Box", the whiskers, "Outliers").
void drawHistogramAndBox(QChartView* view, const QString& field, double mean,
                         const plots::Histogram& bins, const plots::BoxStats& box);

// The correlation window's pair: the pairs ("Pairs") and the least-squares line, under a title
// with the r the matrix shows.
void drawScatter(QChartView* view, const QString& xField, const QString& yField, const QString& r,
                 const plots::Scatter& data);

// The t-test window's fields: each mean ("Mean") with its 95 % interval, side by side.
void drawMeanIntervals(QChartView* view, const QStringList& fields,
                       const std::vector<plots::MeanInterval>& means);

// The ANOVA window's groups: one box per group in their order ("Groups"), with "Outliers".
void drawGroupBoxes(QChartView* view, const QStringList& fields,
                    const std::vector<plots::BoxStats>& boxes);

}  // namespace vorn
