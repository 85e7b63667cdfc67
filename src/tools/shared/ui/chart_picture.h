#pragma once

#include <QString>

class QChartView;

namespace vorn {

class Services;

// A statistics window's chart: antialiased, named for assistive technology, with the context
// menu "Save picture as..." that writes what it shows to a PNG or SVG file.
QChartView* statisticsChartView(const char* objectName, const QString& accessibleName,
                                Services& services);

// Writes the chart as it is shown: an SVG picture when the path ends in ".svg", otherwise PNG.
// Answers whether the file was written.
bool saveChartPicture(QChartView* view, const QString& path);

}  // namespace vorn
