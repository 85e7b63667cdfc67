#include "tools/shared/ui/fresh_chart.h"

#include <QChart>
#include <QChartView>
#include <memory>

namespace vorn {

QChart* showFreshChart(QChartView* view) {
    const std::unique_ptr<QChart> previous(view->chart());
    auto* chart = new QChart;
    view->setChart(chart);
    return chart;
}

}  // namespace vorn
