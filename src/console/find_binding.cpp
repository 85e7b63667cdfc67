/*
 * Connects the Find frame's menu item, text box and tick boxes to FindOperations. The frame's
 * state is kept in a FindPanelView owned by the console window, and the controls are repainted
 * from that state after every reaction.
 */
#include <QAction>
#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>

#include "console/command_bindings.h"
#include "console/console_window.h"
#include "console/find_operations.h"
#include "console/sort_panel_view.h"

namespace vorn {

namespace {

// The Find frame's state for one console, and how it is put on the console's controls.
class FindPanelView : public QObject {
public:
    // Parented to the window, so it lives as long as the window and is deleted with it.
    explicit FindPanelView(ConsoleWindow& window) : QObject(&window), window_(window) {}

    FindPanel panel;

    void show() {
        ConsoleWindow& w = window_;
        for (QWidget* control : std::initializer_list<QWidget*>{w.fraFind, w.txtString, w.chkFind,
                                                                w.chkNext, w.txtExit}) {
            control->setVisible(panel.shown);
        }
        w.chkCase->setVisible(panel.caseShown);
        // setText runs only when the state differs from the box, so the cursor is not moved while
        // the user types. The two differ only when an operation rewrote the text, such as Find
        // lowering it or Exit clearing it.
        if (w.txtString->text() != panel.text) {
            w.txtString->setText(panel.text);
        }
        w.chkCase->setChecked(panel.matchCase);
        w.chkFind->setChecked(panel.findTicked);
        w.chkNext->setChecked(panel.nextTicked);
        w.txtExit->setChecked(panel.exitTicked);
    }

private:
    ConsoleWindow& window_;
};

}  // namespace

void bindFindCommands(ConsoleWindow& w) {
    auto* view = new FindPanelView(w);
    // A reference into the view, which outlives this function, so the lambdas below may capture
    // it.
    FindPanel& panel = view->panel;
    // Every reaction ends by putting the frame's state back on its controls.
    const auto react = [&w, view](auto* control, auto signal, auto action) {
        // The window is the connection's context, so no reaction outlives it; the signal's
        // arguments are passed on to the action unchanged.
        QObject::connect(control, signal, &w, [view, action](auto... args) {
            action(args...);
            view->show();
        });
    };
    react(w.mnuFind, &QAction::triggered,
          [&w, &panel](bool) { FindOperations::open(w.session(), w.model(), panel); });
    react(w.txtString, &QLineEdit::textEdited,
          [&panel](const QString& text) { FindOperations::editText(panel, text); });
    // Match Case does nothing by itself; Find and Find Next read it.
    react(w.chkCase, &QCheckBox::clicked, [&panel](bool ticked) { panel.matchCase = ticked; });
    react(w.chkFind, &QCheckBox::clicked, [&w, &panel](bool ticked) {
        if (ticked) {
            FindOperations::find(w.session(), w.model(), panel);
        } else {
            FindOperations::untickFind(w.session(), w.model(), panel);
        }
    });
    react(w.chkNext, &QCheckBox::clicked, [&w, &panel](bool ticked) {
        if (ticked) {
            FindOperations::findNext(w.session(), w.model(), panel);
        } else {
            FindOperations::untickFindNext(w.session(), w.model(), panel);
        }
    });
    react(w.txtExit, &QCheckBox::clicked, [&w, &panel](bool) {
        // Exit also closes the Sort panel, so both panels are repainted: the Sort panel here, the
        // Find frame by react.
        SortPanelView& sort = SortPanelView::of(w);
        FindOperations::exit(w.model(), panel, sort.panel());
        sort.showAll();
    });
}

}  // namespace vorn
