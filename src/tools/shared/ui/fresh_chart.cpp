/*
 * Replaces the chart a view shows with a new empty one, and hides the numbers on a chart's axes.
 */
#include "tools/shared/ui/fresh_chart.h"

#include <QChart>
#include <QChartView>
#include <QValueAxis>
#include <memory>

namespace vorn {

QChart* showFreshChart(QChartView* view) {
    // The unique_ptr takes the old chart and deletes it only at return. By then setChart has
    // installed the new chart, so the view never holds a deleted one.
    const std::unique_ptr<QChart> previous(view->chart());
    auto* chart = new QChart;
    view->setChart(chart);
    return chart;
}

void leaveAxesUnnumbered(QChart* chart) {
    for (QAbstractAxis* axis : chart->axes()) {
        axis->setLabelsVisible(false);
        if (auto* values = qobject_cast<QValueAxis*>(axis)) {
            // Two ticks leave just the two ends of a value axis, without the inner grid lines.
            values->setTickCount(2);
        }
    }
}

}  // namespace vorn
