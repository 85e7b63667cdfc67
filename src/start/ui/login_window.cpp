/*
 * Builds the login dialog and checks the typed password against a PasswordLock. OK runs the check
 * under a busy pointer. A damaged password file or a wrong password is reported and the password
 * selected for retyping. Only an accepted password sets the OK field and accepts the dialog.
 * Cancel, Esc and the close box clear OK and reject.
 */
#include "start/ui/login_window.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "qt/app_icon.h"
#include "qt/design_name.h"
#include "start/password_lock.h"
#include "workspace/services.h"

namespace vorn {

QString LoginWindow::caption() {
    // Thirty-three spaces separate the two words of the title.
    return QStringLiteral("Tabrix Login") + QString(33, QLatin1Char(' ')) +
           QStringLiteral("Tabrix");
}

LoginWindow::LoginWindow(PasswordLock& lock, Services& services, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint),
      lock_(lock),
      services_(services) {
    withDesignName(this, "frmLogin");
    setWindowTitle(caption());
    setWindowIcon(tabrixIcon());
    // Closing the login after a good password must not end the program: the start screen follows.
    setAttribute(Qt::WA_QuitOnClose, false);

    auto* picture = new QLabel;
    picture->setPixmap(tabrixIcon().pixmap(64, 64));
    picture->setAlignment(Qt::AlignTop);

    txtUserName = withDesignName(new QLineEdit, "txtUserName");
    // The user name comes from the services and cannot be edited; only the password is typed.
    txtUserName->setReadOnly(true);
    txtUserName->setText(services_.userName());
    txtPassword = withDesignName(new QLineEdit, "txtPassword");
    txtPassword->setEchoMode(QLineEdit::Password);
    txtPassword->setMinimumWidth(240);

    auto* userLabel = new QLabel(QStringLiteral("&User Name:"));
    userLabel->setBuddy(txtUserName);
    auto* passwordLabel = new QLabel(QStringLiteral("&Password:"));
    passwordLabel->setBuddy(txtPassword);
    txtUserName->setAccessibleName(QStringLiteral("User Name:"));
    txtPassword->setAccessibleName(QStringLiteral("Password:"));

    auto* form = new QFormLayout;
    form->addRow(userLabel, txtUserName);
    form->addRow(passwordLabel, txtPassword);

    cmdOK = withDesignName(new QPushButton(QStringLiteral("OK")), "cmdOK");
    // As the default button, OK is pressed by Enter in the password box.
    cmdOK->setDefault(true);
    cmdCancel = withDesignName(new QPushButton(QStringLiteral("Cancel")), "cmdCancel");
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdOK);
    buttons->addWidget(cmdCancel);

    auto* top = new QHBoxLayout;
    top->addWidget(picture);
    top->addSpacing(12);
    top->addLayout(form, 1);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(18, 18, 18, 14);
    layout->addLayout(top);
    layout->addSpacing(10);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    connect(cmdOK, &QPushButton::clicked, this, &LoginWindow::okClicked);
    connect(cmdCancel, &QPushButton::clicked, this, &LoginWindow::cancelClicked);
    // Esc and the close box give up, as Cancel does.
    connect(this, &QDialog::rejected, this, [this] { OK = false; });
    // Focus starts in the password box, past the read-only user name.
    txtPassword->setFocus();
}

void LoginWindow::okClicked() {
    BusyPointer busy(services_);
    const PasswordLock::Check check = lock_.check(txtPassword->text());
    // Released before any message box, so the pointer is normal while the user reads it.
    busy.release();
    // A damaged file is tested first, as no password can pass it.
    if (check == PasswordLock::Check::Damaged) {
        // No typed password can pass; saying it was wrong would send the user guessing.
        services_.msgBox(lock_.damagedFileMessage(), Buttons::Ok, Icon::Critical,
                         QStringLiteral("Login"));
        txtPassword->setFocus();
        txtPassword->selectAll();
        return;
    }
    if (check == PasswordLock::Check::Refused) {
        services_.msgBox(QStringLiteral("Invalid Password, try again!"), Buttons::Ok, Icon::None,
                         QStringLiteral("Login"));
        txtPassword->setFocus();
        txtPassword->selectAll();
        return;
    }
    OK = true;
    txtPassword->selectAll();
    // accept does not emit rejected, so OK stays true.
    accept();
}

void LoginWindow::cancelClicked() {
    // The rejected handler also clears OK, so it ends false either way.
    OK = false;
    reject();
}

}  // namespace vorn
