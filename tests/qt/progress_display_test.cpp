// A long operation shows a progress dialog once it has run long enough to be noticed; a quick
// one shows none. The clock is driven by hand: nothing here waits for real time.
#include "qt/progress_display.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QProgressBar>
#include <QProgressDialog>
#include <QPushButton>
#include <QTest>
#include <QWidget>
#include <memory>

#include "qt/qt_services.h"

namespace vorn {
namespace {

class ProgressDialogTest : public ::testing::Test {
protected:
    ProgressDialogTest() {
        services_.progressDisplay().setClock([this] { return now_; });
    }
    ~ProgressDialogTest() override { services_.setBusy(false); }

    // The progress dialogs on screen, whoever owns them.
    static int dialogsShown() {
        int shown = 0;
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (qobject_cast<QProgressDialog*>(window) != nullptr && window->isVisible()) {
                ++shown;
            }
        }
        return shown;
    }

    QProgressDialog* dialog() { return services_.progressDisplay().dialog(); }

    // The operation reports `done` of 100 at `at` milliseconds after it began.
    void reportAt(qint64 at, qint64 done) {
        now_ = at;
        services_.progress(done, 100);
    }

    qint64 now_ = 1000;
    QtServices services_{QStringLiteral("registry-not-read.txt")};
};

TEST_F(ProgressDialogTest, AppearsOnceALongOperationPassesTheDelayAndGoesWhenItEnds) {
    services_.setBusy(true);
    reportAt(1000, 0);
    reportAt(1000 + ProgressDisplay::kDelayMs - 1, 40);
    EXPECT_EQ(dialog(), nullptr);
    EXPECT_EQ(dialogsShown(), 0);

    reportAt(1000 + ProgressDisplay::kDelayMs, 45);
    ASSERT_NE(dialog(), nullptr);
    EXPECT_TRUE(dialog()->isVisible());
    EXPECT_EQ(dialog()->windowModality(), Qt::ApplicationModal);
    EXPECT_TRUE(dialog()->findChildren<QPushButton*>().isEmpty()) << "no Cancel";
    EXPECT_EQ(dialog()->labelText(), QStringLiteral("Working..."));
    const int shownAt = dialog()->value();
    EXPECT_EQ(shownAt * 100 / dialog()->maximum(), 45);

    // Within the update interval nothing is redrawn; after it, the bar moves on.
    reportAt(1000 + ProgressDisplay::kDelayMs + ProgressDisplay::kIntervalMs - 1, 60);
    EXPECT_EQ(dialog()->value(), shownAt);
    reportAt(1000 + ProgressDisplay::kDelayMs + ProgressDisplay::kIntervalMs, 70);
    EXPECT_EQ(dialog()->value() * 100 / dialog()->maximum(), 70);

    QPointer<QProgressDialog> shown = dialog();
    services_.setBusy(false);
    EXPECT_EQ(dialog(), nullptr);
    EXPECT_TRUE(shown.isNull());
    EXPECT_EQ(dialogsShown(), 0);
}

TEST_F(ProgressDialogTest, AQuickOperationShowsNoneAndTheNextOneWaitsAgain) {
    services_.setBusy(true);
    for (qint64 done = 0; done <= 100; done += 10) {
        reportAt(1000 + done * 4, done);
    }
    services_.setBusy(false);
    EXPECT_EQ(dialogsShown(), 0);

    // The delay counts from the start of each operation, not of the first one.
    now_ = 5000;
    services_.setBusy(true);
    reportAt(5000 + ProgressDisplay::kDelayMs - 1, 50);
    EXPECT_EQ(dialogsShown(), 0);
    services_.setBusy(false);
    // Reports outside an operation show nothing, however late.
    reportAt(9000, 50);
    EXPECT_EQ(dialogsShown(), 0);
}

TEST_F(ProgressDialogTest, AQuestionMidOperationTakesTheDialogAwayAndTheWaitStartsAgain) {
    ProgressDisplay& display = services_.progressDisplay();
    services_.setBusy(true);
    reportAt(2000, 50);
    ASSERT_EQ(dialogsShown(), 1);
    now_ = 3000;
    display.pause();
    EXPECT_EQ(dialogsShown(), 0);
    reportAt(3000 + ProgressDisplay::kDelayMs - 1, 60);
    EXPECT_EQ(dialogsShown(), 0);
    reportAt(3000 + ProgressDisplay::kDelayMs, 70);
    EXPECT_EQ(dialogsShown(), 1);
}

TEST_F(ProgressDialogTest, NeitherEscapeNorClosingTakesItAwayMidOperation) {
    services_.setBusy(true);
    reportAt(2000, 50);
    ASSERT_NE(dialog(), nullptr);
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(dialog(), &escape);
    EXPECT_FALSE(dialog()->close());
    QApplication::processEvents();
    ASSERT_NE(dialog(), nullptr);
    EXPECT_TRUE(dialog()->isVisible());
    EXPECT_FALSE(dialog()->wasCanceled());
}

TEST_F(ProgressDialogTest, NoClickReachesAWindowWhileItIsUp) {
    QPushButton button(QStringLiteral("Sort"));
    int clicks = 0;
    QObject::connect(&button, &QPushButton::clicked, [&clicks] { ++clicks; });
    button.show();
    QApplication::processEvents();
    services_.setBusy(true);
    reportAt(2000, 20);
    ASSERT_NE(dialog(), nullptr);

    // As the window system hands it over, where modality applies.
    const auto clickAsTheUser = [&button] {
        QTest::mouseClick(button.windowHandle(), Qt::LeftButton, {}, button.rect().center());
    };
    clickAsTheUser();
    reportAt(2000 + ProgressDisplay::kIntervalMs, 40);
    EXPECT_EQ(clicks, 0);

    services_.setBusy(false);
    clickAsTheUser();
    QApplication::processEvents();
    EXPECT_EQ(clicks, 1) << "the window takes clicks again once the operation is over";
}

// The operation's windows may be hidden or go away while it runs.
TEST_F(ProgressDialogTest, SurvivesItsOwnerGoingAwayAndShowsWithNoWindowInSight) {
    auto owner = std::make_unique<QWidget>();
    owner->show();
    owner->activateWindow();
    QApplication::processEvents();
    services_.setBusy(true);
    reportAt(2000, 20);
    ASSERT_NE(dialog(), nullptr);
    EXPECT_EQ(dialog()->parentWidget(), owner.get());

    owner.reset();
    EXPECT_EQ(dialog(), nullptr);
    reportAt(2100, 40);
    ASSERT_NE(dialog(), nullptr) << "with no window in sight the dialog stands alone";
    EXPECT_FALSE(dialog()->testAttribute(Qt::WA_QuitOnClose));
    EXPECT_TRUE(dialog()->isVisible());
    services_.setBusy(false);
    EXPECT_EQ(dialogsShown(), 0);
}

}  // namespace
}  // namespace vorn
