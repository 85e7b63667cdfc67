#pragma once

#include "console/toolbar_actions.h"

class QWidget;

namespace vorn {

struct ConsoleModel;
struct Session;

// The toolbar keys of the statistics windows: summary statistics (Save10), t-tests (Save5),
// ANOVA (Save6) and correlation (Save7). Each window is loaded at its first opening and goes
// when `console` goes (it reads the console's grid); an open one is brought forward and
// prepared again.
void addStatisticsOpeners(ToolbarActions::ToolOpeners& openers, Session& session,
                          ConsoleModel& model, QWidget* console);

}  // namespace vorn
