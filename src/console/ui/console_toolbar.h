#pragma once

#include <QString>
#include <array>

class QToolBar;

namespace vorn {

// One button of the console's toolbar: the key its click is dispatched on and its descriptive
// text, which is also its tool tip and its name for assistive technology.
struct ToolbarButton {
    const char* key;
    const char* description;
};

// The buttons in order. The keys skip Save9.
inline constexpr std::array<ToolbarButton, 10> kToolbarButtons{{
    {"Save", "Toolbar Description"},
    {"Save1", "Random Sets"},
    {"Save2", "Prime Numbers"},
    {"Save3", "PassKey"},
    {"Save4", "Merlin - The Forecaster"},
    {"Save5", "Gossett - The Mediator"},
    {"Save6", " Fisher+Tukey - One Way ANOVA"},
    {"Save7", "Correlation"},
    {"Save8", "Cashflow Analysis"},
    {"Save10", "Summary Statistics"},
}};

// The toolbar tblNew with one action per button, each named by its key.
QToolBar* makeConsoleToolbar();

}  // namespace vorn
