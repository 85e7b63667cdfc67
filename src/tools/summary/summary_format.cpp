/*
 * Turns a SummaryResult into the sixteen rows shared by the summary window and the command line,
 * each row pairing a value caption, its fixed text and the value text. The vector's order is the
 * enum's order, so Label33 and Label36 come before Label32 and Label35. A measure that is absent
 * becomes empty text. The geometric and harmonic means show "XXXXX" only when the arithmetic mean
 * exists but they do not.
 */
#include "tools/summary/summary_format.h"

#include "workspace/number_text.h"

namespace vorn::stats {

namespace {

// The mean mask has one more integer digit place than the moment mask.
const QString kMeanMask = QStringLiteral("########.000");
const QString kMomentMask = QStringLiteral("#######.000");
const QString kImpossible = QStringLiteral("XXXXX");

QString masked(const std::optional<double>& value, const QString& mask) {
    return value ? formatMask(*value, mask) : QString();
}

// Shown once the mean is: the mean that cannot be computed says so.
QString meanOrImpossible(const SummaryResult& r, const std::optional<double>& value) {
    // With no arithmetic mean (no records), both other means stay blank rather than "XXXXX".
    if (!r.mean) {
        return {};
    }
    return value ? formatMask(*value, kMeanMask) : kImpossible;
}

}  // namespace

std::vector<SummaryFigure> summaryFigures(const SummaryResult& r) {
    // Captions are ASCII literals, so they are read as Latin-1.
    const auto figure = [](SummaryLabel label, const char* caption, QString text) {
        return SummaryFigure{label, QString::fromLatin1(caption), std::move(text)};
    };
    using enum SummaryLabel;
    // The median is gated by r.mean like the other means, so a field without records shows no
    // median.
    return {
        figure(Label20, "Number of Data Points", plainNumberText(r.n)),
        figure(Label21, "Arithmetic Mean", masked(r.mean, kMeanMask)),
        figure(Label22, "Geometric Mean", meanOrImpossible(r, r.geometricMean)),
        figure(Label23, "Harmonic Mean", meanOrImpossible(r, r.harmonicMean)),
        figure(Label24, "Median", r.mean && r.median ? plainNumberText(*r.median) : QString()),
        figure(Label25, "Variance", masked(r.variance, kMeanMask)),
        figure(Label26, "Standard Deviation", masked(r.sd, kMeanMask)),
        figure(Label27, "Probable Error", masked(r.probableError, kMeanMask)),
        figure(Label28, "Smallest Element", masked(r.min, kMeanMask)),
        figure(Label29, "Largest Element", masked(r.max, kMeanMask)),
        figure(Label30, "Range", masked(r.range, kMeanMask)),
        figure(Label31, "Pearsonian Skewness:", masked(r.pearsonSkewness, kMeanMask)),
        figure(Label33, " 3rd Moment", masked(r.m3, kMomentMask)),
        figure(Label36, "Sk-Standardized", masked(r.skewness, kMomentMask)),
        figure(Label32, "Fourth Moment-Kurtosis", masked(r.m4, kMomentMask)),
        figure(Label35, "KU-Standarized", masked(r.kurtosis, kMomentMask)),
    };
}

}  // namespace vorn::stats
