#pragma once

#include <array>
#include <cstddef>

namespace vorn {

// The value captions of the summary statistics window, top to bottom (the rows' order, which
// puts Label33 and Label36 before Label32 and Label35).
enum class SummaryLabel {
    Label20,  // "Number of Data Points"
    Label21,  // "Arithmetic Mean"
    Label22,  // "Geometric Mean"
    Label23,  // "Harmonic Mean"
    Label24,  // "Median"
    Label25,  // "Variance"
    Label26,  // "Standard Deviation"
    Label27,  // "Probable Error"
    Label28,  // "Smallest Element"
    Label29,  // "Largest Element"
    Label30,  // "Range"
    Label31,  // "Pearsonian Skewness:"
    Label33,  // " 3rd Moment"
    Label36,  // "Sk-Standardized"
    Label32,  // "Fourth Moment-Kurtosis"
    Label35,  // "KU-Standarized"
    Count
};

inline constexpr std::array<const char*, static_cast<std::size_t>(SummaryLabel::Count)>
    kSummaryLabelNames{"Label20", "Label21", "Label22", "Label23", "Label24", "Label25",
                       "Label26", "Label27", "Label28", "Label29", "Label30", "Label31",
                       "Label33", "Label36", "Label32", "Label35"};

// Every caption has its name: a short list leaves the last one empty.
static_assert(kSummaryLabelNames.back() != nullptr);

// The caption's name as the window's control carries it.
constexpr const char* designName(SummaryLabel label) {
    return kSummaryLabelNames[static_cast<std::size_t>(label)];
}

}  // namespace vorn
