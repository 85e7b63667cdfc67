#pragma once

#include <QString>
#include <QStringList>
#include <vector>

#include "tools/shared/plot_data.h"

namespace vorn::plots {

// What each statistics plot shows, said in words for those who do not see it (the charts'
// accessible descriptions).

// A number as such a sentence says it: four significant digits, whole numbers from 10^4 on
// written out.
QString spokenNumber(double value);

// "Histogram of Sales: 48 values from 130.1 to 206.6 in 7 bins, mean 169.5, median 169.3. Box
// plot: quartiles 150.3 and 188.2 (R type 7), whiskers from 130.1 to 206.6, no outliers."
QString histogramDescription(const QString& field, double mean, const Histogram& bins,
                             const BoxStats& box);

// "Scatter plot of B against A: 48 pairs, r = .8290, least-squares line y = 12.3 + 0.951 x."
QString scatterDescription(const QString& xField, const QString& yField, const QString& r,
                           const Scatter& data);

// "Means with 95% confidence intervals: A 3 (1.037 to 4.963); B 5 (3.037 to 6.963)."
QString meansDescription(const QStringList& fields, const std::vector<MeanInterval>& means);

// "Box plots of 3 groups: A median 2, quartiles 1.5 to 2.5, whiskers 1 to 3; ..."
QString groupsDescription(const QStringList& fields, const std::vector<BoxStats>& boxes);

}  // namespace vorn::plots
