/*
 * Registers openers for the four statistics windows under their toolbar keys. All four lambdas
 * share one Windows struct of QPointers, so each window is created once by load and reused at
 * later openings. load also ties the window's deletion to the destruction of the console. present
 * maximises the window and brings it to the front.
 */
#include "tools/shared/ui/statistics_windows.h"

#include <QPointer>
#include <memory>

#include "tools/anova/ui/anova_window.h"
#include "tools/correlation/ui/correlation_window.h"
#include "tools/summary/ui/summary_window.h"
#include "tools/ttest/ui/ttest_window.h"

namespace vorn {

namespace {

// A window of its own (the console's style sheet is not its business) that goes with the
// console: it reads the console's grid, which goes with it too.
template <typename W>
W* load(QPointer<W>& window, Session& session, ConsoleModel& model, QWidget* console) {
    // A QPointer becomes null once its window is deleted, so the next opening builds a new window.
    if (!window) {
        window = new W(session, model);
        // The window is the connection's context, so the connection goes away if the window dies
        // first. The lambda's own QPointer turns the delete into a no-op if the window is already
        // gone.
        QObject::connect(console, &QObject::destroyed, window,
                         [w = QPointer<W>(window)] { delete w.data(); });
    }
    return window;
}

void present(QWidget* window) {
    window->showMaximized();
    window->raise();
    window->activateWindow();
}

}  // namespace

void addStatisticsOpeners(ToolbarActions::ToolOpeners& openers, Session& session,
                          ConsoleModel& model, QWidget* console) {
    struct Windows {
        QPointer<SummaryWindow> summary;
        QPointer<TTestWindow> tTest;
        QPointer<AnovaWindow> anova;
        QPointer<CorrelationWindow> correlation;
    };
    // The shared_ptr keeps the struct alive as long as any copied opener lambda lives. session and
    // model are captured by reference and must outlive the openers.
    const auto windows = std::make_shared<Windows>();
    openers.insert(QStringLiteral("Save10"),
                   [windows, &session, &model, console](const ToolbarActions::ToolPreparation& p) {
                       SummaryWindow* w = load(windows->summary, session, model, console);
                       // The summary window is shown first and then prepared with the chosen ids.
                       // The other three windows add the ids to their lists first and are shown
                       // after.
                       present(w);
                       w->prepare(p.fieldIds);
                   });
    openers.insert(QStringLiteral("Save5"),
                   [windows, &session, &model, console](const ToolbarActions::ToolPreparation& p) {
                       TTestWindow* w = load(windows->tTest, session, model, console);
                       w->appendFields(p.fieldIds);
                       present(w);
                   });
    openers.insert(QStringLiteral("Save6"),
                   [windows, &session, &model, console](const ToolbarActions::ToolPreparation& p) {
                       AnovaWindow* w = load(windows->anova, session, model, console);
                       w->appendFields(p.fieldIds);
                       present(w);
                   });
    openers.insert(QStringLiteral("Save7"),
                   [windows, &session, &model, console](const ToolbarActions::ToolPreparation& p) {
                       CorrelationWindow* w = load(windows->correlation, session, model, console);
                       w->appendFields(p.fieldIds);
                       present(w);
                   });
}

}  // namespace vorn
