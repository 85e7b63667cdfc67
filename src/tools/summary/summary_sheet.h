#pragma once

#include <QString>
#include <vector>

#include "tools/shared/by_label.h"
#include "tools/shared/compute_result.h"
#include "tools/summary/summary_labels.h"

namespace vorn {

class FlexGrid;
struct Session;

// What the summary statistics window shows besides its fixed captions: the chosen field's
// identifier (Label1), the sixteen value captions (Label20 .. Label36), the two notices and the
// values of the modal list.
struct SummarySheet {
    QString Label1;
    ByLabel<SummaryLabel, QString> values;
    bool Label18Visible = false;  // "Geometric Mean Cannot Be Computed From This Data"
    bool Label19Visible = false;  // "Harmonic Mean Cannot Be Computed From This Data"
    std::vector<double> modal;    // ascending; the list shows them as text, sorted as text

    // The toolbar blanks them when it opens the window.
    void blankValues() { values.fill(QString()); }
};

// A click on the field list: computes the field at list index `index` (matrix column index + 1)
// and shows it on the sheet. Refused: a non-numeric or empty cell stopped it with the
// "Non-Numeric Data" message and nothing changed (an index outside the matrix is refused without
// a word). Failed: a field too short for a measure, or a measure beyond the double range, shows
// what it could, the other captions empty, and then the "Input format error" message; the modal
// list is shown all the same.
ComputeResult summaryFieldClick(Session& session, const FlexGrid& matrix, int index,
                                SummarySheet& sheet);

}  // namespace vorn
