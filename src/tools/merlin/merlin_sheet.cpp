/*
 * Fills the Merlin window's sheet. prepareMerlin sets the headings and sizes the grids.
 * chooseMerlinField stores the field index in session.ws.MerlinField and copies its cells into
 * grdSmoothed. smoothMerlin later reads that index, checks the record limit, the field and the
 * four boxes, runs merlinSmooth, and writes the grids and captions through formatMask. Choosing a
 * field, and any refused smoothing, first call clearResults. Only a done smoothing stores observed
 * and result for the chart.
 */
#include "tools/merlin/merlin_sheet.h"

#include "tools/shared/limit_message.h"
#include "tools/whole_number.h"
#include "workspace/number_text.h"
#include "workspace/services.h"
#include "workspace/tabrix_session.h"
#include "workspace/workspace.h"

namespace vorn {

namespace {

// Masks for formatMask: the widest for values, averages, MAD, MSE and percentages, one place fewer
// for differences, and two fewer for coefficients.
const QString kWide = QStringLiteral("########.00");
const QString kDifference = QStringLiteral("#######.00");
const QString kCoefficient = QStringLiteral("######.00");

const QString kInputError = QStringLiteral("Input error - please correct and Smooth again");

void inputError(Session& session, const QString& text = kInputError) {
    session.services.msgBox(text, Buttons::Ok, Icon::Exclamation,
                            QStringLiteral("Input format error"));
}

// The results of a smoothing go, and the captions show their headings again: a field chosen
// or a smoothing refused never leaves another run's figures on screen.
void clearResults(MerlinSheet& sheet) {
    // A default sheet supplies the caption headings, so they are written only in MerlinSheet.
    const MerlinSheet fresh;
    sheet.AObserved = fresh.AObserved;
    sheet.ASmoothed = fresh.ASmoothed;
    sheet.ADifference = fresh.ADifference;
    sheet.APercentDiff = fresh.APercentDiff;
    sheet.lblMAD1 = fresh.lblMAD1;
    sheet.lblMSE1 = fresh.lblMSE1;
    sheet.lblAFinal = fresh.lblAFinal;
    sheet.lblBFinal = fresh.lblBFinal;
    sheet.lblCfinal = fresh.lblCfinal;
    FlexGrid& smoothed = sheet.grdSmoothed;
    const FlexGrid::BulkUpdate smoothedBatch(smoothed);
    // Columns 0 and 1 (period and observed value) and the heading row stay. Only the smoothed,
    // difference and percentage cells are emptied.
    for (int r = 1; r < smoothed.rows(); ++r) {
        for (int c = 2; c < smoothed.cols(); ++c) {
            smoothed.setTextAt(r, c, QString());
        }
    }
    FlexGrid& future = sheet.grdFuture;
    const FlexGrid::BulkUpdate futureBatch(future);
    for (int r = 1; r < future.rows(); ++r) {
        // Every column goes, period numbers included, because those depend on the length of the
        // last series.
        for (int c = 0; c < future.cols(); ++c) {
            future.setTextAt(r, c, QString());
        }
    }
    sheet.observed.clear();
    sheet.result.reset();
}

// A box passes when it holds a 16-bit whole number after rounding; the value taken is its
// leading number, fractions included.
std::optional<double> boxValue(const QString& text) {
    if (!toInteger16(text)) {
        return std::nullopt;
    }
    // So ALPHA "0.3" passes, since it rounds to 0, and 0.3 is the value taken.
    return readLeadingNumber(text);
}

// The field's observations, or nothing when one is not a number or there are none at all.
std::optional<std::vector<double>> series(const FlexGrid& CCost, int column) {
    // Row 0 holds headings, so a matrix of 6 rows has 5 records.
    const int n = CCost.rows() - 1;
    // Column 0 is not a field, and field index i is column i + 1.
    if (column < 1 || column >= CCost.cols() || n < 1) {
        return std::nullopt;
    }
    std::vector<double> x;
    x.reserve(static_cast<std::size_t>(n));
    for (int r = 1; r <= n; ++r) {
        const std::optional<double> value = readNumber(CCost.textAt(r, column));
        if (!value) {
            return std::nullopt;
        }
        x.push_back(*value);
    }
    return x;
}

void showSeries(MerlinSheet& sheet, const std::vector<double>& x, const MerlinForecast& f) {
    FlexGrid& grid = sheet.grdSmoothed;
    const FlexGrid::BulkUpdate batch(grid);
    const int n = static_cast<int>(x.size());
    // The grid grows to hold n records plus the heading row; it is never shrunk here.
    if (grid.rows() < n + 1) {
        grid.setRows(n + 1);
    }
    for (int t = 1; t <= n; ++t) {
        const auto i = static_cast<std::size_t>(t - 1);
        // The five columns follow the headings prepareMerlin writes.
        grid.setTextAt(t, 0, QString::number(t));
        grid.setTextAt(t, 1, formatMask(x[i], kWide));
        grid.setTextAt(t, 2, formatMask(f.smoothed[i], kWide));
        grid.setTextAt(t, 3, formatMask(x[i] - f.smoothed[i], kDifference));
        // A zero observation has no percentage: its cell keeps what it showed.
        if (f.percent[i]) {
            grid.setTextAt(t, 4, formatMask(*f.percent[i], kWide));
        }
    }
}

void showForecast(MerlinSheet& sheet, int n, const MerlinForecast& f) {
    FlexGrid& grid = sheet.grdFuture;
    const FlexGrid::BulkUpdate batch(grid);
    // There is one heading row and n - 1 forecast rows: with n = 5, rows 1 to 4 show periods 6 to
    // 9.
    if (grid.rows() < n) {
        grid.setRows(n);
    }
    for (int j = 1; j < n; ++j) {
        grid.setTextAt(j, 0, QString::number(n + j));
        grid.setTextAt(j, 1, formatMask(f.forecast[static_cast<std::size_t>(j - 1)], kWide));
    }
}

}  // namespace

void prepareMerlin(MerlinSheet& sheet, const QStringList& fieldIds, int rows, int cols) {
    sheet.lstSmooth = fieldIds;
    // At least a heading row and one record row, and five columns for the five headings.
    sheet.grdSmoothed.resize(qMax(rows, 2), 5);
    // As many columns as the matrix has; the window shows only the first two.
    sheet.grdFuture.resize(qMax(rows, 2), qMax(cols, 2));
    const QStringList smoothed{QStringLiteral("Time Interval"), QStringLiteral("Observed Value"),
                               QStringLiteral("Smoothed Value"),
                               QStringLiteral("Observed-Smoothed"),
                               QStringLiteral("Percent Difference")};
    for (int c = 0; c < smoothed.size(); ++c) {
        sheet.grdSmoothed.setTextAt(0, c, smoothed[c]);
    }
    sheet.grdFuture.setTextAt(0, 0, QStringLiteral("Time Interval"));
    sheet.grdFuture.setTextAt(0, 1, QStringLiteral("Smoothed Value"));
}

void chooseMerlinField(Session& session, MerlinSheet& sheet, const FlexGrid& CCost, int index) {
    // Stored before anything else, because smoothMerlin reads the field from here and not from the
    // list.
    session.ws.MerlinField = index;
    const int n = CCost.rows() - 1;
    const int column = index + 1;
    clearResults(sheet);
    FlexGrid& grid = sheet.grdSmoothed;
    const FlexGrid::BulkUpdate batch(grid);
    if (grid.rows() < n + 1) {
        grid.setRows(n + 1);
    }
    sheet.ASmoothed.clear();
    sheet.ADifference.clear();
    sheet.APercentDiff.clear();
    for (int r = 1; r <= n; ++r) {
        grid.setTextAt(r, 0, QString::number(r));
        // The cell text is copied as it is, not read as a number. A field index beyond the matrix
        // gives empty cells.
        grid.setTextAt(r, 1, column < CCost.cols() ? CCost.textAt(r, column) : QString());
        for (int c = 2; c <= 4; ++c) {
            grid.setTextAt(r, c, QString());
        }
    }
}

ComputeResult smoothMerlin(Session& session, MerlinSheet& sheet, const FlexGrid& CCost) {
    const int records = CCost.rows() - 1;
    // The record limit is checked before the field or the boxes are read.
    if (records > MerlinSheet::kMaxRecords) {
        clearResults(sheet);
        inputError(session,
                   withLimit(kInputError, QStringLiteral("Merlin smooths at most %1 records; this "
                                                         "matrix has %2.")
                                              .arg(MerlinSheet::kMaxRecords)
                                              .arg(countText(records))));
        return ComputeResult::failed();
    }
    const std::optional<std::vector<double>> x = series(CCost, session.ws.MerlinField + 1);
    const std::optional<double> a = boxValue(sheet.Text1);
    const std::optional<double> b = boxValue(sheet.Text2);
    const std::optional<double> c = boxValue(sheet.Text3);
    const std::optional<double> alpha = boxValue(sheet.Text4);
    // Alpha must lie strictly between 0 and 1; A, B and C may be any value that passes boxValue.
    if (!x || !a || !b || !c || !alpha || *alpha <= 0.0 || *alpha >= 1.0) {
        clearResults(sheet);
        inputError(session);
        return ComputeResult::failed();
    }
    MerlinForecast f = merlinSmooth(*x, {*a, *b, *c}, *alpha);
    const int n = static_cast<int>(x->size());
    showSeries(sheet, *x, f);
    // The figures below the grid read as the grid does: its own masks, not every digit of a
    // double (an average of -10.06 is not -10.059999999999999).
    sheet.AObserved = formatMask(f.averageObserved, kWide);
    sheet.ASmoothed = formatMask(f.averageSmoothed, kWide);
    sheet.ADifference = formatMask(f.averageDifference, kDifference);
    sheet.APercentDiff = formatMask(f.averagePercent, kWide);
    sheet.lblMAD1 = formatMask(f.mad, kWide);
    sheet.lblMSE1 = formatMask(f.mse, kWide);
    sheet.lblAFinal = formatMask(f.final.a, kCoefficient);
    sheet.lblBFinal = formatMask(f.final.b, kCoefficient);
    sheet.lblCfinal = formatMask(f.final.c, kCoefficient);
    showForecast(sheet, n, f);
    // Saved only on success, after the grids are written, so the chart draws a series only after a
    // done smoothing.
    sheet.observed = *x;
    sheet.result = std::move(f);
    return ComputeResult::done();
}

}  // namespace vorn
