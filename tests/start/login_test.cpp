#include <gtest/gtest.h>

#include <QDir>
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

// A stored hash with other costs in place of its own.
QString withCosts(QString hash, const char* costs) {
    static const QRegularExpression named(QStringLiteral(R"(m=\d+,t=\d+,p=\d+)"));
    return hash.replace(named, QString::fromLatin1(costs));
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

// The costs a stored hash may name: at most four times what the program writes (2 passes,
// 64 MiB, one lane), each on its own; anything else is refused without hashing.
TEST(PasswordLockTest, StoredCostsAreAllowedUpToFourTimesOurs) {
    struct Case {
        const char* costs;
        bool allowed;
    };
    const Case cases[] = {
        {"m=65536,t=2,p=1", true},     // what the program writes
        {"m=262144,t=8,p=4", true},    // four times each
        {"m=8,t=1,p=1", true},         // cheaper is fine
        {"m=262145,t=2,p=1", false},   // a KiB over 256 MiB
        {"m=65536,t=9,p=1", false},    // nine passes
        {"m=65536,t=2,p=5", false},    // five lanes
        {"m=524288,t=16,p=4", false},  // the planted file that froze each login for 20 s
        {"m=8,t=4294967295,p=1", false}, {"m=4194304,t=1,p=1", false},     {"m=8,t=0,p=1", false},
        {"m=8,t=1,p=0", false},          {"m=99999999999,t=1,p=1", false},
    };
    const QString hash = QStringLiteral("$argon2id$v=19$%1$c2FsdHNhbHRzYWx0c2FsdA$aGFzaA");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.costs);
        EXPECT_EQ(PasswordLock::withinAllowedCost(hash.arg(QLatin1String(c.costs))), c.allowed);
    }
    for (const char* malformed :
         {"$argon2id$v=19$m=65536,t=2$c2FsdA$aGFzaA", "$argon2id$v=16$m=65536,t=2,p=1$c2FsdA$aA",
          "$argon2id$", "$argon2i$v=19$m=65536,t=2,p=1$c2FsdA$aGFzaA"}) {
        SCOPED_TRACE(malformed);
        EXPECT_FALSE(PasswordLock::withinAllowedCost(QString::fromLatin1(malformed)));
    }
    SequentialFiles files;
    TempDrive drive;
    EXPECT_TRUE(PasswordLock::withinAllowedCost(
        PasswordLock(drive.drive(), files).hash(QStringLiteral("pw"))));
}

// A file whose hash asks for too much work, or is malformed, is damaged: the login says so at
// once instead of hashing for seconds and calling the right password wrong.
TEST(PasswordLockTest, AHashTooCostlyOrMalformedMakesTheFileDamaged) {
    TempDrive drive;
    SequentialFiles files;
    PasswordLock lock(drive.drive(), files, PasswordLock::minimalCost());
    const QString good = lock.hash("pw");
    ASSERT_TRUE(PasswordLock::matches(good, "pw"));
    for (const char* cost : {"m=524288,t=16,p=4", "m=8,t=4294967295,p=1", "m=8,t=1,p=255",
                             "m=8,t=0,p=1", "m=99999999999,t=1,p=1", "garbage"}) {
        SCOPED_TRACE(cost);
        const QString stored = withCosts(good, cost);
        ASSERT_NE(stored, good);
        drive.write(kPasswordFile, "\"" + stored.toLatin1() + "\"\r\n");
        EXPECT_EQ(lock.check("pw"), PasswordLock::Check::Damaged);
        EXPECT_FALSE(lock.verify("pw"));
    }
    drive.write(kPasswordFile, "\"" + good.toLatin1() + "\"\r\n");
    EXPECT_EQ(lock.check("wrong"), PasswordLock::Check::Refused);
    EXPECT_EQ(lock.check("pw"), PasswordLock::Check::Accepted);

    // Far larger than a password file: not read, so nothing can match.
    drive.write(kPasswordFile, "\"pw\"\r\n" + QByteArray(2 << 20, ' '));
    EXPECT_EQ(lock.check("pw"), PasswordLock::Check::Refused);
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
    // Both prompts are password boxes: the new password is never shown while it is typed.
    EXPECT_TRUE(services.callsOf("inputBox").empty());
    const auto prompts = services.callsOf("passwordBox");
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

// The right password against a damaged file: the message says the file is damaged, where it
// is and how to reset it, and the window stays for another try.
TEST_F(LoginWindowTest, ADamagedPasswordFileIsReportedAsSuch) {
    const QString costly = withCosts(lock_.hash(QStringLiteral("pass")), "m=262145,t=1,p=1");
    drive_.write(kPasswordFile, "\"" + costly.toLatin1() + "\"\r\n");
    LoginWindow login(lock_, services_);
    login.show();
    QTest::keyClicks(login.txtPassword, "pass");
    QTest::keyClick(login.txtPassword, Qt::Key_Return);

    EXPECT_FALSE(login.OK);
    EXPECT_TRUE(login.isVisible());
    ASSERT_EQ(services_.callsOf("msgBox").size(), 1u);
    const auto call = services_.callsOf("msgBox")[0];
    const QString path = QDir::toNativeSeparators(drive_.drive().resolve(kPasswordFile));
    EXPECT_EQ(call.text,
              "The password file is damaged:\n" + path +
                  "\n\nIt asks for far more work than a password check may take, so no password "
                  "can be checked against it.\n\nTo reset the password, delete this file and "
                  "start Tabrix again: the factory password then opens it.");
    EXPECT_EQ(call.title, "Login");
    EXPECT_EQ(call.icon, Icon::Critical);
    EXPECT_EQ(call.buttons, Buttons::Ok);
    EXPECT_EQ(login.txtPassword->selectedText(), "pass");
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
