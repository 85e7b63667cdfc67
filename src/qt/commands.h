#pragma once

#include <QString>
#include <functional>

class QAbstractButton;
class QAbstractItemView;
class QAction;
class QCheckBox;
class QLineEdit;
class QListWidget;

namespace vorn {

// Commands run however their control is used: mouse, keyboard, menu, or assistive technology
// (whose "press" clicks a button and whose "toggle" only toggles a check box). State shown on the
// controls is set quietly, so putting it there never runs a command.

// A push button's command.
void onCommand(QAbstractButton* button, std::function<void()> action);
// A menu entry's command.
void onCommand(QAction* entry, std::function<void()> action);
// A check box that acts when it is ticked or unticked, by whatever means; `action` gets the new
// tick.
void onTick(QCheckBox* box, std::function<void(bool ticked)> action);
// A list of commands: a click on an item, Return or Enter on the current one, or a screen
// reader's selection of an item chooses it. Moving through the list with the arrow keys does
// not: a choice may sort the matrix or open a dialog.
void onItemChosen(QListWidget* list, std::function<void(int row)> choose);
// A text box whose every change counts, typed, pasted, set by an input method or by assistive
// technology.
void onTextChanged(QLineEdit* box, std::function<void(const QString&)> action);

void setCheckedQuietly(QAbstractButton* button, bool checked);
void setTextQuietly(QLineEdit* box, const QString& text);

}  // namespace vorn
