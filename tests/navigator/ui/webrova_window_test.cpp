// webrova's windows driven as a user drives them: mouse, keyboard and assistive technology, with
// the desktop's services scripted.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include "navigator/ui/webrova_app.h"
#include "navigator/ui/webrova_window.h"
#include "support/assistive_technology.h"
#include "support/colour_scheme.h"
#include "support/printers.h"
#include "support/scripted_services.h"
#include "support/temp_drive.h"
#include "thoughts/thought_folder.h"
#include "thoughts/ui/recall_window.h"
#include "thoughts/ui/search_window.h"

namespace vorn {
namespace {

using testing::ScriptedServices;
using testing::TempDrive;

const QString kFavourites = QStringLiteral("c:\\vorn\\MyFavorites.txt");

class WebrovaWindowTest : public ::testing::Test {
protected:
    WebrovaWindowTest() {
        QLocale::setDefault(QLocale::c());
        auto services = std::make_unique<ScriptedServices>();
        services_ = services.get();
        app_ = std::make_unique<WebrovaApp>(drive_.root(), std::move(services));
        app_->start();
        QApplication::processEvents();
    }
    ~WebrovaWindowTest() override { QLocale::setDefault(QLocale()); }

    WebrovaWindow& window() const { return *app_->mainWindow(); }

    static QStringList shown(const QListWidget* list) {
        QStringList texts;
        for (int i = 0; i < list->count(); ++i) {
            texts << list->item(i)->text();
        }
        return texts;
    }

    TempDrive drive_{TempDrive::Contents::Installed};
    ScriptedServices* services_ = nullptr;
    std::unique_ptr<WebrovaApp> app_;
};

// Favourites in any language, in the user's order, go to the web by mouse or keyboard and are
// written back byte for byte when the list is closed.
TEST_F(WebrovaWindowTest, FavouritesOpenSortAddGoAndCloseThroughTheWindow) {
    drive_.write(kFavourites,
                 "\"zoo.org\"\r\n\"\xE1"
                 "baco.es\"\r\n\"Apple.com\"\r\n");
    WebrovaWindow& w = window();
    EXPECT_FALSE(w.fraMyFavorites->isVisible());
    w.cmdFavorites->click();
    EXPECT_TRUE(w.fraMyFavorites->isVisible());
    EXPECT_TRUE(w.lstMyFavorites->isVisible());
    EXPECT_EQ(shown(w.lstMyFavorites), (QStringList{"ábaco.es", "Apple.com", "zoo.org"}));

    services_->answerInput(QStringLiteral("Émile.fr"));
    w.cmdAddFavorite->click();
    EXPECT_EQ(shown(w.lstMyFavorites),
              (QStringList{"ábaco.es", "Apple.com", "Émile.fr", "zoo.org"}));

    // A double-click and the Enter key on an entry both go to its page.
    QListWidget* list = w.lstMyFavorites;
    list->setFocus();
    const QRect second = list->visualItemRect(list->item(1));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, second.center());
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, second.center());
    list->setCurrentRow(3);
    QTest::keyClick(list, Qt::Key_Return);
    const auto shells = services_->callsOf("shell");
    ASSERT_EQ(shells.size(), 2u);
    EXPECT_EQ(shells[0].text, "http://apple.com");  // host names are case-blind
    EXPECT_EQ(shells[1].text, "http://zoo.org");

    // An emoji comes and goes whole.
    services_->answerInput(QStringLiteral("zoo🙂.org"));
    w.cmdAddFavorite->click();
    EXPECT_EQ(shown(w.lstMyFavorites).last(), "zoo🙂.org");

    w.cmdCloseFavorites->click();
    EXPECT_FALSE(w.fraMyFavorites->isVisible());
    // Read as the desktop's 8-bit text, written back as UTF-8 so that every language survives.
    EXPECT_EQ(drive_.read(kFavourites),
              QStringLiteral("\"ábaco.es\"\r\n\"Apple.com\"\r\n\"Émile.fr\"\r\n\"zoo.org\"\r\n"
                             "\"zoo🙂.org\"\r\n")
                  .toUtf8());
    EXPECT_TRUE(services_->allAnswersUsed());
}

