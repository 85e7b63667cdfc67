#pragma once

#include <QHash>
#include <QList>
#include <QStringList>
#include <utility>

#include "workspace/flex_grid.h"
#include "workspace/grid_types.h"

namespace vorn {

struct Session;

// The ANOVA window's results: the two studentized-range tables as their files hold them, the
// Tukey table of differences between the group means, the identifier and mean lists, and the
// captions of the ANOVA table and the HSD values by their names (lblSS1, lbldf1, lblMS1, lblF,
// lblAlpha1, lblSS2, lbldf2, lblMS2, lblHSD05, lblHsd01) with the colour of lblF and lblAlpha1.
struct AnovaSheet {
    FlexGrid grdTukey{2, 2};
    FlexGrid grdTukey95{23, 11};
    FlexGrid grdTukey99{23, 11};
    QStringList lstVar1;
    QStringList lstMean;
    QHash<QString, QString> captions;
    OleColor alphaColor = kWhite;
    // What decided the colour of each difference in grdTukey, by (row, column): with groups of
    // unequal size every pair has its own HSD, which the captions (the largest) do not show.
    QHash<std::pair<int, int>, QString> pairNotes;
};

enum class AnovaOutcomeKind { Done, TooFewFields, Failed };

// "Compute" over the fields whose list items are selected. Failed: the input-error message has
// been shown and the window must go; TooFewFields: "Please select 3 or more variables" was shown.
AnovaOutcomeKind anovaCompute(Session& session, const FlexGrid& matrix, const QList<bool>& selected,
                              AnovaSheet& sheet);

}  // namespace vorn
