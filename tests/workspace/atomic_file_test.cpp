#include "workspace/atomic_file.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include "support/temp_drive.h"

namespace vorn {
namespace {

using testing::readBytes;
using testing::writeBytes;

mode_t modeOf(const QString& path) {
    struct stat st {};
    EXPECT_EQ(::stat(QFile::encodeName(path).constData(), &st), 0);
    return st.st_mode & 07777;
}

// Sets a file's modification time two hours back.
void makeOld(const QString& path) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    ASSERT_TRUE(file.setFileTime(QDateTime::currentDateTimeUtc().addSecs(-7200),
                                 QFileDevice::FileModificationTime));
}

class AtomicFileTest : public ::testing::Test {
protected:
    QString path(const QString& name) const { return dir_.filePath(name); }
    // Anything but the files the test made itself is a temporary file left behind.
    QStringList entries() const {
        return QDir(dir_.path()).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot);
    }

    QTemporaryDir dir_;
};

TEST_F(AtomicFileTest, ReplacesTheWholeFileAndKeepsItsMode) {
    writeBytes(path("a.txt"), "old content that is longer than the new one");
    ::chmod(QFile::encodeName(path("a.txt")).constData(), 0640);
    ASSERT_TRUE(writeFileAtomically(path("a.txt"), "new"));
    EXPECT_EQ(readBytes(path("a.txt")), "new");
    EXPECT_EQ(modeOf(path("a.txt")), 0640u);
    EXPECT_EQ(entries(), QStringList{"a.txt"});

    ASSERT_TRUE(writeFileAtomically(path("run"), "#!/bin/sh\n", 0755));
    EXPECT_EQ(modeOf(path("run")), 0755u);
}

TEST_F(AtomicFileTest, ALinkKeepsPointingAtTheFileItNamed) {
    writeBytes(path("real.txt"), "old");
    ASSERT_TRUE(QFile::link(path("real.txt"), path("link.txt")));
    ASSERT_TRUE(writeFileAtomically(path("link.txt"), "new"));
    EXPECT_TRUE(QFileInfo(path("link.txt")).isSymLink());
    EXPECT_EQ(readBytes(path("real.txt")), "new");
}

TEST_F(AtomicFileTest, AChainOfLinksIsFollowedToItsEnd) {
    writeBytes(path("real.txt"), "old");
    ASSERT_TRUE(QFile::link(QStringLiteral("real.txt"), path("middle.txt")));  // relative
    ASSERT_TRUE(QFile::link(path("middle.txt"), path("first.txt")));
    ASSERT_TRUE(writeFileAtomically(path("first.txt"), "new"));
    EXPECT_TRUE(QFileInfo(path("first.txt")).isSymLink());
    EXPECT_TRUE(QFileInfo(path("middle.txt")).isSymLink());
    EXPECT_EQ(readBytes(path("real.txt")), "new");
}

// What the name stands for is never replaced by a plain file: a pipe or a device is written
// into, and a target whose replacement would surprise its owner is refused with the reason.
TEST_F(AtomicFileTest, PipesAndDevicesAreWrittenIntoAndSurprisingTargetsRefused) {
    const QByteArray fifo = QFile::encodeName(path("fifo"));
    ASSERT_EQ(::mkfifo(fifo.constData(), 0600), 0);
    QByteArray received;
    QThread* reader = QThread::create([&] {
        QFile in(path("fifo"));
        if (in.open(QIODevice::ReadOnly)) {
            received = in.readAll();
        }
    });
    reader->start();
    EXPECT_TRUE(writeFileAtomically(path("fifo"), "through the pipe"));
    reader->wait();
    delete reader;
    EXPECT_EQ(received, "through the pipe");
    struct stat st {};
    ASSERT_EQ(::stat(fifo.constData(), &st), 0);
    EXPECT_TRUE(S_ISFIFO(st.st_mode));

    EXPECT_TRUE(writeFileAtomically(QStringLiteral("/dev/null"), "nothing"));
    ASSERT_EQ(::stat("/dev/null", &st), 0);
    EXPECT_TRUE(S_ISCHR(st.st_mode));

    writeBytes(path("readonly.txt"), "kept");
    ::chmod(QFile::encodeName(path("readonly.txt")).constData(), 0444);
    writeBytes(path("linked.txt"), "kept");
    ASSERT_EQ(::link(QFile::encodeName(path("linked.txt")).constData(),
                     QFile::encodeName(path("other-name.txt")).constData()),
              0);
    QDir(dir_.path()).mkdir("folder");
    const struct {
        const char* name;
        const char* problem;
    } refused[] = {{"readonly.txt", "is read-only"},
                   {"linked.txt", "has other hard links, which would keep the old content"},
                   {"folder", "is a folder"},
                   {"missing/a.txt", "is in a folder that does not exist"}};
    for (const auto& r : refused) {
        AtomicFile file(path(QString::fromLatin1(r.name)));
        EXPECT_FALSE(file.open()) << r.name;
        EXPECT_EQ(file.problem(), QLatin1String(r.problem)) << r.name;
    }
    EXPECT_EQ(readBytes(path("readonly.txt")), "kept");
    EXPECT_EQ(readBytes(path("other-name.txt")), "kept");
}

