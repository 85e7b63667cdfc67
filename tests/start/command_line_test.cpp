// Both programs answer --help and --version on the terminal and end, before any window or drive
// exists: a user asking for the help gets no window and no drive left behind.
#include <gtest/gtest.h>

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>

namespace vorn {
namespace {

// Run outcome; exitCode keeps -1 when the program had to be killed after the time limit or did not
// exit normally, so an expectation of 0 or 2 fails for those runs too.
struct ProgramRun {
    int exitCode = -1;
    QString out;
    QString err;
};

// gtest makes a new fixture for each test, so every test gets its own empty home_; the cases
// inside one test share it, so a drive made by any case stays there and fails the driveMade check
// of every later case.
class CommandLineTest : public ::testing::Test {
protected:
    // Runs the program with a home of its own and no display at all: only a program that makes
    // no window can end normally.
    ProgramRun run(const char* program, const QStringList& arguments, bool display = false) {
        QProcess process;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // Removes any display the terminal would pass on, and any drive folder chosen through the
        // environment, so the run sees only the arguments given.
        for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "VORN_DRIVE", "QT_QPA_PLATFORM"}) {
            env.remove(QString::fromLatin1(name));
        }
        // HOME and XDG_DATA_HOME both point into home_, so a drive made under the user's data
        // folder appears at home_/data/vorn, where driveMade looks.
        env.insert(QStringLiteral("HOME"), home_.path());
        env.insert(QStringLiteral("XDG_DATA_HOME"), home_.filePath(QStringLiteral("data")));
        // With the offscreen platform a program that gets past its arguments could make windows
        // and keep running, so exit code 2 for bad arguments has to come from the argument check
        // itself.
        if (display) {
            env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        }
        process.setProcessEnvironment(env);
        process.start(QString::fromLocal8Bit(program), arguments);
        ProgramRun result;
        // A program still running after 30 seconds, such as one sitting in its event loop, is
        // killed and reported with the default exitCode of -1.
        if (!process.waitForFinished(30000)) {
            process.kill();
            process.waitForFinished();
            return result;
        }
        // The exit code of a crashed process carries no meaning, so a crash is reported as -1 as
        // well.
        result.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
        result.out = QString::fromLocal8Bit(process.readAllStandardOutput());
        result.err = QString::fromLocal8Bit(process.readAllStandardError());
        return result;
    }
    bool driveMade() const { return QDir(home_.filePath(QStringLiteral("data/vorn"))).exists(); }

    QTemporaryDir home_;
};

// The version text is built from the build's macros; major 1, minor 4 and patch 0 would give
// "1.4.0", which is then expected after the program's name.
const QString kVersion = QStringLiteral("%1.%2.%3")
                             .arg(VORN_VERSION_MAJOR)
                             .arg(VORN_VERSION_MINOR)
                             .arg(VORN_VERSION_PATCH);

TEST_F(CommandLineTest, HelpAndVersionArePrintedWithoutAWindowOrADrive) {
    struct Case {
        const char* program;
        QStringList arguments;
        QStringList printed;
    };
    const Case cases[] = {
        {VORN_TABRIX_PROGRAM, {"--help"}, {"Usage:", "tabrix", "--drive <folder>", "[file]"}},
        {VORN_TABRIX_PROGRAM, {"-h"}, {"Usage:", "--version"}},
        {VORN_TABRIX_PROGRAM, {"--version"}, {"Tabrix " + kVersion}},
        {VORN_WEBROVA_PROGRAM, {"--help"}, {"Usage:", "webrova", "--drive <folder>"}},
        {VORN_WEBROVA_PROGRAM, {"--drive", "/nonexistent", "--help"}, {"Usage:"}},
        {VORN_WEBROVA_PROGRAM, {"-v"}, {"Webrova " + kVersion}},
    };
    for (const Case& c : cases) {
        // The trace shows the program's base name and its arguments, e.g. a program path ending in
        // /tabrix run with --help gives "tabrix --help".
        SCOPED_TRACE(QString::fromLocal8Bit(c.program).section('/', -1).toStdString() + " " +
                     c.arguments.join(' ').toStdString());
        const ProgramRun result = run(c.program, c.arguments);
        EXPECT_EQ(result.exitCode, 0) << result.err.toStdString();
        for (const QString& text : c.printed) {
            EXPECT_TRUE(result.out.contains(text)) << result.out.toStdString();
        }
        EXPECT_FALSE(driveMade());
    }
    // Only tabrix accepts a file on its command line, so the usage text of webrova must not offer
    // "[file]".
    EXPECT_FALSE(run(VORN_WEBROVA_PROGRAM, {"--help"}).out.contains("[file]"));
}

TEST_F(CommandLineTest, WhatIsNotUnderstoodIsSaidAndNothingStarts) {
    struct Case {
        const char* program;
        QStringList arguments;
        const char* said;
    };
    const Case cases[] = {
        {VORN_WEBROVA_PROGRAM, {"--bogus"}, "bogus"},
        {VORN_WEBROVA_PROGRAM, {"notes.txt"}, "notes.txt"},
        {VORN_TABRIX_PROGRAM, {"a.csv", "b.csv"}, "one file"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments.join(' ').toStdString());
        // A display is given here, so a program that wrongly accepted these arguments would start
        // and be killed at the time limit, with exitCode -1 instead of 2.
        const ProgramRun result = run(c.program, c.arguments, true);
        EXPECT_EQ(result.exitCode, 2);
        // The error must name the argument that was not understood and point the user to --help.
        EXPECT_TRUE(result.err.contains(QLatin1String(c.said))) << result.err.toStdString();
        EXPECT_TRUE(result.err.contains("--help")) << result.err.toStdString();
        EXPECT_FALSE(driveMade());
    }
}

}  // namespace
}  // namespace vorn