// A screen reader's press runs a command just as a click does, once.
TEST_F(WebrovaWindowTest, CommandsRunForAssistiveTechnology) {
    WebrovaWindow& w = window();
    services_->answerInput(QStringLiteral("ecosia"));
    testing::pressByAssistiveTechnology(w.cmdAdd, [&] { return w.engines().contains("ecosia"); });
    EXPECT_TRUE(w.engines().contains("ecosia"));
    EXPECT_EQ(services_->callsOf("inputBox").size(), 1u);
    EXPECT_EQ(shown(w.lstSearch), w.engines());

    w.lstSearch->setCurrentRow(-1);
    w.lstSearch->clearSelection();
    testing::pressByAssistiveTechnology(w.cmdDelete,
                                        [&] { return !services_->callsOf("msgBox").empty(); });
    const auto boxes = services_->callsOf("msgBox");
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, " Nothing has been selected to delete");
    EXPECT_EQ(boxes[0].title, "Select and retry");
    QTest::qWait(100);
    EXPECT_EQ(services_->callsOf("inputBox").size(), 1u);
}

// The search works on the list of the recall window it was opened from: with that window closed
// it finds nothing, and opened again from a new recall window it searches the new one's list.
TEST_F(WebrovaWindowTest, SearchLeftOpenFollowsTheRecallWindowItIsOpenedFrom) {
    drive_.write(QString::fromLatin1(ThoughtFolder::kWindowsPath) + "\\01-02-20031200.txt",
                 "an older thought\r\n");
    window().txtThoughts->setPlainText(QStringLiteral("Zürich meeting moved"));
    window().cmdSave->click();
    window().cmdRestore->click();
    QApplication::processEvents();
    app_->recallWindow()->cmdFind->click();
    QApplication::processEvents();
    SearchWindow* search = app_->searchWindow();
    ASSERT_NE(search, nullptr);
    const QStringList dates = shown(search->lstAll);
    ASSERT_EQ(dates.size(), 2);

    const auto findZurich = [&] {
        search->txtTarget->setText(QStringLiteral("zürich"));
        search->txtBegin->setText(dates[0]);
        search->txtEnd->setText(dates[1]);
        search->cmdFind->click();
        QApplication::processEvents();
    };
    app_->recallWindow()->cmdReturn->click();
    QApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_EQ(app_->recallWindow(), nullptr);
    ASSERT_EQ(app_->searchWindow(), search);
    findZurich();
    const auto boxes = services_->callsOf("msgBox");
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, "Non-existant beginning thought");
    EXPECT_TRUE(search->hits().isEmpty());

    window().cmdRestore->click();
    QApplication::processEvents();
    app_->recallWindow()->cmdFind->click();
    QApplication::processEvents();
    ASSERT_EQ(app_->searchWindow(), search);
    EXPECT_EQ(shown(search->lstAll), dates);
    findZurich();
    EXPECT_EQ(services_->callsOf("msgBox").size(), 1u);
    ASSERT_EQ(search->hits().size(), 1);
    EXPECT_NE(search->hits()[0], "01-02-20031200.txt");
}

// Each window is announced as a window under its caption, and keeps its captions readable on
// its fixed white or yellow grounds under a dark colour scheme.
TEST_F(WebrovaWindowTest, WindowsAreAnnouncedAsWindowsAndReadableInADarkScheme) {
    const testing::DarkSchemeScope dark;
    window().txtThoughts->setPlainText(QStringLiteral("a thought"));
    window().cmdSave->click();
    window().cmdRestore->click();
    QApplication::processEvents();
    ASSERT_NE(app_->recallWindow(), nullptr);
    app_->recallWindow()->cmdFind->click();
    QApplication::processEvents();
    ASSERT_NE(app_->searchWindow(), nullptr);
    for (QWidget* shownWindow : std::initializer_list<QWidget*>{
             app_->mainWindow(), app_->recallWindow(), app_->searchWindow()}) {
        SCOPED_TRACE(shownWindow->objectName().toStdString());
        QAccessibleInterface* access = QAccessible::queryAccessibleInterface(shownWindow);
        ASSERT_NE(access, nullptr);
        EXPECT_EQ(access->role(), QAccessible::Window);
        EXPECT_EQ(access->text(QAccessible::Name), shownWindow->windowTitle());
        shownWindow->resize(1280, 800);
        QApplication::processEvents();
        EXPECT_EQ(testing::unreadableCaptions(shownWindow).join(", ").toStdString(), "");
    }
}

