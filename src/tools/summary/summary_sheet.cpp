#include "tools/summary/summary_sheet.h"

#include "tools/summary/summary_format.h"
#include "tools/summary/summary_statistics.h"
#include "workspace/flex_grid.h"
#include "workspace/number_text.h"
#include "workspace/services.h"
#include "workspace/tabrix_session.h"

namespace vorn {

const QStringList& SummarySheet::valueLabels() {
    // The rows' order is the display formats' order.
    static const QStringList labels = [] {
        QStringList names;
        for (const stats::SummaryFigure& figure : stats::summaryFigures({})) {
            names << figure.label;
        }
        return names;
    }();
    return labels;
}

void SummarySheet::blankValues() {
    for (const QString& label : valueLabels()) {
        values[label] = QString();
    }
}

bool summaryFieldClick(Session& session, const FlexGrid& matrix, int index, SummarySheet& sheet) {
    const int column = index + 1;
    if (index < 0 || column >= matrix.cols()) {
        return false;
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
        return false;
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
    sheet.stoppedEarly = r.stoppedEarly;
    if (r.stoppedEarly) {
        session.services.msgBox(QStringLiteral("Input error - please correct and Smooth again"),
                                Buttons::Ok, Icon::Exclamation,
                                QStringLiteral("Input format error"));
    }
    return true;
}

}  // namespace vorn
