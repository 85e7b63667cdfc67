#pragma once

#include <QString>

class QGridLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

namespace vorn {

// Builds the plain form the random and prime windows share: a red-on-white heading, labelled
// boxes one a line, notes, and a column of buttons, on a grey window that opens maximised.
class ToolForm {
public:
    ToolForm(QWidget* window, const QString& heading, const char* headingName);

    QLineEdit* addBox(const QString& caption, const char* labelName, const char* boxName);
    // A box that shows a figure for information only: read-only and passed by Tab. The window
    // opens in the first box of the other kind.
    QLineEdit* addInformationBox(const QString& caption, const char* labelName,
                                 const char* boxName);
    QLabel* addNote(const QString& text, const char* designName);
    QPushButton* addButton(const QString& caption, const char* designName);
    // Lays the buttons out beside the boxes.
    void finish();

    QLabel* title = nullptr;

private:
    QWidget* window_;
    QGridLayout* boxes_;
    QGridLayout* buttons_;
    int boxRow_ = 0;
    int buttonRow_ = 0;
    QLineEdit* firstInput_ = nullptr;
};

}  // namespace vorn
