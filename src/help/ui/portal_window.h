#pragma once

#include <QWidget>

class QLabel;
class QLineEdit;
class QPushButton;

namespace vorn {

struct Session;

// The internet portal window of tabrix (frmBug): a web page, a mail message and another copy of
// the spreadsheet program. Its own buttons never unload it, so it keeps what the user typed.
class PortalWindow : public QWidget {
    Q_OBJECT
public:
    explicit PortalWindow(Session& session, QWidget* parent = nullptr);

    QLabel* lblTitle = nullptr;
    QLabel* lblURL = nullptr;
    QLineEdit* Text1 = nullptr;
    QPushButton* cmdURL = nullptr;
    QLabel* lblBug = nullptr;
    QLineEdit* Text2 = nullptr;
    QPushButton* cmdBUG = nullptr;
    QLabel* Label1 = nullptr;
    QLineEdit* Text3 = nullptr;
    QPushButton* Command2 = nullptr;
    QPushButton* cmdExit = nullptr;
    QPushButton* Command1 = nullptr;

private:
    QWidget* buildForm();
    void wireCommands();

    Session& session_;
};

}  // namespace vorn
