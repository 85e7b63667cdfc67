// A matrix the user never saved survives the end of tabrix: EXIT, Home, a kill. The next start
// offers it on the start screen, once.
#include <gtest/gtest.h>
#include <signal.h>

#include <QDir>
#include <QFile>
#include <QInputMethodEvent>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>

#include "console/recovery_file.h"
#include "console/recovery_folder.h"
#include "console/ui/console_window.h"
#include "output/ui/save_window.h"
#include "qt/grid_view.h"
#include "start/ui/start_screen.h"
#include "support/app_fixture.h"
#include "support/recovery_edits.h"

namespace vorn {
namespace {

class RecoveryOfferTest : public testing::TabrixAppTest {
protected:
    // The matrix an earlier run left, written as its console would have.
    QString leaveMatrix(const TextMatrix& texts, const QDateTime& takenAt) {
        std::unique_ptr<RecoveryClaim> claim = app_->recoveryFolder().claimNew();
        EXPECT_EQ(writeRecoveryFile(claim->matrixPath(), texts.frozen(), takenAt), QString());
        return claim->matrixPath();
    }

    // A new run of tabrix on the same drive, its start screen up.
    void restart() {
        app_.reset();
        auto services = std::make_unique<testing::ScriptedServices>();
        services_ = services.get();
        app_ = std::make_unique<TabrixApp>(drive_.root(), std::move(services));
        app_->showStartScreen();
    }

    // A new matrix typed into, as a user starts one.
    void typeIntoNewMatrix(const QString& text) {
        app_->showStartScreen();
        app_->startScreen()->cmdImmediate->click();
        QApplication::processEvents();
        FlexGrid& grid = app_->loadConsole().CCost;
        grid.setCurrentCell(2, 3);
        // The first letter as a key, the rest as an input method commits it (accents, emoji).
        QTest::keyClicks(app_->consoleWindow()->CCost, text.left(1));
        QInputMethodEvent committed;
        committed.setCommitString(text.mid(1));
        QApplication::sendEvent(app_->consoleWindow()->CCost, &committed);
        QTest::keyClick(app_->consoleWindow()->CCost, Qt::Key_Return);
        ASSERT_EQ(grid.textAt(2, 3), text);
    }

    QStringList filesLeft() const {
        return QDir(app_->recoveryFolder().path()).entryList(QDir::Files);
    }

    static TextMatrix smallMatrix() {
        TextMatrix texts(3, 3);
        texts.set(0, 1, "Cost");
        texts.set(0, 2, "Ort");
        texts.set(1, 0, "A");
        texts.set(2, 0, "B");
        texts.set(1, 1, "1.5");
        texts.set(2, 2, "Zürich, \"Altstadt\"");
        return texts;
    }
};

TEST_F(RecoveryOfferTest, YesOpensTheMatrixInTheConsoleAsItWasLeft) {
    const QString left =
        leaveMatrix(smallMatrix(), QDateTime(QDate(2026, 12, 13), QTime(17, 5, 9)));
    app_->showStartScreen();
    app_->setRecoveryDelay(std::chrono::milliseconds(10));
    services_->answerMsgBox(kYes);
    app_->offerRecovery();

    const auto asked = services_->callsOf("msgBox");
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].text, "Recover the matrix left unsaved on 12-13-2026 17:05:09, 2 x 2?");
    ASSERT_NE(app_->consoleWindow(), nullptr);
    EXPECT_EQ(app_->startScreen(), nullptr);
    const FlexGrid& grid = app_->loadConsole().CCost;
    ASSERT_EQ(grid.rows(), 3);
    ASSERT_EQ(grid.cols(), 3);
    for (int r = 0; r < 3; ++r) {
        for (int c = 0; c < 3; ++c) {
            EXPECT_EQ(grid.textAt(r, c), smallMatrix().at(r, c)) << r << "," << c;
        }
    }
    // Still not kept in any file: the console guards it at once, and the earlier copy goes
    // only when that copy is on the drive.
    QSignalSpy written(app_->recoveryKeeper(), &RecoveryKeeper::written);
    ASSERT_TRUE(written.wait(2000));
    app_->recoveryKeeper()->waitForWrite();
    EXPECT_FALSE(QFile::exists(left));
    EXPECT_EQ(filesLeft().size(), 2);  // the console's copy and its lock

