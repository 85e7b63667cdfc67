#include "tools/summary/summary_sheet.h"

#include "tools/summary/summary_statistics.h"
#include "workspace/flex_grid.h"
#include "workspace/number_text.h"
#include "workspace/services.h"
#include "workspace/tabrix_session.h"

namespace vorn {

namespace {

const QString kMeanMask = QStringLiteral("########.000");
const QString kMomentMask = QStringLiteral("#######.000");
const QString kImpossible = QStringLiteral("XXXXX");

}  // namespace

const QStringList& SummarySheet::valueLabels() {
    static const QStringList labels{
        QStringLiteral("Label20"), QStringLiteral("Label21"), QStringLiteral("Label22"),
        QStringLiteral("Label23"), QStringLiteral("Label24"), QStringLiteral("Label25"),
        QStringLiteral("Label26"), QStringLiteral("Label27"), QStringLiteral("Label28"),
        QStringLiteral("Label29"), QStringLiteral("Label30"), QStringLiteral("Label31"),
        QStringLiteral("Label33"), QStringLiteral("Label36"), QStringLiteral("Label32"),
        QStringLiteral("Label35")};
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
    if (outcome.problem) {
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
    const auto set = [&sheet](const char* label, const QString& text) {
        sheet.values[QString::fromLatin1(label)] = text;
    };
    const auto masked = [&](const char* label, const std::optional<double>& value,
                            const QString& mask) {
        if (value) {
            set(label, formatMask(*value, mask));
        }
    };
    set("Label20", plainNumberText(r.n));
    masked("Label21", r.mean, kMeanMask);
    if (r.mean) {
        sheet.Label18Visible = r.geometricImpossible;
        sheet.Label19Visible = r.harmonicImpossible;
        set("Label22", r.geometricMean ? formatMask(*r.geometricMean, kMeanMask) : kImpossible);
        set("Label23", r.harmonicMean ? formatMask(*r.harmonicMean, kMeanMask) : kImpossible);
        set("Label24", plainNumberText(*r.median));
    }
    masked("Label25", r.variance, kMeanMask);
    masked("Label26", r.sd, kMeanMask);
    masked("Label27", r.probableError, kMeanMask);
    masked("Label28", r.min, kMeanMask);
    masked("Label29", r.max, kMeanMask);
    masked("Label30", r.range, kMeanMask);
    masked("Label31", r.pearsonSkewness, kMeanMask);
    masked("Label33", r.m3, kMomentMask);
    masked("Label32", r.m4, kMomentMask);
    masked("Label36", r.skewness, kMomentMask);
    masked("Label35", r.kurtosis, kMomentMask);
    if (r.stoppedEarly) {
        session.services.msgBox(QStringLiteral("Input error - please correct and Smooth again"),
                                Buttons::Ok, Icon::Exclamation,
                                QStringLiteral("Input format error"));
    }
    return true;
}

}  // namespace vorn
