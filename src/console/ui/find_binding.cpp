/*
 * Binds the Find frame's controls to FindOperations for one console. A FindPanelView, parented to
 * the window, holds the frame's state in its panel. Every handler changes that state through an
 * operation and then calls show, which puts visibility, text and ticks back on the controls. Find
 * and Find Next run when ticked and call their untick operations when unticked. Exit also hands
 * over and redraws the console's shared sort panel.
 */
#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>

#include "console/find_operations.h"
#include "console/ui/command_bindings.h"
#include "console/ui/console_window.h"
#include "console/ui/sort_panel_view.h"
#include "qt/commands.h"

namespace vorn {

namespace {

// The Find frame's state for one console, and how it is put on the console's controls.
class FindPanelView : public QObject {
public:
    explicit FindPanelView(ConsoleWindow& window) : QObject(&window), window_(window) {}

    FindPanel panel;

    void show() {
        ConsoleWindow& w = window_;
        for (QWidget* control : std::initializer_list<QWidget*>{w.fraFind, w.txtString, w.chkFind,
                                                                w.chkNext, w.txtExit}) {
            control->setVisible(panel.shown);
        }
        // Match Case has its own visibility flag, apart from the rest of the frame.
        w.chkCase->setVisible(panel.caseShown);
        setTextQuietly(w.txtString, panel.text);
        setCheckedQuietly(w.chkCase, panel.matchCase);
        setCheckedQuietly(w.chkFind, panel.findTicked);
        setCheckedQuietly(w.chkNext, panel.nextTicked);
        setCheckedQuietly(w.txtExit, panel.exitTicked);
    }

private:
    ConsoleWindow& window_;
};

}  // namespace

void bindFindCommands(ConsoleWindow& w) {
    auto* view = new FindPanelView(w);
    FindPanel& panel = view->panel;
    // Every reaction ends by putting the frame's state back on its controls.
    const auto reacting = [view](auto action) {
        return [view, action](auto... args) {
            action(args...);
            view->show();
        };
    };
    onCommand(w.mnuFind,
              reacting([&w, &panel] { FindOperations::open(w.session(), w.model(), panel); }));
    onTextChanged(w.txtString, reacting([&panel](const QString& text) {
                      FindOperations::editText(panel, text);
                  }));
    // Match Case does nothing by itself; Find and Find Next read it.
    onTick(w.chkCase, reacting([&panel](bool ticked) { panel.matchCase = ticked; }));
    onTick(w.chkFind, reacting([&w, &panel](bool ticked) {
               if (ticked) {
                   FindOperations::find(w.session(), w.model(), panel);
               } else {
                   FindOperations::untickFind(w.session(), w.model(), panel);
               }
           }));
    onTick(w.chkNext, reacting([&w, &panel](bool ticked) {
               if (ticked) {
                   FindOperations::findNext(w.session(), w.model(), panel);
               } else {
                   FindOperations::untickFindNext(w.session(), w.model(), panel);
               }
           }));
    // The tick value is ignored, so any change of Exit runs the exit. The sort panel is redrawn
    // afterward because the exit is handed its state.
    onTick(w.txtExit, reacting([&w, &panel](bool) {
               SortPanelView& sort = w.sortPanel();
               FindOperations::exit(w.model(), panel, sort.panel());
               sort.showAll();
           }));
}

}  // namespace vorn
