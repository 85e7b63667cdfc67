/*
 * Checks runIsolated, which runs a work function in another process (the crash case relies on
 * this, since the test itself survives SIGSEGV). The work gets an output descriptor, and the
 * test's taker callback receives what the work writes, piece by piece. The returned IsolatedEnd
 * tells whether the work completed, failed, timed out or was stopped by the taker.
 */
#include "intake/isolated_process.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <QByteArray>
#include <QElapsedTimer>
#include <csignal>
#include <functional>

namespace vorn {
namespace {

TEST(IsolatedProcessTest, WhateverTheWorkDoesThisProcessGoesOn) {
    struct Case {
        const char* name;
        std::function<int(int)> work;
        IsolatedEnd end;
        QByteArray taken;
    };
    // Exit code 0 counts as Completed, while another exit code or a signal counts as Failed. Bytes
    // written before a failing end still reach the taker, as "half" shows.
    const Case cases[] = {
        {"writes and ends well", [](int output) { return writeAll(output, "result", 6) ? 0 : 1; },
         IsolatedEnd::Completed, "result"},
        {"ends with another exit code",
         [](int output) {
             writeAll(output, "half", 4);
             return 3;
         },
         IsolatedEnd::Failed, "half"},
        {"crashes",
         [](int) {
             std::raise(SIGSEGV);
             return 0;
         },
         IsolatedEnd::Failed, ""},
        {"never ends",
         [](int) {
             // pause() with no handler installed never returns, so only the limit passed as
             // runIsolated's second argument can end this case, as TimedOut.
             for (;;) {
                 pause();
             }
             return 0;
         },
         IsolatedEnd::TimedOut, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QByteArray taken;
        QElapsedTimer clock;
        clock.start();
        // The taker returns true to keep reading, and appending each piece rebuilds the whole
        // output in order.
        const IsolatedEnd end = runIsolated(c.work, 1, [&](QByteArrayView piece) {
            taken.append(piece.data(), piece.size());
            return true;
        });
        EXPECT_EQ(end, c.end);
        EXPECT_EQ(taken, c.taken);
        // This also bounds the timeout case: the limit of 1 must end the endless work well before
        // 5000 ms.
        EXPECT_LT(clock.elapsed(), 5000);
    }
}

TEST(IsolatedProcessTest, TheTakerCanStopTheWork) {
    const auto endless = [](int output) {
        const QByteArray block(4096, 'x');
        // This loop ends only when writeAll reports failure, so the test depends on runIsolated
        // ending the work once the taker refuses more.
        while (writeAll(output, block.constData(), block.size())) {
        }
        return 0;
    };
    qsizetype taken = 0;
    const IsolatedEnd end = runIsolated(endless, 10, [&](QByteArrayView piece) {
        taken += piece.size();
        // This refuses once the running total reaches 100000. If pieces came as whole 4096-byte
        // blocks, the 25th (102400 in total) would be the first one refused, so taken ends at or
        // above 100000.
        return taken < 100000;
    });
    EXPECT_EQ(end, IsolatedEnd::Stopped);
    EXPECT_GE(taken, 100000);
}

}  // namespace
}  // namespace vorn
