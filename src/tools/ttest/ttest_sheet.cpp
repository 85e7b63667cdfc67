#include "tools/ttest/ttest_sheet.h"

#include "tools/ttest/two_sample_t.h"
#include "workspace/number_text.h"
#include "workspace/services.h"
#include "workspace/tabrix_session.h"

namespace vorn {

namespace {

// The window's working arrays are indexed by matrix column up to 50.
constexpr int kMostColumns = 50;
const QString kTwoDecimals = QStringLiteral("##.00");

void markDiagonal(FlexGrid& grid) {
    for (int i = 1; i < grid.rows() && i < grid.cols(); ++i) {
        grid.setTextAt(i, i, QStringLiteral("XXXX"));
    }
}

}  // namespace

bool tTestCompute(Session& session, const FlexGrid& matrix, const QList<bool>& selected,
                  TTestSheet& sheet) {
    FlexGrid& grid = sheet.grdMeans;
    const FlexGrid::BulkUpdate batch(grid);
    sheet.lstVariable.clear();
    grid.clear();
    grid.resize(matrix.rows(), matrix.cols());
    stats::TTestRequest request;
    for (int c = 1; c < matrix.cols(); ++c) {
        if (!selected.value(c - 1)) {
            continue;
        }
        const int k = static_cast<int>(request.columns.size()) + 1;
        grid.resize(k + 1, k + 1);
        const QString id = matrix.textAt(0, c);
        grid.setTextAt(0, k, id);
        grid.setTextAt(k, 0, id);
        sheet.lstVariable << id;
        request.fields << id;
        QStringList cells;
        for (int r = 1; r < matrix.rows(); ++r) {
            cells << matrix.textAt(r, c);
        }
        request.columns.push_back(cells);
    }
    if (request.columns.size() < 2) {
        session.services.msgBox(QStringLiteral("Please select 2 or more variables"), Buttons::Ok,
                                Icon::Critical, QString());
        markDiagonal(grid);
        return true;
    }
    const stats::TTestOutcome outcome = stats::tTests(request);
    if (outcome.problem || matrix.cols() > kMostColumns) {
        session.services.msgBox(QStringLiteral("Input data error - repair and retry"), Buttons::Ok,
                                Icon::Critical, QString());
        return false;
    }
    const stats::TTestResult& result = outcome.result;
    sheet.lstMean.clear();
    sheet.lstStdDev.clear();
    for (const stats::TTestField& field : result.fields) {
        sheet.lstMean << formatMask(field.mean, QStringLiteral("########.000"));
        sheet.lstStdDev << formatMask(field.sd, QStringLiteral("#######.000"));
    }
    for (const stats::TTestPair& pair : result.pairs) {
        // Row of the later field, column of the earlier one: t below the diagonal, alpha above.
        const int i = pair.b + 1;
        const int j = pair.a + 1;
        grid.setTextAt(i, j, formatMask(pair.t, kTwoDecimals));
        const QString alpha = formatMask(pair.p, kTwoDecimals);
        grid.setTextAt(j, i, alpha);
        // The colour follows the alpha as shown.
        const double shown = *readNumber(alpha);
        grid.setBackColorAt(j, i, shown <= 0.01 ? kCyan : shown <= 0.05 ? kGreen : kWhite);
    }
    markDiagonal(grid);
    return true;
}

}  // namespace vorn
