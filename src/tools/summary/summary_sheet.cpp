#include "tools/summary/summary_sheet.h"

#include "tools/summary/summary_format.h"
#include "tools/summary/summary_statistics.h"
#include "workspace/flex_grid.h"
#include "workspace/number_text.h"
#include "workspace/services.h"
#include "workspace/tabrix_session.h"

namespace vorn {

ComputeResult summaryFieldClick(Session& session, const FlexGrid& matrix, int index,
                                SummarySheet& sheet) {
    const int column = index + 1;
    if (index < 0 || column >= matrix.cols()) {
        return ComputeResult::refused();
    }
    sheet.Label18Visible = false;
    sheet.Label19Visible = false;
    stats::SummaryRequest request;
    request.field = matrix.textAt(0, column);
    for (int r = 1; r < matrix.rows(); ++r) {
        request.cells << matrix.textAt(r, column);
    }
    const stats::SummaryOutcome outcome = stats::summarize(request);
    // A measure beyond the double range is not a data error: the rows before it are shown, and
    // then the input error message.
    if (outcome.problem && outcome.problem->kind == stats::DataProblem::Kind::NotANumber) {
        session.services.msgBox(
            QStringLiteral("Selected Field Contains non-numeric data - statictics not computed"),
            Buttons::Ok, Icon::Exclamation, QStringLiteral("Non-Numeric Data"));
        return ComputeResult::refused(outcome.problem);
    }
    const stats::SummaryResult& r = outcome.result;
    sheet.Label1 = request.field;
    // What this field does not reach stays empty: no figure of the field before remains beside
    // this one's.
    sheet.blankValues();
    sheet.modal = r.sorted;
    for (const stats::SummaryFigure& figure : stats::summaryFigures(r)) {
        sheet.values[figure.label] = figure.text;
    }
    if (r.mean) {
        sheet.Label18Visible = r.geometricImpossible;
        sheet.Label19Visible = r.harmonicImpossible;
    }
    if (!r.stoppedEarly) {
        return ComputeResult::done();
    }
    session.services.msgBox(QStringLiteral("Input error - please correct and Smooth again"),
                            Buttons::Ok, Icon::Exclamation, QStringLiteral("Input format error"));
    return ComputeResult::failed(outcome.problem);
}

}  // namespace vorn
