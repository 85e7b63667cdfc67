#pragma once

#include <QHash>
#include <QString>
#include <QStringList>
#include <functional>

namespace vorn {

class FlexGrid;
struct ConsoleModel;
struct Session;

// What the console's toolbar, its menu entries VBA, Extended Operations and Webrova, the list
// Functions and the button cmdVBA do, apart from their widgets.
namespace ToolbarActions {

// The text of the toolbar's first button ("Save"), shown in an INFO message.
QString toolbarDescription();
void showToolbarDescription(Session& session);

// Walks row 0 of the grid from column 1 to the last column and returns the field identifiers in
// column order, empty ones included: item i stands for matrix column i + 1. The grid's current
// cell is left at row 0 of the last column.
QStringList takeFieldIdentifiers(FlexGrid& grid);

// What the toolbar hands an analysis window before it is shown. `fieldIds` is filled only for
// the windows that have a field list (keys Save4 to Save10); `rows` and `cols` are the grid's
// counts, identifier row and column included, which the random and prime windows propose.
struct ToolPreparation {
    QStringList fieldIds;
    int rows = 0;
    int cols = 0;
};

// Loads the analysis window of one toolbar key, fills it from the preparation as its own
// design asks (clearing its list first or appending to it) and shows it, modeless.
using ToolOpener = std::function<void(const ToolPreparation&)>;
using ToolOpeners = QHash<QString, ToolOpener>;

// A toolbar click by the button's key. "Save" shows the toolbar description; a key with an
// opener gets its preparation and its window. Any other key, and a key whose window is not part
// of the program yet, does nothing: the grid, the workspace and the services stay untouched.
void toolbarClick(Session& session, ConsoleModel& console, const QString& key,
                  const ToolOpeners& openers);

// A click on item `index` of the list Functions. Returns whether the list stays visible: the
// categories show their message and keep it; "Xit" hides it.
bool functionsClick(Session& session, ConsoleModel& console, int index);

// VBA: asks for a command line and starts it, without a shell and without waiting. Whatever
// happens, the grid has the focus afterwards.
void shellOut(Session& session, ConsoleModel& console);

// Webrova: the internet portal window of tabrix itself.
void openPortal(Session& session);

}  // namespace ToolbarActions

}  // namespace vorn
