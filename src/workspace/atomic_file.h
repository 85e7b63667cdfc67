#pragma once

#include <sys/types.h>
#include <QByteArray>
#include <QString>
#include <optional>

namespace vorn {

// Every file the programs write goes through here, so that a crash, a kill or a power cut at
// any moment leaves either the old file or the new one, whole. The bytes go to a temporary
// file in the target's folder; commit() flushes it to the disk, renames it over the target and
// flushes the folder so the rename itself survives. Nothing is visible under the target's name
// before that, and a writer destroyed without commit() removes its temporary file.
//
// What the target's name stands for is kept: a chain of symbolic links is followed to its end
// and the file there is replaced; a pipe or a device (a FIFO, /dev/null, a terminal) is written
// into, since it cannot be replaced; a folder, a read-only file and a file with other hard links
// (which a rename would split from the new content) are refused, and problem() says why.
class AtomicFile {
public:
    explicit AtomicFile(QString path);
    ~AtomicFile();
    AtomicFile(const AtomicFile&) = delete;
    AtomicFile& operator=(const AtomicFile&) = delete;

    // The file gets exactly `mode`; without it a replaced file keeps the mode it had and a new
    // one gets the usual mode less the umask.
    void setMode(mode_t mode) { mode_ = mode; }

    bool open();
    // Why open() or commit() failed, in a phrase that follows the file's name; empty when the
    // system gave no particular reason.
    const QString& problem() const { return problem_; }
    bool write(const char* data, qint64 size);
    bool write(const QByteArray& bytes) { return write(bytes.constData(), bytes.size()); }
    // False when the bytes could not be made durable under the target's name; the target is
    // then as it was.
    bool commit();
    void cancel();

private:
    bool fail(QString why);

    QString path_;
    QString temporary_;  // empty when the target is written into directly
    QString problem_;
    bool direct_ = false;
    int fd_ = -1;
    bool failed_ = false;
    std::optional<mode_t> mode_;
};

// The whole of `bytes` as the new content of `path`, or false with the old content kept.
bool writeFileAtomically(const QString& path, const QByteArray& bytes,
                         std::optional<mode_t> mode = std::nullopt);

}  // namespace vorn
