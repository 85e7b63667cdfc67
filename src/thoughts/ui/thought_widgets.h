#pragma once

#include <QString>

class QLabel;
class QPlainTextEdit;

namespace vorn {

// The pieces the thought windows share: the red "Roamly++" banner, red bold captions, and the
// conversion between the files' CR LF and the text boxes' line breaks.
QLabel* makeBanner(const char* designName);
QLabel* makeRedCaption(const QString& caption, const char* designName);
QPlainTextEdit* makeNoteBox(const char* designName, const QString& accessibleName,
                            const QString& toolTip, const char* background);
QString toBoxText(const QString& crlfText);

}  // namespace vorn
