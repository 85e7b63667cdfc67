/*
 * Runs the t-test for the window: takes the selected columns of the data matrix, calls
 * stats::tTests, and writes each field's mean and standard deviation into the sheet's lists and
 * each pair's t and alpha into grdMeans. Too few selected fields, a matrix wider than the working
 * arrays, or a data problem each end the run after a message box. The grid's diagonal is marked on
 * success and on refusal.
 */
#include "tools/ttest/ttest_sheet.h"
#include "tools/shared/limit_message.h"
#include "tools/shared/selected_fields.h"

#include "tools/ttest/ttest_format.h"
#include "tools/ttest/two_sample_t.h"
#include "workspace/number_text.h"
#include "workspace/services.h"
#include "workspace/tabrix_session.h"

namespace vorn {

namespace {

// The window's working arrays are indexed by matrix column up to 50.
constexpr int kMostColumns = 50;

// Row and column 0 are skipped, and the walk stops at the smaller dimension of the grid.
void markDiagonal(FlexGrid& grid) {
    for (int i = 1; i < grid.rows() && i < grid.cols(); ++i) {
        grid.setTextAt(i, i, QStringLiteral("XXXX"));
    }
}

}  // namespace

ComputeResult tTestCompute(Session& session, const FlexGrid& matrix, const QList<bool>& selected,
                           TTestSheet& sheet) {
    FlexGrid& grid = sheet.grdMeans;
    // Held for the whole function, across every early return.
    const FlexGrid::BulkUpdate batch(grid);
    // The lists are emptied first, so a refusal or failure leaves no means or deviations of an
    // earlier run.
    sheet.lstVariable.clear();
    sheet.lstMean.clear();
    sheet.lstStdDev.clear();
    SelectedFields fields = takeSelectedFields(matrix, selected, grid);
    sheet.lstVariable << fields.ids;
    stats::TTestRequest request;
    request.fields = fields.ids;
    request.columns = std::move(fields.columns);
    if (request.columns.size() < 2) {
        session.services.msgBox(QStringLiteral("Please select 2 or more variables"), Buttons::Ok,
                                Icon::Critical, QString());
        markDiagonal(grid);
        return ComputeResult::refused();
    }
    const QString inputError = QStringLiteral("Input data error - repair and retry");
    // The column count includes column 0, so the message gives one less: a 51-column matrix is
    // reported as having 50 fields against a limit of 49.
    if (matrix.cols() > kMostColumns) {
        session.services.msgBox(
            withLimit(inputError,
                      QStringLiteral("The t-test works on a matrix of at most %1 fields; this one "
                                     "has %2.")
                          .arg(kMostColumns - 1)
                          .arg(countText(matrix.cols() - 1))),
            Buttons::Ok, Icon::Critical, QString());
        return ComputeResult::failed();
    }
    const stats::TTestOutcome outcome = stats::tTests(request);
    if (outcome.problem) {
        session.services.msgBox(inputError, Buttons::Ok, Icon::Critical, QString());
        return ComputeResult::failed(outcome.problem);
    }
    const stats::TTestResult& result = outcome.result;
    for (const stats::TTestField& field : result.fields) {
        sheet.lstMean << stats::tTestMeanText(field.mean);
        sheet.lstStdDev << stats::tTestSdText(field.sd);
    }
    for (const stats::TTestPair& pair : result.pairs) {
        // Row of the later field, column of the earlier one: t below the diagonal, alpha above.
        const int i = pair.b + 1;
        const int j = pair.a + 1;
        grid.setTextAt(i, j, stats::tTestPairText(pair.t));
        const QString alpha = stats::tTestPairText(pair.p);
        grid.setTextAt(j, i, alpha);
        // The colour follows the alpha as shown.
        const double shown = *readNumber(alpha);
        grid.setBackColorAt(j, i, shown <= 0.01 ? kCyan : shown <= 0.05 ? kGreen : kWhite);
    }
    markDiagonal(grid);
    return ComputeResult::done();
}

}  // namespace vorn
