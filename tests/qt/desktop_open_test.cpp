// Web and mail addresses go to the desktop through xdg-open; whether a program took them is
// known from how xdg-open ends, so a desktop without a browser or mail program is reported.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "qt/qt_services.h"

namespace vorn {
namespace {

// Puts a stand-in xdg-open first on the PATH for the test's lifetime. It writes its argument
// to a file and ends as told: 0 when a program took the address, 3 ("no method available")
// when the desktop has none.
class StubDesktop : public ::testing::Test {
protected:
    StubDesktop() : oldPath_(qgetenv("PATH")) {
        qputenv("PATH", QFile::encodeName(dir_.path()) + ':' + oldPath_);
    }
    ~StubDesktop() override { qputenv("PATH", oldPath_); }

    void opensWith(int exitCode) {
        QFile script(dir_.filePath(QStringLiteral("xdg-open")));
        ASSERT_TRUE(script.open(QIODevice::WriteOnly | QIODevice::Truncate));
        script.write(QStringLiteral("#!/bin/sh\nprintf '%s' \"$1\" > '%1'\nexit %2\n")
                         .arg(given(), QString::number(exitCode))
                         .toUtf8());
        script.close();
        script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    QString given() const { return dir_.filePath(QStringLiteral("given")); }
    QString givenAddress() const {
        QFile file(given());
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }

    QTemporaryDir dir_;
    QByteArray oldPath_;
    QtServices services_{dir_.filePath(QStringLiteral("registry.txt"))};
};

TEST_F(StubDesktop, AnAddressNoProgramTookIsReportedAsNotOpened) {
    struct Case {
        const char* target;
        int exitCode;
        bool opened;
    };
    const Case cases[] = {
        {"https://www.example.org/a%20b", 0, true},  {"https://www.example.org/", 3, false},
        {"mailto:a@x.example,b@y.example", 0, true}, {"mailto:a@x.example", 3, false},
        {"https://www.example.org/", 4, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.target);
        opensWith(c.exitCode);
        QFile::remove(given());
        EXPECT_EQ(services_.shellExecute(QString::fromLatin1(c.target)), c.opened);
        EXPECT_EQ(givenAddress(), QString::fromLatin1(c.target));
    }
}

}  // namespace
}  // namespace vorn
