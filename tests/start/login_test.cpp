#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>

#include "start/password_lock.h"
#include "start/ui/login_window.h"
#include "support/scripted_services.h"
#include "support/temp_drive.h"
#include "workspace/sequential_files.h"

namespace vorn {
namespace {

using testing::ScriptedServices;
using testing::TempDrive;

constexpr const char* kPasswordFile = "\\VORN\\Bolk82\\BOlk82.txt";

QString storedItem(const TempDrive& drive) {
    SequentialFiles files;
    files.openInput(1, drive.drive().resolve(kPasswordFile));
    return files.inputItem(1);
}

// The stored line must be one quoted hash and CR LF, never the password itself.
void expectHashedFile(const TempDrive& drive, const QString& password) {
    const QByteArray bytes = drive.read(kPasswordFile);
    EXPECT_TRUE(bytes.startsWith("\"$argon2id$")) << bytes.toStdString();
    EXPECT_TRUE(bytes.endsWith("\"\r\n"));
    EXPECT_EQ(bytes.count('\n'), 1);
    EXPECT_FALSE(bytes.contains(password.toUtf8()));
    EXPECT_TRUE(PasswordLock::matches(storedItem(drive), password));
}

TEST(PasswordLockTest, FactoryPasswordOpensTheInstalledLockExactly) {
    TempDrive drive(TempDrive::Contents::Installed);
    SequentialFiles files;
    PasswordLock lock(drive.drive(), files);
    struct Case {
        const char* typed;
        bool opens;
    };
    const Case cases[] = {{"BOLK82", true}, {"bolk82", false},  {"Bolk82", false},
                          {"", false},      {"BOLK82 ", false}, {" BOLK82", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        EXPECT_EQ(lock.verify(QString::fromLatin1(c.typed)), c.opens);
    }
    expectHashedFile(drive, "BOLK82");
    EXPECT_FALSE(files.isOpen(1));
}

TEST(PasswordLockTest, PlainPasswordsFromOlderInstallationsAreHashedAfterLogin) {
    struct Case {
        const char* name;
        QByteArray file;
        QString password;
    };
    // Each password holds a character the hash's base64 text never has, so that the check that
    // the file does not hold the password cannot be met by chance (a bare "abc" turns up in a
    // random hash about once in three thousand runs).
    const Case cases[] = {
        {"quoted", "\"Secret7!\"\r\n", "Secret7!"},
        {"unquoted with comma: text before the comma", "abc!,def\r\n", "abc!"},
        {"quoted with comma", "\"a,b\"\r\n", "a,b"},
        {"no line end", "\"tail!\"", "tail!"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempDrive drive;
        drive.write(kPasswordFile, c.file);
        SequentialFiles files;
        PasswordLock lock(drive.drive(), files, PasswordLock::minimalCost());
        EXPECT_FALSE(lock.verify(c.password + "x"));
        EXPECT_EQ(drive.read(kPasswordFile), c.file);  // a failed login writes nothing
        EXPECT_TRUE(lock.verify(c.password));
        expectHashedFile(drive, c.password);
        EXPECT_TRUE(lock.verify(c.password));  // and the hash keeps working
    }
}

TEST(PasswordLockTest, MissingOrUnreadablePasswordFileIsAWrongPassword) {
    TempDrive drive;
    SequentialFiles files;
    PasswordLock lock(drive.drive(), files, PasswordLock::minimalCost());
    EXPECT_FALSE(lock.verify("BOLK82"));
    EXPECT_FALSE(lock.verify(""));
    drive.write(kPasswordFile, "");
    EXPECT_FALSE(lock.verify(""));
    EXPECT_FALSE(drive.exists("\\VORN\\Bolk82\\x"));
}

// A file whose hash asks for absurd work (billions of passes, gigabytes) or that is far larger
// than a password file must fail the login at once instead of freezing it.
TEST(PasswordLockTest, DamagedCostsOrAHugeFileAreAWrongPassword) {
    TempDrive drive;
    SequentialFiles files;
    PasswordLock lock(drive.drive(), files, PasswordLock::minimalCost());
    const QString good = lock.hash("pw");
    ASSERT_TRUE(PasswordLock::matches(good, "pw"));
    const QRegularExpression costs(QStringLiteral(R"(m=\d+,t=\d+,p=\d+)"));
    const char* damaged[] = {"m=8,t=4294967295,p=1", "m=4194304,t=1,p=1", "m=8,t=1,p=255",
                             "m=8,t=0,p=1", "m=99999999999,t=1,p=1"};
    for (const char* cost : damaged) {
        SCOPED_TRACE(cost);
        QString stored = good;
        stored.replace(costs, QString::fromLatin1(cost));
        ASSERT_NE(stored, good);
        drive.write(kPasswordFile, "\"" + stored.toLatin1() + "\"\r\n");
        EXPECT_FALSE(lock.verify("pw"));
    }
    drive.write(kPasswordFile, "\"pw\"\r\n" + QByteArray(2 << 20, ' '));
    EXPECT_FALSE(lock.verify("pw"));
    EXPECT_FALSE(files.isOpen(1));
}

TEST(PasswordLockTest, ChangeAsksAgainUntilBothAnswersAgree) {
    TempDrive drive(TempDrive::Contents::Installed);
    SequentialFiles files;
    PasswordLock lock(drive.drive(), files, PasswordLock::minimalCost());
    ScriptedServices services;
    services.answerInput(QString("first"));
    services.answerInput(QString("First"));
    services.answerInput(QString("n3w pass"));
    services.answerInput(QString("n3w pass"));
    EXPECT_EQ(lock.change(services), QString("n3w pass"));
    const auto prompts = services.callsOf("inputBox");
    ASSERT_EQ(prompts.size(), 4u);
    EXPECT_EQ(prompts[0].text, "newpw");
    EXPECT_EQ(prompts[0].title, "");
    EXPECT_EQ(prompts[1].text, "Re-enter new PW");
    EXPECT_EQ(prompts[1].title, "Remember");
    EXPECT_EQ(prompts[2].text, "newpw");
    expectHashedFile(drive, "n3w pass");
    EXPECT_TRUE(lock.verify("n3w pass"));
    EXPECT_FALSE(lock.verify("BOLK82"));
}

TEST(PasswordLockTest, CancelOrEmptyAnswerLeavesThePasswordFileUntouched) {
    struct Case {
        const char* name;
        std::vector<std::optional<QString>> answers;
    };
    const Case cases[] = {
        {"cancel first prompt", {std::nullopt}},
        {"empty first prompt", {QString("")}},
        {"cancel second prompt", {QString("abc"), std::nullopt}},
        {"empty second prompt", {QString("abc"), QString("")}},
        {"cancel after a mismatch", {QString("abc"), QString("abd"), std::nullopt}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempDrive drive(TempDrive::Contents::Installed);
        const QByteArray before = drive.read(kPasswordFile);
        SequentialFiles files;
        PasswordLock lock(drive.drive(), files, PasswordLock::minimalCost());
        ScriptedServices services;
        for (const auto& answer : c.answers) {
            services.answerInput(answer);
        }
        EXPECT_EQ(lock.change(services), std::nullopt);
        EXPECT_EQ(drive.read(kPasswordFile), before);
    }
}

TEST(PasswordLockTest, AChangeThatCannotBeWrittenSaysSo) {
    TempDrive drive;  // no VORN\Bolk82 folder: the program never creates it
    SequentialFiles files;
    PasswordLock lock(drive.drive(), files, PasswordLock::minimalCost());
    ScriptedServices services;
    services.answerInput(QString("abc"));
    services.answerInput(QString("abc"));
    EXPECT_EQ(lock.change(services), std::nullopt);
    ASSERT_EQ(services.callsOf("msgBox").size(), 1u);
    EXPECT_EQ(services.callsOf("msgBox")[0].icon, Icon::Critical);
    EXPECT_FALSE(drive.exists(kPasswordFile));
}

class LoginWindowTest : public ::testing::Test {
protected:
    LoginWindowTest() {
        drive_.write(kPasswordFile, "\"pass\"\r\n");
        services_.setUserName("alice");
    }
    TempDrive drive_;
    SequentialFiles files_;
    PasswordLock lock_{drive_.drive(), files_, PasswordLock::minimalCost()};
    ScriptedServices services_;
};

TEST_F(LoginWindowTest, ShowsCaptionUserNameAndHiddenPassword) {
    LoginWindow login(lock_, services_);
    EXPECT_EQ(login.windowTitle(), "Tabrix Login" + QString(33, ' ') + "Tabrix");
    EXPECT_EQ(login.txtUserName->text(), "alice");
    EXPECT_EQ(login.txtPassword->echoMode(), QLineEdit::Password);
    EXPECT_TRUE(login.cmdOK->isDefault());
    EXPECT_FALSE(login.OK);
}

TEST_F(LoginWindowTest, WrongPasswordWarnsAndKeepsTheWindowOpen) {
    LoginWindow login(lock_, services_);
    login.show();
    QTest::keyClicks(login.txtPassword, "PASS");
    QTest::keyClick(login.txtPassword, Qt::Key_Return);
    EXPECT_FALSE(login.OK);
    EXPECT_TRUE(login.isVisible());
    ASSERT_EQ(services_.callsOf("msgBox").size(), 1u);
    const auto call = services_.callsOf("msgBox")[0];
    EXPECT_EQ(call.text, "Invalid Password, try again!");
    EXPECT_EQ(call.title, "Login");
    EXPECT_EQ(call.buttons, Buttons::Ok);
    EXPECT_EQ(login.txtPassword->selectedText(), "PASS");
}

TEST_F(LoginWindowTest, EnterWithTheRightPasswordLogsIn) {
    LoginWindow login(lock_, services_);
    login.show();
    QTest::keyClicks(login.txtPassword, "pass");
    QTest::keyClick(login.txtPassword, Qt::Key_Return);
    EXPECT_TRUE(login.OK);
    EXPECT_FALSE(login.isVisible());
    EXPECT_EQ(login.result(), QDialog::Accepted);
    EXPECT_TRUE(services_.callsOf("msgBox").empty());
    expectHashedFile(drive_, "pass");
}

TEST_F(LoginWindowTest, EscapeAndCancelGiveUp) {
    for (const bool useEscape : {true, false}) {
        SCOPED_TRACE(useEscape ? "Esc" : "Cancel");
        LoginWindow login(lock_, services_);
        login.show();
        QTest::keyClicks(login.txtPassword, "pass");
        if (useEscape) {
            QTest::keyClick(&login, Qt::Key_Escape);
        } else {
            login.cmdCancel->click();
        }
        EXPECT_FALSE(login.OK);
        EXPECT_FALSE(login.isVisible());
        EXPECT_EQ(drive_.read(kPasswordFile), "\"pass\"\r\n");
    }
}

}  // namespace
}  // namespace vorn