    // Ending without a save leaves it for the next start again.
    app_->quit();
    restart();
    services_->answerMsgBox(kNo);
    app_->offerRecovery();
    ASSERT_EQ(services_->callsOf("msgBox").size(), 1u);
    EXPECT_TRUE(services_->callsOf("msgBox")[0].text.endsWith(", 2 x 2?"));
}

TEST_F(RecoveryOfferTest, NoDeletesItAndItIsNeverOfferedAgain) {
    leaveMatrix(smallMatrix(), QDateTime::currentDateTime());
    app_->showStartScreen();
    services_->answerMsgBox(kNo);
    app_->offerRecovery();
    EXPECT_EQ(services_->callsOf("msgBox").size(), 1u);
    EXPECT_EQ(app_->consoleWindow(), nullptr);
    EXPECT_NE(app_->startScreen(), nullptr);
    EXPECT_TRUE(filesLeft().isEmpty());

    restart();
    app_->offerRecovery();
    EXPECT_TRUE(services_->callsOf("msgBox").empty());
}

TEST_F(RecoveryOfferTest, ADamagedCopyIsReportedAndSetAsideNeverOpenedInPart) {
    const QString left = leaveMatrix(smallMatrix(), QDateTime::currentDateTime());
    QByteArray bytes = testing::readBytes(left);
    testing::writeBytes(left, bytes.left(bytes.size() - 7));
    app_->showStartScreen();
    app_->offerRecovery();

    const auto told = services_->callsOf("msgBox");
    ASSERT_EQ(told.size(), 1u);
    EXPECT_TRUE(told[0].text.startsWith("The matrix left unsaved on "))
        << told[0].text.toStdString();
    EXPECT_TRUE(told[0].text.contains("cannot be recovered")) << told[0].text.toStdString();
    EXPECT_TRUE(told[0].text.contains(left + ".damaged")) << told[0].text.toStdString();
    EXPECT_EQ(app_->consoleWindow(), nullptr);
    EXPECT_TRUE(QFile::exists(left + ".damaged"));

    restart();
    app_->offerRecovery();
    EXPECT_TRUE(services_->callsOf("msgBox").empty());
}

// The quick ways out of the design lose nothing any more: EXIT and Home leave the matrix for
// the next start, a save leaves nothing behind.
TEST_F(RecoveryOfferTest, ExitAndHomeLeaveTheMatrixASaveLeavesNothing) {
    typeIntoNewMatrix("after exit");
    app_->consoleWindow()->cmdExit->click();
    QApplication::processEvents();
    restart();
    services_->answerMsgBox(kYes);
    app_->offerRecovery();
    ASSERT_NE(app_->consoleWindow(), nullptr);
    EXPECT_EQ(app_->loadConsole().CCost.textAt(2, 3), "after exit");
    app_->quit();

    restart();
    services_->answerMsgBox(kNo);
    app_->offerRecovery();
    typeIntoNewMatrix("after home");
    app_->consoleWindow()->cmdHome->click();
    QApplication::processEvents();
    restart();
    services_->answerMsgBox(kNo);
    app_->offerRecovery();
    ASSERT_EQ(services_->callsOf("msgBox").size(), 1u);
    EXPECT_TRUE(services_->callsOf("msgBox")[0].text.endsWith(", 24 x 9?"));

    typeIntoNewMatrix("saved");
    services_->answerMsgBox(kYes);  // "Press Yes to accept and store data,"
    services_->answerSaveFile(drive_.root() + "/saved.txt");
    app_->consoleWindow()->findChild<QPushButton*>("cmdContinue")->click();
    QApplication::processEvents();
    ASSERT_NE(app_->saveWindow(), nullptr);
    app_->saveWindow()->optQvText->click();
    QApplication::processEvents();
    ASSERT_TRUE(QFile::exists(drive_.root() + "/saved.txt"));
    app_->quit();
    restart();
    app_->offerRecovery();
    EXPECT_TRUE(services_->callsOf("msgBox").empty());
}

// The console's close box ends tabrix after its question; the matrix is left for the next start
// like after EXIT, accents and emoji in it as typed.
TEST_F(RecoveryOfferTest, TheCloseBoxLeavesTheMatrixWithEveryCharacter) {
    typeIntoNewMatrix(QStringLiteral("Zürich – 東京 🙂"));
    services_->answerMsgBox(kYes);  // "End Tabrix? A matrix not saved with SaveFile is lost."
    app_->consoleWindow()->close();
    QApplication::processEvents();
    restart();
    services_->answerMsgBox(kYes);
    app_->offerRecovery();
    ASSERT_NE(app_->consoleWindow(), nullptr);
    EXPECT_EQ(app_->loadConsole().CCost.textAt(2, 3), QStringLiteral("Zürich – 東京 🙂"));
}

