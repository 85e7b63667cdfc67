#pragma once

#include <QString>
#include <QStringList>
#include <initializer_list>

#include "workspace/grid_types.h"

class QAbstractItemView;
class QCheckBox;
class QGroupBox;
class QListWidget;
class QPushButton;
class QRadioButton;
class QWidget;

namespace vorn {

// Makers for the windows' controls: each gets its design name, caption and tool tip in one call,
// so the window's building code reads like its list of controls.
QRadioButton* makeOption(const QString& caption, const char* designName,
                         const QString& toolTip = {});
QPushButton* makeButton(const QString& caption, const char* designName,
                        const QString& toolTip = {});
QCheckBox* makeCheck(const QString& caption, const char* designName);
QGroupBox* makeFrame(const QString& caption, const char* designName);
// A list box, named for assistive technology by `accessibleName` (the console's lists have no
// labels of their own).
QListWidget* makeList(const char* designName, const QString& accessibleName,
                      const QStringList& items = {}, const QString& toolTip = {});
// Makes a list that only shows results no stop of the Tab key, which would otherwise pass
// through every such list on its way to the next thing to do. The mouse and assistive
// technology still reach it.
void makeDisplayOnly(QAbstractItemView* list);

// Looks.
void paintButton(QPushButton* button, OleColor background, OleColor text);
void paintOption(QRadioButton* option, OleColor background);
void setTextColor(QWidget* widget, OleColor color);
void setSmallFont(QWidget* widget);

// Hides every widget given.
void hideAll(std::initializer_list<QWidget*> widgets);

}  // namespace vorn
