#pragma once

#include <QList>
#include <QString>
#include <initializer_list>

#include "workspace/grid_types.h"

class QLabel;
class QLayout;
class QListWidget;
class QPushButton;
class QWidget;

namespace vorn {

class FlexGrid;
class GridView;
struct InfoUse;
struct Session;
class TabrixWindows;

// Pieces the statistics windows share.

// A caption in a named font, text colour and background.
QLabel* toolLabel(const QString& text, const char* designName, const QString& family = {},
                  double points = 0, bool bold = false, OleColor textColour = kBlack,
                  OleColor background = kDefaultCellColor);

// A legend: the caption on the colour it explains.
QLabel* legendLabel(const QString& text, const char* designName, OleColor background);

// A field list whose every click toggles its item (the windows' multiple selection).
QListWidget* fieldSelectionList(const char* designName, const QString& accessibleName);
QList<bool> selectedItems(const QListWidget* list);

// A read-only grid showing a result table.
GridView* resultGrid(FlexGrid& grid, const char* designName, const QString& accessibleName);

// Lets a result grid be as tall as its rows need (and at least `least`), so the space below its
// last row goes to what stands under it.
void fitGridHeight(GridView* view, int least);

// Unloads the window (through `unload`) and brings the console back, loading it if needed.
void returnToConsole(Session& session, void (TabrixWindows::*unload)());

// The commands every statistics window ends with: `print` prints the window, `back` returns to
// the console through `unload`, and the title bar's close box does what `back` does.
void bindPrintAndReturn(QWidget* window, Session& session, QPushButton* print, QPushButton* back,
                        void (TabrixWindows::*unload)());

// The commands of the windows that fill the console with generated sets: `back` returns to the
// console through `unload`, `home` goes to the input source with the keyboard wizard started
// afresh, `what` shows the information text `use` in the text box of form `infoForm`, and the
// title bar's close box does what `back` does.
struct SetWindowCommands {
    QPushButton* back;
    QPushButton* home;
    QPushButton* what;
};
void bindSetWindowCommands(QWidget* window, Session& session, SetWindowCommands commands,
                           void (TabrixWindows::*unload)(), const InfoUse& use,
                           const char* infoForm);

// A part of a statistics window's column of parts: a layout or a control, with its share of
// the height left over.
struct ToolPart {
    ToolPart(QLayout* part, int share = 0) : layout(part), stretch(share) {}
    ToolPart(QWidget* part, int share = 0) : widget(part), stretch(share) {}
    QLayout* layout = nullptr;
    QWidget* widget = nullptr;
    int stretch = 0;
};

// The statistics windows' frame: the heading, the parts one under another, and the Print and
// return commands at the bottom right.
void layOutToolWindow(QWidget* window, QLayout* heading, std::initializer_list<ToolPart> parts,
                      QPushButton* print, QPushButton* back);

// Shows the window's information text `use` in the text box of the form named `infoForm`.
void showToolInformation(Session& session, const InfoUse& use, const char* infoForm);

}  // namespace vorn