TEST_F(AtomicFileTest, NothingAppearsUnderTheNameBeforeCommit) {
    writeBytes(path("a.txt"), "old");
    {
        AtomicFile file(path("a.txt"));
        ASSERT_TRUE(file.open());
        ASSERT_TRUE(file.write("half of the new"));
        EXPECT_EQ(readBytes(path("a.txt")), "old");
    }  // dropped without commit
    EXPECT_EQ(readBytes(path("a.txt")), "old");
    EXPECT_EQ(entries(), QStringList{"a.txt"});
}

TEST_F(AtomicFileTest, AFolderOrAMissingFolderIsRefusedAndLeavesNothing) {
    QDir(dir_.path()).mkdir("folder");
    for (const QString& target : {path("folder"), path("missing/a.txt")}) {
        SCOPED_TRACE(target.toStdString());
        AtomicFile file(target);
        EXPECT_FALSE(file.open());
        EXPECT_FALSE(file.write("x"));
        EXPECT_FALSE(file.commit());
    }
    EXPECT_TRUE(QFileInfo(path("folder")).isDir());
    EXPECT_TRUE(entries().isEmpty());
}

// What the child writes for one generation.
QByteArray generationFile(long generation, long lines) {
    const QByteArray line = (QByteArray::number(generation) + ',').repeated(16) + "\r\n";
    return line.repeated(lines) + "end " + QByteArray::number(generation) + "\r\n";
}

// The last generation the child announced with `word` ("begin" or "done"), 0 for none.
long lastAnnounced(const QByteArray& output, const QByteArray& word) {
    long generation = 0;
    for (const QByteArray& line : output.split('\n')) {
        if (line.startsWith(word + ' ')) {
            generation = line.mid(word.size() + 1).toLong();
        }
    }
    return generation;
}

TEST_F(AtomicFileTest, AWriterKilledAtAnyMomentLeavesTheOldOrTheNewFileWhole) {
    constexpr long kLines = 60000;  // about 3 MB, many buffer flushes per write
    const QString target = path("large.txt");
    long previous = 1;
    ASSERT_TRUE(writeFileAtomically(target, generationFile(previous, kLines)));
    int killedMidWrite = 0;
    for (int round = 0; round < 25; ++round) {
        QProcess child;
        child.start(QStringLiteral(VORN_ATOMIC_WRITE_CHILD),
                    {target, QString::number(kLines), QString::number(previous + 1)});
        ASSERT_TRUE(child.waitForStarted());
        // Spread the kills over the first writes and across a write's length.
        QThread::msleep(5 + (round * 37) % 160);
        child.kill();
        ASSERT_TRUE(child.waitForFinished());
        const QByteArray output = child.readAllStandardOutput();
        const long begun = lastAnnounced(output, "begin");
        const long done = lastAnnounced(output, "done");
        SCOPED_TRACE("round " + std::to_string(round) + ", begun " + std::to_string(begun) +
                     ", done " + std::to_string(done));
        // The new file once committed, the one before it while the write was under way.
        const long committed = done > 0 ? done : previous;
        const QByteArray bytes = readBytes(target);
        if (bytes == generationFile(committed, kLines)) {
            previous = committed;
        } else {
            // Killed after the rename and before it could say so.
            ASSERT_GT(begun, 0) << "a damaged file of " << bytes.size() << " bytes";
            ASSERT_EQ(bytes, generationFile(begun, kLines)) << "a damaged file";
            previous = begun;
        }
        killedMidWrite += begun > done ? 1 : 0;
    }
    // The kills must have hit writes under way, or the test proved nothing.
    EXPECT_GT(killedMidWrite, 0);

    // Their temporary files stay while they may still be written; once an hour old, the next
    // save of the file removes them.
    EXPECT_GT(entries().size(), 1);
    for (const QString& name : entries()) {
        if (name != "large.txt") {
            makeOld(path(name));
        }
    }
    ASSERT_TRUE(writeFileAtomically(target, "last"));
    EXPECT_EQ(entries(), QStringList{"large.txt"});
}

// Only a temporary file of this target whose writer is gone and that has rested for an hour is a
// leftover; a writer still running, or one that wrote a moment ago, keeps its file.
TEST_F(AtomicFileTest, OnlyOldLeftoversOfGoneWritersAreRemoved) {
    QProcess running;
    running.start(QStringLiteral("sleep"), {QStringLiteral("60")});
    ASSERT_TRUE(running.waitForStarted());
    const QString alive = QString::number(running.processId());
    const QString self = QString::number(::getpid());
    // Above the largest process number the kernel can give (2^22): a writer that is gone.
    const QString gone = QStringLiteral("4194311");
    struct Leftover {
        QString name;
        bool old;
        bool removed;
    };
    const std::vector<Leftover> files = {
        {".data.txt." + alive + ".3.tmp", true, false},  // its writer still runs
        {".data.txt." + self + ".9.tmp", true, false},   // this process's own
        {".other.txt." + gone + ".0.tmp", true, false},  // another file's
        {".data.txt." + gone + ".1.tmp", false, false},  // written a moment ago
        {".data.txt." + gone + ".2.tmp", true, true},    // a writer that is gone
        {"data.txt." + gone + ".2.tmp", true, false},    // not hidden: not a temporary file
    };
    for (const Leftover& f : files) {
        writeBytes(path(f.name), "partial");
        if (f.old) {
            makeOld(path(f.name));
        }
    }
    ASSERT_TRUE(writeFileAtomically(path("data.txt"), "whole"));
    for (const Leftover& f : files) {
        EXPECT_EQ(QFileInfo::exists(path(f.name)), !f.removed) << f.name.toStdString();
    }
    running.kill();
    running.waitForFinished();
}

}  // namespace
}  // namespace vorn
