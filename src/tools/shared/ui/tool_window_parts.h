#pragma once

#include <QList>
#include <QString>

#include "workspace/grid_types.h"

class QLabel;
class QListWidget;
class QPushButton;
class QWidget;

namespace vorn {

class FlexGrid;
class GridView;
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

// Unloads the window (through `unload`) and brings the console back, loading it if needed.
void returnToConsole(Session& session, void (TabrixWindows::*unload)());

// The commands every statistics window ends with: `print` prints the window, `back` returns to
// the console through `unload`, and the title bar's close box does what `back` does.
void bindPrintAndReturn(QWidget* window, Session& session, QPushButton* print, QPushButton* back,
                        void (TabrixWindows::*unload)());

}  // namespace vorn
