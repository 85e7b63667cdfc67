#pragma once

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

#include "tools/merlin/merlin_forecast.h"
#include "tools/shared/compute_result.h"
#include "workspace/flex_grid.h"

namespace vorn {

struct Session;

// What the Merlin window (frmMerlin) shows besides its widgets: the two grids, the four boxes
// and the captions of the result labels. The window binds its controls to these texts.
struct MerlinSheet {
    // The window keeps its arrays for 50 periods; the command line has no such limit.
    static constexpr int kMaxRecords = 50;

    QStringList lstSmooth;
    FlexGrid grdSmoothed{2, 5};
    FlexGrid grdFuture{2, 2};
    QString Text1 = QStringLiteral("0");    // A
    QString Text2 = QStringLiteral("0");    // B
    QString Text3 = QStringLiteral("0");    // C
    QString Text4 = QStringLiteral("0.3");  // ALPHA
    QString AObserved = QStringLiteral("Observed");
    QString ASmoothed = QStringLiteral("Smoothed");
    QString ADifference = QStringLiteral("Difference");
    QString APercentDiff = QStringLiteral("%Difference");
    QString lblMAD1 = QStringLiteral("MAD");
    QString lblMSE1 = QStringLiteral("MSE");
    QString lblAFinal = QStringLiteral("A Final");
    QString lblBFinal = QStringLiteral("B Final");
    QString lblCfinal = QStringLiteral("C Final");

    // The series of the last smoothing and its results, for the chart.
    std::vector<double> observed;
    std::optional<MerlinForecast> result;
};

// The toolbar's preparation: headings, the field list, grids sized to the matrix.
void prepareMerlin(MerlinSheet& sheet, const QStringList& fieldIds, int rows, int cols);

// A click on item `index` of lstSmooth: remembered in MerlinField; the grid shows the field's
// cells as they are, one row per record; the results of the last smoothing go.
void chooseMerlinField(Session& session, MerlinSheet& sheet, const FlexGrid& CCost, int index);

// SMOOTH: smooths the field in MerlinField with the boxes' values and shows the series, the
// averages, MAD and MSE, the final coefficients and the forecast. Any input that does not pass
// shows the input error message (naming the limit for a matrix of too many records) and
// clears the results of the smoothing before: it has then failed.
ComputeResult smoothMerlin(Session& session, MerlinSheet& sheet, const FlexGrid& CCost);

}  // namespace vorn
