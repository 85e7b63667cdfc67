#pragma once

#include <QByteArrayView>
#include <functional>

namespace vorn {

enum class IsolatedEnd {
    Completed,  // the work ended with exit code 0 and everything it wrote was taken
    Failed,     // it ended otherwise: another exit code, a crash
    TimedOut,   // it was still running at the deadline and was stopped
    Stopped,    // the taker wanted no more and it was stopped
};

// Runs `work` in a child process of this one, for a library that a damaged file can make read
// beyond its buffers or loop for a long time: whatever happens there, this process goes on. The
// child writes its results to the file descriptor it is given and returns its exit code; it ends
// without running this process's exit handlers. Each piece it writes goes to `take`, which
// returns false to stop it.
IsolatedEnd runIsolated(const std::function<int(int output)>& work, int seconds,
                        const std::function<bool(QByteArrayView piece)>& take);

// Writes all of the bytes to the descriptor, as the work does; false when the reader has gone.
bool writeAll(int output, const void* data, qsizetype size);

}  // namespace vorn
