// The busy pointer is held by a guard: it comes back whichever way an operation ends, and a
// message box shows with the pointer its operation gives it (the normal one where the
// operation lets the pointer go first).
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <functional>
#include <stdexcept>

#include "doubles/recording_windows.h"
#include "intake/native_file.h"
#include "support/scripted_services.h"
#include "support/temp_drive.h"
#include "tools/passkey/passkey_table.h"
#include "tools/primes/prime_sets.h"
#include "tools/random/random_sets.h"
#include "workspace/info_text.h"
#include "workspace/sequential_files.h"
#include "workspace/services.h"
#include "workspace/tabrix_session.h"
#include "workspace/workspace.h"

namespace vorn {
namespace {

// Remembers, for every message box, whether the busy pointer was showing under it, and counts
// the times the pointer was given back.
class PointerWatchingServices : public testing::ScriptedServices {
public:
    // The pointer state is recorded before the box is delegated, so each entry shows what the user
    // saw while that box was open.
    int msgBox(const QString& text, Buttons buttons, Icon icon, const QString& title) override {
        busyUnderMessage.push_back(isBusy());
        return ScriptedServices::msgBox(text, buttons, icon, title);
    }
    void setBusy(bool busy) override {
        // Only calls that give the pointer back (busy false) are counted; making it busy adds 0.
        releases += busy ? 0 : 1;
        ScriptedServices::setBusy(busy);
    }

    // One entry per message box, in the order the boxes were shown.
    std::vector<bool> busyUnderMessage;
    int releases = 0;
};

// The session is wired to the watching services, so every tool run through it reports its messages
// and pointer changes there.
class BusyPointerTest : public ::testing::Test {
protected:
    testing::TempDrive drive_;
    Workspace ws_;
    PointerWatchingServices services_;
    SequentialFiles files_;
    testing::RecordingWindows windows_;
    InfoWindows info_;
    Session session_{ws_, services_, drive_.drive(), files_, windows_, info_};
};

TEST_F(BusyPointerTest, GivesThePointerBackOnceWhicheverWayTheScopeEnds) {
    {
        // Making the guard turns the pointer busy, and release gives it back at once. The second
        // release and the end of the scope must not give it back again, so the count stays at 1.
        BusyPointer busy(services_);
        EXPECT_TRUE(services_.isBusy());
        busy.release();
        EXPECT_FALSE(services_.isBusy());
        busy.release();
    }
    EXPECT_EQ(services_.releases, 1);

    // The guard's destructor runs while the exception unwinds the stack, so the pointer is given
    // back even though the operation throws.
    EXPECT_THROW(
        {
            const BusyPointer busy(services_);
            throw std::runtime_error("the operation failed");
        },
        std::runtime_error);
    EXPECT_FALSE(services_.isBusy());
    // The throwing scope accounts for exactly one more release.
    EXPECT_EQ(services_.releases, 2);
}

TEST_F(BusyPointerTest, MessagesShowWithThePointerTheOperationGivesThem) {
    // A console grid for the prime and random tools to write into; its contents are not checked
    // here.
    FlexGrid console(22, 8);
    struct Case {
        const char* what;
        std::function<ComputeResult()> run;
        // Whether the pointer must still be busy when this case's single message appears.
        bool busyUnderMessage;
    };
    const Case cases[] = {
        {"primes: too many",
         [&] {
             // Per the case name, the range 2 to 150003 counts as too many and is refused. The
             // pointer is expected back before the message shows.
             PrimeBoxes boxes{{}, {}, QStringLiteral("2"), QStringLiteral("150003")};
             return computePrimeSets(session_, boxes, console);
         },
         false},
        {"primes: a word in a box",
         [&] {
             PrimeBoxes boxes{{}, {}, QStringLiteral("two"), QStringLiteral("5")};
             return computePrimeSets(session_, boxes, console);
         },
         false},
        {"random sets: a box left empty",
         [&] {
             // The fourth box is left empty, which this case expects to be refused with the normal
             // pointer.
             RandomBoxes boxes{{},
                               {},
                               QStringLiteral("4"),
                               QString(),
                               QStringLiteral("1"),
                               QStringLiteral("7"),
                               QStringLiteral("0.5")};
             return computeRandomSets(session_, boxes, console);
         },
         false},
        // PassKey gives the pointer back only after its data error message.
        {"PassKey: a width that is no number",
         [&] {
             PassKeySheet sheet;
             // The width comes through the scripted input prompt, and "four" cannot be read as a
             // number.
             services_.answerInput(QStringLiteral("four"));
             return generatePassKeys(session_, sheet);
         },
         true},
    };
    // Each case must fail to finish, show exactly one message with its expected pointer state, and
    // leave the pointer given back.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Cleared so each case's vector holds only that case's own messages.
        services_.busyUnderMessage.clear();
        EXPECT_FALSE(c.run().isDone());
        EXPECT_EQ(services_.busyUnderMessage, std::vector<bool>{c.busyUnderMessage});
        EXPECT_FALSE(services_.isBusy());
    }
}

TEST_F(BusyPointerTest, AFileThatIsNoDatabaseIsReportedWithTheNormalPointer) {
    // A plain text file in the drive's root stands for the file the user picks.
    const QString path = QDir(drive_.root()).filePath(QStringLiteral("not a database.txt"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("these are not the records you are looking for\n");
    file.close();
    // The scripted open-file dialog returns this path to loadNativeFile.
    services_.answerOpenFile(path);
    EXPECT_FALSE(loadNativeFile(session_));
    EXPECT_EQ(services_.busyUnderMessage, std::vector<bool>{false});
    EXPECT_FALSE(services_.isBusy());
    // The refused load must also lower the workspace's loading flag again.
    EXPECT_FALSE(ws_.FileLoading);
}

}  // namespace
}  // namespace vorn
