#pragma once

#include <QDialog>

class QLabel;
class QPushButton;

namespace vorn {

struct Session;

// The About box (frmAbout). OK brings a fresh start screen back.
class AboutBox : public QDialog {
    Q_OBJECT
public:
    explicit AboutBox(Session& session, QWidget* parent = nullptr);

    QLabel* picIcon = nullptr;
    QLabel* lblTitle = nullptr;
    QLabel* lblVersion = nullptr;
    QLabel* lblDescription = nullptr;
    QLabel* lblDisclaimer = nullptr;
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdSysInfo = nullptr;

    static QString description();

protected:
    // The close box and Esc act as OK, so the user is never left without a window.
    void reject() override;

private:
    Session& session_;
};

}  // namespace vorn
