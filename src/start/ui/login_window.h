#pragma once

#include <QDialog>

class QLineEdit;
class QPushButton;

namespace vorn {

class PasswordLock;
class Services;

// The modal login window (frmLogin). It stays loaded, hidden, for the whole run after a
// successful login, so a changed password can be put into its password box.
class LoginWindow : public QDialog {
    Q_OBJECT
public:
    LoginWindow(PasswordLock& lock, Services& services, QWidget* parent = nullptr);

    // True only after a matching password.
    bool OK = false;

    QLineEdit* txtUserName = nullptr;
    QLineEdit* txtPassword = nullptr;
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdCancel = nullptr;

    static QString caption();

private:
    void okClicked();
    void cancelClicked();

    PasswordLock& lock_;
    Services& services_;
};

}  // namespace vorn
