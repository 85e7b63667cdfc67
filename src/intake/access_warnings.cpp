#include "intake/access_warnings.h"

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <mutex>

namespace vorn {

namespace {

// Where this thread's writes to standard error go while it reads a database; nowhere else then.
thread_local QByteArray* kept = nullptr;

// The library writes through the stdio stream `stderr` (fprintf, fputs, perror), never to the
// descriptor itself. While a read is going on, `stderr` is this stream: a write from the reading
// thread is kept, any other thread's goes straight on to descriptor 2, unbuffered as before.
ssize_t writeStandardError(void* /*cookie*/, const char* data, std::size_t size) {
    if (kept != nullptr) {
        kept->append(data, static_cast<qsizetype>(size));
        return static_cast<ssize_t>(size);
    }
    std::size_t written = 0;
    while (written < size) {
        const ssize_t step = ::write(STDERR_FILENO, data + written, size - written);
        if (step < 0) {
            if (errno == EINTR) {
                continue;
            }
            return written > 0 ? static_cast<ssize_t>(written) : -1;
        }
        written += static_cast<std::size_t>(step);
    }
    return static_cast<ssize_t>(size);
}

// Made once and never closed: a thread that picked up `stderr` while it was this stream may
// still be writing to it after the stream was taken out again.
FILE* sortingStream() {
    static FILE* const stream = [] {
        cookie_io_functions_t functions{};
        functions.write = writeStandardError;
        FILE* opened = fopencookie(nullptr, "w", functions);
        if (opened != nullptr) {
            setvbuf(opened, nullptr, _IONBF, 0);
        }
        return opened;
    }();
    return stream;
}

std::mutex swapping;
int readers = 0;
FILE* ownStandardError = nullptr;

}  // namespace

AccessWarnings::AccessWarnings() : outer_(kept) {
    kept = &text_;
    const std::lock_guard lock(swapping);
    if (readers++ == 0 && sortingStream() != nullptr) {
        ownStandardError = stderr;
        stderr = sortingStream();
    }
}

AccessWarnings::~AccessWarnings() {
    kept = outer_;
    if (outer_ != nullptr) {
        outer_->append(text_);
    }
    const std::lock_guard lock(swapping);
    if (--readers == 0 && ownStandardError != nullptr) {
        stderr = ownStandardError;
        ownStandardError = nullptr;
    }
}

}  // namespace vorn
