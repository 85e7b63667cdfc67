#pragma once

#include <QMainWindow>

class QPushButton;
class QLabel;
class QAction;

namespace vorn {

class ClickableLabel;
struct Session;

// The start screen (frmStartup): create or load a matrix, read about the product, change the
// password, help, About, or end the program.
class StartScreen : public QMainWindow {
    Q_OBJECT
public:
    // changePassword: the "by VORN" label's action (the password change).
    StartScreen(Session& session, std::function<void()> changePassword, QWidget* parent = nullptr);

    QPushButton* cmdImmediate = nullptr;
    QPushButton* cmdExisting = nullptr;
    QPushButton* Command1 = nullptr;
    ClickableLabel* lblWhat = nullptr;
    ClickableLabel* lblDisclaimer = nullptr;
    ClickableLabel* lblMaker = nullptr;
    QAction* HELP = nullptr;
    QAction* About = nullptr;

private:
    QWidget* buildLogo();
    QWidget* buildHeading();
    QWidget* buildCommands();

    Session& session_;
};

}  // namespace vorn
