/*
 * Fills the correlation window. It loads the critical-value table into grdRSIG and gathers the
 * selected matrix columns. It enforces the window's field and value limits, then runs the shared
 * correlate on the cells as text. Coefficients go into grdR, with identifiers along both edges and
 * a background colour for significance. lblCritical states the critical values or that there are
 * no degrees of freedom. Every failure goes through inputError and returns a failed ComputeResult,
 * with the DataProblem attached when there is one.
 */
#include "tools/correlation/correlation_sheet.h"

#include <cmath>

#include "tools/correlation/correlation_format.h"
#include "tools/correlation/correlation_matrix.h"
#include "tools/numeric/critical_table.h"
#include "tools/shared/input_error.h"
#include "tools/shared/limit_message.h"
#include "workspace/drive.h"
#include "workspace/number_text.h"
#include "workspace/sequential_files.h"
#include "workspace/services.h"
#include "workspace/tabrix_session.h"

namespace vorn {

namespace {

// Room of the window's working storage: 22 fields (22^2 coefficients in 500 places) and 10000
// values in all.
constexpr int kMostFields = 22;
constexpr int kMostValues = 10000;
const QString kTable = QStringLiteral("c:\\VORN\\Test\\Text\\Pearson9599KPX.txt");

}  // namespace

ComputeResult correlationCompute(Session& session, const FlexGrid& matrix,
                                 const QList<bool>& selected, CorrelationSheet& sheet) {
    try {
        sheet.grdRSIG.setTextAt(0, 0, QStringLiteral("DF"));
        // Loaded before any check, so an unreadable table fails the compute even for a valid
        // selection.
        loadCriticalTable(session.files, session.drive.resolve(kTable), sheet.grdRSIG, false);
    } catch (const FileError&) {
        inputError(session);
        return ComputeResult::failed();
    } catch (const GridError&) {
        inputError(session);
        return ComputeResult::failed();
    }
    const int records = matrix.rows() - 1;
    std::vector<int> columns;
    for (int c = 1; c < matrix.cols(); ++c) {
        // selected is 0-based over the data columns, while matrix column 0 holds the record
        // identifiers, hence c - 1; value() gives false past the end of the list.
        if (selected.value(c - 1)) {
            columns.push_back(c);
        }
    }
    const int k = static_cast<int>(columns.size());
    if (k > kMostFields) {
        inputError(session, withLimit(kInputError,
                                      QStringLiteral("The correlation takes at most %1 fields at "
                                                     "once; %2 are chosen.")
                                          .arg(kMostFields)
                                          .arg(k)));
        return ComputeResult::failed();
    }
    // Multiplied in 64 bits so the product cannot overflow. For example, 500 records times 21
    // fields are 10,500 values and are refused.
    const long long values = static_cast<long long>(records) * k;
    if (values > kMostValues) {
        inputError(session,
                   withLimit(kInputError, QStringLiteral("The correlation takes at most %1 values "
                                                         "(records times chosen fields); %2 "
                                                         "records times %3 fields are %4.")
                                              .arg(countText(kMostValues), countText(records))
                                              .arg(k)
                                              .arg(countText(values))));
        return ComputeResult::failed();
    }
    // Both limits are checked before emptiness, so too many fields is reported even when there are
    // no records.
    if (records <= 0) {
        inputError(session);
        return ComputeResult::failed(stats::DataProblem::of(stats::DataProblem::Kind::NoRecords));
    }
    // The grid is sized, with its header row and column, before the no-field case returns, so
    // choosing no fields leaves only the corner cell.
    sheet.grdR.resize(k + 1, k + 1);
    if (k == 0) {
        return ComputeResult::done();
    }
    stats::CorrelationRequest request;
    for (const int c : columns) {
        request.fields << matrix.textAt(0, c);
        QStringList cells;
        for (int r = 1; r <= records; ++r) {
            cells << matrix.textAt(r, c);
        }
        request.columns.push_back(cells);
    }
    const stats::CorrelationOutcome outcome = stats::correlate(request);
    if (outcome.problem) {
        inputError(session);
        return ComputeResult::failed(outcome.problem);
    }
    const stats::CorrelationResult& result = outcome.result;
    const FlexGrid::BulkUpdate batch(sheet.grdR);
    for (int a = 1; a <= k; ++a) {
        for (int b = 1; b <= k; ++b) {
            const double r =
                result.r[static_cast<std::size_t>(a - 1)][static_cast<std::size_t>(b - 1)];
            const QString text = stats::correlationText(r);
            sheet.grdR.setTextAt(a, b, text);
            // The colour follows the coefficient as shown, judged at n - 2 degrees of freedom.
            const double shown = std::fabs(*readNumber(text));
            // Cyan beyond the 99% value, green beyond 95%, white on the diagonal. NaN critical
            // values (df < 1) make both comparisons false, so every cell stays white.
            OleColor colour = kWhite;
            if (a != b && shown > result.critical99) {
                colour = kCyan;
            } else if (a != b && shown > result.critical95) {
                colour = kGreen;
            }
            sheet.grdR.setBackColorAt(a, b, colour);
        }
    }
    for (int j = 1; j <= k; ++j) {
        sheet.grdR.setTextAt(0, j, request.fields[j - 1]);
        sheet.grdR.setTextAt(j, 0, request.fields[j - 1]);
    }
    // df < 1 means at most two records; then the label says there is no significance instead of
    // showing NaN critical values.
    sheet.lblCritical =
        result.df >= 1 ? QStringLiteral(
                             "%1 records, DF %2: |r| above %3 is significant at 95%, above %4 at "
                             "99%")
                             .arg(records)
                             .arg(result.df)
                             .arg(stats::correlationText(result.critical95),
                                  stats::correlationText(result.critical99))
                       : QStringLiteral("%1 records leave no degrees of freedom: no significance")
                             .arg(records);
    return ComputeResult::done();
}

}  // namespace vorn
