/*
 * Runs the one-way analysis of variance behind the ANOVA window and turns its result into the
 * AnovaSheet that the window shows. anovaCompute loads the two studentized-range tables, empties
 * the previous results, takes the selected fields from the matrix and checks their count and the
 * matrix width. It then calls oneWayAnova and formats every figure with the anova_format helpers.
 * The Tukey grid is filled twice: first every cell gets the difference of the two displayed means,
 * then each pair's two cells get that pair's own difference, colour and note.
 */
#include "tools/anova/anova_sheet.h"
#include "tools/shared/limit_message.h"
#include "tools/shared/selected_fields.h"

#include <algorithm>
#include <cmath>

#include "tools/anova/anova_format.h"
#include "tools/anova/one_way_anova.h"
#include "tools/numeric/critical_table.h"
#include "tools/shared/input_error.h"
#include "workspace/drive.h"
#include "workspace/number_text.h"
#include "workspace/sequential_files.h"
#include "workspace/services.h"
#include "workspace/tabrix_session.h"

namespace vorn {

namespace {

// Counts matrix columns, not fields: the message below reports one less of each, so a matrix of 51
// columns reads "at most 49 fields; this one has 50".
constexpr int kMostColumns = 50;
const QString kTable95 = QStringLiteral("c:\\VORN\\Test\\Text\\TukeyKPX95.txt");
const QString kTable99 = QStringLiteral("c:\\VORN\\Test\\Text\\TukeyKPX99.txt");

// Every result of the run before goes, so a run that stops early shows only its own.
void clearResults(AnovaSheet& sheet) {
    // The lists and the pair notes are emptied, and every caption becomes an empty string, so that
    // showSheet blanks the labels.
    sheet.lstMean.clear();
    sheet.captions.fill(QString());
    sheet.alphaColor = kWhite;
    sheet.pairNotes.clear();
}

// A difference is coloured against its own pair's HSD, both as two decimals show them.
OleColor differenceColour(const QString& difference, double hsd05, double hsd01) {
    // The colour is decided on the text as it is shown, not on pair.diff, so it agrees with the
    // digits: a difference shown as 3.00 against an HSD also shown as 3.00 stays white, because
    // 3.00 < 3.00 is false.
    const double shown = *readNumber(difference);
    const auto caption = [](double hsd) {
        return readLeadingNumber(stats::anovaDifferenceText(hsd));
    };
    // The 1 % test comes first, so a difference beyond both HSDs is cyan rather than red.
    if (caption(hsd01) < shown) {
        return kCyan;
    }
    if (caption(hsd05) < shown) {
        return kRed;
    }
    return kWhite;
}

// With groups of unequal size every pair is judged by its own HSD: the caption then gives their
// range and says so, so that a red difference below the largest HSD agrees with what it reads.
QString hsdCaption(const std::vector<stats::AnovaPair>& pairs, double stats::AnovaPair::*hsd,
                   double largest) {
    // With no pairs there is no range to give, so the single largest HSD is shown.
    if (pairs.empty()) {
        return stats::anovaDifferenceText(largest);
    }
    // hsd points at either AnovaPair::hsd05 or AnovaPair::hsd01, so one function serves both
    // captions by taking the smallest and largest of that member over all pairs.
    const auto [low, high] = std::minmax_element(
        pairs.begin(), pairs.end(),
        [hsd](const stats::AnovaPair& a, const stats::AnovaPair& b) { return a.*hsd < b.*hsd; });
    const QString lowText = stats::anovaDifferenceText((*low).*hsd);
    const QString highText = stats::anovaDifferenceText((*high).*hsd);
    // With equal group sizes every pair has the same HSD, so both texts match and one value is
    // shown; they also match when the HSDs differ by less than two decimals show.
    return lowText == highText ? highText
                               : QStringLiteral("%1 to %2 per pair").arg(lowText, highText);
}

}  // namespace

ComputeResult anovaCompute(Session& session, const FlexGrid& matrix, const QList<bool>& selected,
                           AnovaSheet& sheet) {
    try {
        // The tables are loaded before anything is cleared, so a missing or unreadable table file
        // ends the run as Failed and leaves the previous sheet as it was.
        loadCriticalTable(session.files, session.drive.resolve(kTable95), sheet.grdTukey95, true);
        loadCriticalTable(session.files, session.drive.resolve(kTable99), sheet.grdTukey99, true);
    } catch (const FileError&) {
        inputError(session);
        return ComputeResult::failed();
    } catch (const GridError&) {
        inputError(session);
        return ComputeResult::failed();
    }
    FlexGrid& grid = sheet.grdTukey;
    // batch lives until the function returns, so every change to grdTukey below, on every return
    // path, happens inside it.
    const FlexGrid::BulkUpdate batch(grid);
    // Cleared before the checks, so a refused or failed run shows nothing from an earlier run;
    // lstVar1 is refilled with the selected ids even when too few are selected.
    clearResults(sheet);
    sheet.lstVar1.clear();
    SelectedFields fields = takeSelectedFields(matrix, selected, grid);
    sheet.lstVar1 << fields.ids;
    stats::AnovaRequest request;
    request.fields = fields.ids;
    request.columns = std::move(fields.columns);
    const int k = static_cast<int>(request.columns.size());
    if (k < 3) {
        session.services.msgBox(QStringLiteral("Please select 3 or more variables"), Buttons::Ok,
                                Icon::Critical, QString());
        return ComputeResult::refused();
    }
    // The width is checked only after the count, so selecting too few fields gives the Refused
    // message even on an oversized matrix.
    if (matrix.cols() > kMostColumns) {
        inputError(session,
                   withLimit(kInputError, QStringLiteral("The analysis of variance works on a "
                                                         "matrix of at most %1 fields; this one "
                                                         "has %2.")
                                              .arg(kMostColumns - 1)
                                              .arg(countText(matrix.cols() - 1))));
        return ComputeResult::failed();
    }
    const stats::AnovaOutcome outcome = stats::oneWayAnova(request);
    if (outcome.problem) {
        inputError(session);
        // The data problem goes back with the Failed result, after the input-error message.
        return ComputeResult::failed(outcome.problem);
    }
    const stats::AnovaResult& r = outcome.result;
    for (const double mean : r.mean) {
        sheet.lstMean << stats::anovaMeanText(mean);
    }
    auto& c = sheet.captions;
    using enum AnovaCaption;
    c[lblSS1] = stats::anovaSumOfSquaresText(r.ssBetween);
    c[lblSS2] = stats::anovaSumOfSquaresText(r.ssWithin);
    c[lbldf1] = stats::anovaDegreesText(r.dfBetween);
    c[lbldf2] = stats::anovaDegreesText(r.dfWithin);
    c[lblMS1] = stats::anovaMeanSquareText(r.msBetween);
    c[lblMS2] = stats::anovaMeanSquareText(r.msWithin);
    c[lblF] = stats::anovaFText(r.f);
    c[lblAlpha1] = stats::anovaProbabilityText(r.p);
    // p at or below .01 colours F and its probability cyan, at or below .05 red, and white
    // otherwise: p = 0.03 gives red.
    sheet.alphaColor = r.p <= 0.01 ? kCyan : r.p <= 0.05 ? kRed : kWhite;
    c[lblHSD05] = hsdCaption(r.pairs, &stats::AnovaPair::hsd05, r.hsd05);
    c[lblHsd01] = hsdCaption(r.pairs, &stats::AnovaPair::hsd01, r.hsd01);

    // Rows and columns 1..k stand for the groups in selection order. Each cell starts white with
    // the difference of the two displayed means, so the diagonal shows 0.00 and keeps no note.
    for (int i = 1; i <= k; ++i) {
        for (int j = 1; j <= k; ++j) {
            const double diff = std::fabs(r.mean[static_cast<std::size_t>(j - 1)] -
                                          r.mean[static_cast<std::size_t>(i - 1)]);
            grid.setTextAt(i, j, stats::anovaDifferenceText(diff));
            grid.setBackColorAt(i, j, kWhite);
        }
    }
    sheet.pairNotes.clear();
    // pair.diff comes from the shifted group means rather than from r.mean, and these cells keep
    // the pair's value over the first fill.
    for (const stats::AnovaPair& pair : r.pairs) {
        const QString text = stats::anovaDifferenceText(pair.diff);
        const OleColor colour = differenceColour(text, pair.hsd05, pair.hsd01);
        const QString note =
            QStringLiteral("%1 and %2: difference %3, HSD(.05) %4, HSD(.01) %5, Tukey p %6")
                .arg(request.fields[pair.a], request.fields[pair.b], text,
                     stats::anovaDifferenceText(pair.hsd05), stats::anovaDifferenceText(pair.hsd01),
                     stats::anovaProbabilityText(pair.p));
        // Both (a, b) and (b, a) get the same text, colour and note, which keeps the table
        // symmetric. The +1 maps selection positions 0..k-1 to grid rows and columns 1..k, the
        // keys the window looks up for cell notes.
        for (const auto& [i, j] :
             {std::pair{pair.a + 1, pair.b + 1}, std::pair{pair.b + 1, pair.a + 1}}) {
            grid.setTextAt(i, j, text);
            grid.setBackColorAt(i, j, colour);
            sheet.pairNotes.insert({i, j}, note);
        }
    }
    return ComputeResult::done();
}

}  // namespace vorn
