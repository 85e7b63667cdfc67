#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QCoreApplication>

// The main of the logic tests: an event loop and no more, so a logic test that reached for a
// widget, a font or a screen would fail to link or to run instead of passing by accident.
int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("Tabrix"));
    ::testing::InitGoogleMock(&argc, argv);
    return RUN_ALL_TESTS();
}
