#pragma once

#include <QHash>
#include <QList>
#include <QStringList>
#include <array>
#include <utility>

#include "tools/shared/by_label.h"
#include "tools/shared/compute_result.h"
#include "workspace/flex_grid.h"
#include "workspace/grid_types.h"

namespace vorn {

struct Session;

// The value captions of the ANOVA table (between groups, then within) and of the two HSDs.
enum class AnovaCaption {
    lblSS1,
    lbldf1,
    lblMS1,
    lblF,
    lblAlpha1,
    lblSS2,
    lbldf2,
    lblMS2,
    lblHSD05,
    lblHsd01,
    Count
};

inline constexpr std::array<const char*, static_cast<std::size_t>(AnovaCaption::Count)>
    kAnovaCaptionNames{"lblSS1", "lbldf1", "lblMS1", "lblF",     "lblAlpha1",
                       "lblSS2", "lbldf2", "lblMS2", "lblHSD05", "lblHsd01"};
// Every caption has its name: a short list leaves the last one empty.
static_assert(kAnovaCaptionNames.back() != nullptr);

// The caption's name as the window's control carries it.
constexpr const char* designName(AnovaCaption caption) {
    return kAnovaCaptionNames[static_cast<std::size_t>(caption)];
}

// The ANOVA window's results: the two studentized-range tables as their files hold them, the
// Tukey table of differences between the group means, the identifier and mean lists, and the
// captions of the ANOVA table and the HSD values with the colour of lblF and lblAlpha1.
struct AnovaSheet {
    FlexGrid grdTukey{2, 2};
    FlexGrid grdTukey95{23, 11};
    FlexGrid grdTukey99{23, 11};
    QStringList lstVar1;
    QStringList lstMean;
    ByLabel<AnovaCaption, QString> captions;
    OleColor alphaColor = kWhite;
    // What decided the colour of each difference in grdTukey, by (row, column): with groups of
    // unequal size every pair has its own HSD, which the captions (the largest) do not show.
    QHash<std::pair<int, int>, QString> pairNotes;
};

// "Compute" over the fields whose list items are selected. Failed: the input-error message has
// been shown and the window must go; Refused: "Please select 3 or more variables" was shown.
ComputeResult anovaCompute(Session& session, const FlexGrid& matrix, const QList<bool>& selected,
                           AnovaSheet& sheet);

}  // namespace vorn
