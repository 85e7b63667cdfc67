/*
 * Runs a piece of work in a forked child and streams what it writes back through a pipe, so a
 * crash or endless loop in the child cannot take this process down. The parent reads the pipe
 * until end of file, handing each piece to `take`, then collects the child and maps its exit
 * status onto an `IsolatedEnd`. One deadline, set before the first read, covers both the reading
 * and the wait for the child to exit. Whenever the parent gives up early (time out, or `take`
 * refusing), it closes its end and kills and collects the child, so no zombie is left.
 */
#include "intake/isolated_process.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QDeadlineTimer>
#include <array>
#include <cerrno>

// Set only in a build with the sanitizers: the fuzzing build's crash handler would report the
// child's crash as this process's own, where the child's end is the answer.
extern "C" void __sanitizer_set_death_callback(void (*callback)()) __attribute__((weak));

namespace vorn {

namespace {

// Ends the child however it is, and collects it.
void stopChild(pid_t child) {
    // SIGKILL cannot be caught, so the child ends even if it is stuck; the `waitpid` loop retries
    // only on EINTR and then collects the child.
    kill(child, SIGKILL);
    while (waitpid(child, nullptr, 0) < 0 && errno == EINTR) {
    }
}

}  // namespace

// A write may take fewer bytes than asked, so the loop advances by what was written. A signal
// interruption retries the write. A zero or failed write, such as when the parent has closed its
// end, returns false.
bool writeAll(int output, const void* data, qsizetype size) {
    const auto* bytes = static_cast<const char*>(data);
    while (size > 0) {
        const ssize_t written = write(output, bytes, static_cast<size_t>(size));
        if (written < 0 && errno == EINTR) {
            continue;
        }
        if (written <= 0) {
            return false;
        }
        bytes += written;
        size -= written;
    }
    return true;
}

IsolatedEnd runIsolated(const std::function<int(int output)>& work, int seconds,
                        const std::function<bool(QByteArrayView piece)>& take) {
    std::array<int, 2> pipe{};
    // O_CLOEXEC keeps the pipe from leaking into any program a child might later exec.
    if (pipe2(pipe.data(), O_CLOEXEC) != 0) {
        return IsolatedEnd::Failed;
    }
    const pid_t child = fork();
    if (child < 0) {
        close(pipe[0]);
        close(pipe[1]);
        return IsolatedEnd::Failed;
    }
    // In the child, the read end is closed. `_exit` ends it with the work's return value as its
    // exit code, without running this process's exit handlers.
    if (child == 0) {
        if (__sanitizer_set_death_callback != nullptr) {
            __sanitizer_set_death_callback(nullptr);
        }
        close(pipe[0]);
        _exit(work(pipe[1]));
    }
    // The parent must close its copy of the write end, or `read` would never see end of file after
    // the child closes its own.
    close(pipe[1]);
    const QDeadlineTimer deadline{std::chrono::seconds(seconds)};
    std::array<char, 64 * 1024> piece{};
    for (;;) {
        pollfd ready{pipe[0], POLLIN, 0};
        // Each wait uses only the time left on the shared deadline, so repeated wakeups cannot
        // stretch the total beyond `seconds`.
        const int polled = poll(&ready, 1, static_cast<int>(deadline.remainingTime()));
        if (polled < 0 && errno == EINTR) {
            continue;
        }
        if (polled <= 0) {
            close(pipe[0]);
            stopChild(child);
            return IsolatedEnd::TimedOut;
        }
        const ssize_t got = read(pipe[0], piece.data(), piece.size());
        if (got < 0 && errno == EINTR) {
            continue;
        }
        // A read of zero bytes means the child closed its end, so reading is done; a read error is
        // treated the same way.
        if (got <= 0) {
            break;
        }
        if (!take(QByteArrayView(piece.data(), got))) {
            close(pipe[0]);
            stopChild(child);
            return IsolatedEnd::Stopped;
        }
    }
    close(pipe[0]);
    // The child has closed its end; it may still hang on its way out.
    int status = 0;
    // WNOHANG with a 1 ms sleep lets the wait honour the deadline, which a blocking `waitpid`
    // could not.
    for (;;) {
        const pid_t ended = waitpid(child, &status, WNOHANG);
        if (ended == child) {
            break;
        }
        if (ended < 0 && errno != EINTR) {
            return IsolatedEnd::Failed;
        }
        if (deadline.hasExpired()) {
            stopChild(child);
            return IsolatedEnd::TimedOut;
        }
        usleep(1000);
    }
    return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? IsolatedEnd::Completed
                                                         : IsolatedEnd::Failed;
}

}  // namespace vorn