// Two tabrix on one drive: a start never offers the matrix of a tabrix still running.
TEST_F(RecoveryOfferTest, AStartLeavesTheCopyOfARunningTabrixAlone) {
    app_->setRecoveryDelay(std::chrono::milliseconds(10));
    typeIntoNewMatrix("still running");
    // Its copy is on the drive, its name still held.
    const QString copy = app_->recoveryKeeper()->matrixPath();
    ASSERT_TRUE(QTest::qWaitFor([&] { return QFile::exists(copy); }, 2000));
    auto services = std::make_unique<testing::ScriptedServices>();
    testing::ScriptedServices* secondServices = services.get();
    TabrixApp second(drive_.root(), std::move(services));
    second.offerRecovery();
    EXPECT_TRUE(secondServices->callsOf("msgBox").empty());
}

// Killed at any moment (while typing, while a copy is being written), tabrix leaves the last copy
// it wrote in full, and the next start offers exactly that one and opens all of it.
TEST_F(RecoveryOfferTest, AfterAKillTheLastCopyWrittenComesBackWhole) {
    // Moments after its first copy was written, spread over the copies that follow.
    for (const int lifetimeMs : {0, 3, 11, 29, 60, 130, 250}) {
        testing::TempDrive drive(testing::TempDrive::Contents::Installed);
        QProcess child;
        child.setProcessChannelMode(QProcess::SeparateChannels);
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("QT_QPA_PLATFORM", "offscreen");
        child.setProcessEnvironment(environment);
        child.start(VORN_RECOVERY_CHILD, {drive.root()});
        ASSERT_TRUE(child.waitForStarted());
        QByteArray output;
        while (!output.contains("written ") && child.state() == QProcess::Running) {
            child.waitForReadyRead(100);
            output += child.readAllStandardOutput();
        }
        QTest::qWait(lifetimeMs);
        ::kill(static_cast<pid_t>(child.processId()), SIGKILL);
        ASSERT_TRUE(child.waitForFinished(5000));
        ASSERT_EQ(child.exitStatus(), QProcess::CrashExit)
            << child.readAllStandardError().toStdString();

        int lastWritten = -1;
        int lastEdit = 0;
        output += child.readAllStandardOutput();
        for (const QByteArray& line : output.split('\n')) {
            if (line.startsWith("written ")) {
                lastWritten = line.mid(8).toInt();
            } else if (line.startsWith("edit ")) {
                lastEdit = line.mid(5).toInt();
            }
        }
        SCOPED_TRACE(QStringLiteral("killed after %1 ms, %2 edits, last written after %3")
                         .arg(lifetimeMs)
                         .arg(lastEdit)
                         .arg(lastWritten)
                         .toStdString());

        auto services = std::make_unique<testing::ScriptedServices>();
        testing::ScriptedServices* answers = services.get();
        TabrixApp next(drive.root(), std::move(services));
        const bool copyLeft =
            !QDir(next.recoveryFolder().path()).entryList({"*.recover"}, QDir::Files).isEmpty();
        ASSERT_GE(lastWritten, 0);
        ASSERT_TRUE(copyLeft);
        next.showStartScreen();
        answers->answerMsgBox(kYes);
        next.offerRecovery();
        ASSERT_EQ(answers->callsOf("msgBox").size(), 1u);
        EXPECT_TRUE(answers->callsOf("msgBox")[0].text.endsWith(", 24 x 9?"));
        ASSERT_NE(next.consoleWindow(), nullptr);
        const TextMatrix& recovered = next.loadConsole().CCost.texts();
        // The copy on the drive is the last one reported, or one finished after it whose
        // report the kill cut off: never an older one, and never a mixture.
        int matches = -1;
        for (int edits = lastWritten; edits <= lastEdit + 1 && matches < 0; ++edits) {
            const TextMatrix expected = testing::afterRecoveryEdits(edits);
            bool same = recovered.rows() == expected.rows() && recovered.cols() == expected.cols();
            for (int r = 0; same && r < expected.rows(); ++r) {
                for (int c = 0; same && c < expected.cols(); ++c) {
                    same = recovered.at(r, c) == expected.at(r, c);
                }
            }
            if (same) {
                matches = edits;
            }
        }
        EXPECT_GE(matches, lastWritten);
    }
}

}  // namespace
}  // namespace vorn
