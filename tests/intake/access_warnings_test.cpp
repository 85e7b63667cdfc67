// What the mdbtools library writes to standard error while a database is read is kept, not
// printed, and only the reading thread's writes are.
#include "intake/access_warnings.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <QTemporaryFile>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <thread>

namespace vorn {
namespace {

// Sends descriptor 2 to a file for the life of the object, so a test sees what was printed.
class PrintedText {
public:
    PrintedText() {
        file_.open();
        std::fflush(stderr);
        saved_ = ::dup(STDERR_FILENO);
        ::dup2(file_.handle(), STDERR_FILENO);
    }
    ~PrintedText() { restore(); }

    QByteArray text() {
        restore();
        file_.seek(0);
        return file_.readAll();
    }

private:
    void restore() {
        if (saved_ >= 0) {
            std::fflush(stderr);
            ::dup2(saved_, STDERR_FILENO);
            ::close(saved_);
            saved_ = -1;
        }
    }

    QTemporaryFile file_;
    int saved_ = -1;
};

TEST(AccessWarningsTest, WhatTheReadingThreadWritesIsKeptNotPrinted) {
    PrintedText printed;
    FILE* const before = stderr;
    {
        const AccessWarnings warnings;
        EXPECT_FALSE(warnings.any());
        std::fprintf(stderr, "warning: Invalid page buffer detected in mdb_crack_row.\n");
        std::fputs("Warning: defaulting to brute force read\n", stderr);
        errno = ENOENT;
        std::perror("read");
        EXPECT_TRUE(warnings.any());
        // perror speaks the user's language.
        EXPECT_EQ(warnings.text(), QByteArray("warning: Invalid page buffer detected in "
                                              "mdb_crack_row.\n"
                                              "Warning: defaulting to brute force read\n"
                                              "read: ") +
                                       std::strerror(ENOENT) + "\n");
    }
    EXPECT_EQ(stderr, before);
    std::fprintf(stderr, "after the read\n");
    EXPECT_EQ(printed.text(), "after the read\n");
}

TEST(AccessWarningsTest, OtherThreadsStillPrint) {
    PrintedText printed;
    const AccessWarnings warnings;
    std::thread other([] { std::fprintf(stderr, "from another thread\n"); });
    other.join();
    std::fprintf(stderr, "from the reader\n");
    EXPECT_EQ(warnings.text(), "from the reader\n");
    EXPECT_EQ(printed.text(), "from another thread\n");
}

TEST(AccessWarningsTest, AnInnerCaptureAlsoTellsTheOuterOne) {
    PrintedText printed;
    const AccessWarnings outer;
    {
        const AccessWarnings inner;
        std::fprintf(stderr, "inner\n");
        EXPECT_EQ(inner.text(), "inner\n");
    }
    EXPECT_EQ(outer.text(), "inner\n");
    EXPECT_TRUE(printed.text().isEmpty());
}

}  // namespace
}  // namespace vorn
