// The password box of the desktop services: what is typed is never shown.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "qt/qt_services.h"

namespace vorn {
namespace {

TEST(PasswordBoxTest, TypingIsHiddenAndTheTextIsAnswered) {
    QTemporaryDir dir;
    QtServices services(dir.filePath(QStringLiteral("registry.ini")), dir.path());
    QLineEdit::EchoMode echo = QLineEdit::Normal;
    QString title;
    // A zero-delay single shot fires only once an event loop runs, which here is the one
    // passwordBox runs for its modal box. The lambda therefore finds that box as the active modal
    // widget, records its echo mode and title, and answers it by typing and pressing Return.
    QTimer::singleShot(0, [&] {
        QWidget* box = QApplication::activeModalWidget();
        ASSERT_NE(box, nullptr);
        title = box->windowTitle();
        auto* entry = box->findChild<QLineEdit*>();
        ASSERT_NE(entry, nullptr);
        echo = entry->echoMode();
        QTest::keyClicks(entry, QStringLiteral("n3w secret"));
        QTest::keyClick(entry, Qt::Key_Return);
    });

    // The second argument becomes the window title, as the check on title below shows.
    const std::optional<QString> answer =
        services.passwordBox(QStringLiteral("Re-enter new PW"), QStringLiteral("Remember"));

    EXPECT_EQ(echo, QLineEdit::Password);
    EXPECT_EQ(title, "Remember");
    EXPECT_EQ(answer, QStringLiteral("n3w secret"));
}

}  // namespace
}  // namespace vorn
