#pragma once

class QChart;
class QChartView;

namespace vorn {

// Puts a new empty chart in the view and deletes the one shown before: the view lets go of a
// replaced chart without deleting it, so each redraw would otherwise keep a whole chart alive.
QChart* showFreshChart(QChartView* view);

}  // namespace vorn