// "Change picture" opens the desktop's file dialog in the drive's picture folder, whatever
// folder the user's home is.
TEST(WebrovaPictureDialog, OpensInTheDrivesIconFolder) {
    TempDrive drive{TempDrive::Contents::Installed};
    WebrovaApp app(drive.root());
    app.start();
    QApplication::processEvents();
    QString openedIn;
    QTimer::singleShot(0, [&openedIn] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (dialog != nullptr) {
            openedIn = dialog->directory().absolutePath();
            dialog->reject();
        }
    });
    app.mainWindow()->cmdMyPicture->click();
    QApplication::processEvents();
    EXPECT_EQ(openedIn,
              QDir(drive.drive().resolve(QStringLiteral("C:\\VORN\\Icons"))).absolutePath());
}

// The first arrow key in a list that has just been filled selects its first entry: a keyboard
// user starts at the top, not at the second entry.
TEST_F(WebrovaWindowTest, FirstArrowInTheRecallAndHitListsSelectsTheFirstEntry) {
    const QString folder = QString::fromLatin1(ThoughtFolder::kWindowsPath);
    drive_.write(folder + "\\01-02-20031200.txt", "lunch with Ann\r\n");
    drive_.write(folder + "\\01-03-20031200.txt", "lunch with Bob\r\n");
    drive_.write(folder + "\\01-04-20031200.txt", "dinner\r\n");
    window().cmdRestore->click();
    QApplication::processEvents();
    RecallWindow* recall = app_->recallWindow();
    ASSERT_NE(recall, nullptr);
    const auto firstArrowSelectsFirst = [](QListWidget* list) {
        ASSERT_GE(list->count(), 2);
        list->activateWindow();
        list->setFocus();
        QApplication::processEvents();
        QTest::keyClick(list, Qt::Key_Down);
        ASSERT_EQ(list->selectedItems().size(), 1);
        EXPECT_EQ(list->row(list->selectedItems().first()), 0);
        QTest::keyClick(list, Qt::Key_Down);
        ASSERT_EQ(list->selectedItems().size(), 1);
        EXPECT_EQ(list->row(list->selectedItems().first()), 1);
    };
    firstArrowSelectsFirst(recall->lstThoughts);

    recall->cmdFind->click();
    QApplication::processEvents();
    SearchWindow* search = app_->searchWindow();
    ASSERT_NE(search, nullptr);
    const QStringList dates = shown(search->lstAll);
    ASSERT_EQ(dates.size(), 3);
    search->txtTarget->setText(QStringLiteral("lunch"));
    search->txtBegin->setText(dates.first());
    search->txtEnd->setText(dates.last());
    search->cmdFind->click();
    QApplication::processEvents();
    firstArrowSelectsFirst(search->lstBox);
}

// Only Exit ends webrova: the recall window's close box goes back to the main window, and the
// main window's close box is its Exit.
TEST_F(WebrovaWindowTest, OnlyExitEndsTheProgram) {
    QSignalSpy exits(app_->mainWindow(), &WebrovaWindow::exitRequested);
    window().cmdRestore->click();
    QApplication::processEvents();
    ASSERT_NE(app_->recallWindow(), nullptr);
    EXPECT_TRUE(app_->recallWindow()->isVisible());
    app_->recallWindow()->close();
    QApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(app_->recallWindow(), nullptr);
    EXPECT_TRUE(window().isVisible());
    EXPECT_EQ(exits.count(), 0);

    window().close();
    QApplication::processEvents();
    EXPECT_EQ(exits.count(), 1);
}

}  // namespace
}  // namespace vorn
