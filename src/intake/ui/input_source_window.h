#pragma once

#include <QWidget>

class QPushButton;
class QRadioButton;

namespace vorn {

struct Session;

// The input source window (frmIntro): where a matrix comes from.
class InputSourceWindow : public QWidget {
    Q_OBJECT
public:
    explicit InputSourceWindow(Session& session, QWidget* parent = nullptr);

    QRadioButton* optKeyboardSelect = nullptr;
    QRadioButton* optFileSelect = nullptr;
    QRadioButton* optASCIIIN = nullptr;
    QRadioButton* optAccessIn = nullptr;
    QRadioButton* optdBaseIn = nullptr;
    QRadioButton* optLotusIn = nullptr;
    QRadioButton* optParadoxIn = nullptr;
    QPushButton* cmdPresto = nullptr;
    QPushButton* cmdExit = nullptr;

    // Returns every source option to unselected.
    void clearOptions();

private:
    QWidget* buildHeader();
    QWidget* buildSources();
    QWidget* buildButtons();

    Session& session_;
};

}  // namespace vorn
