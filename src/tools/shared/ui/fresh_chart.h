#pragma once

class QChart;
class QChartView;

namespace vorn {

// Puts a new empty chart in the view and deletes the one shown before: the view lets go of a
// replaced chart without deleting it, so each redraw would otherwise keep a whole chart alive.
QChart* showFreshChart(QChartView* view);

// A chart without data keeps its axes and their titles but shows no numbers on them: the
// default range of 0 to 1, printed as whole numbers, would read "0 0 0 0 1".
void leaveAxesUnnumbered(QChart* chart);

}  // namespace vorn
