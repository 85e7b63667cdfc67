#pragma once

#include <QAnyStringView>
#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringList>
#include <array>
#include <memory>
#include <stdexcept>

namespace vorn {

class AtomicFile;

// A sequential file statement failed: a missing file, a bad path, reading past the end.
class FileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The program's sequential text files, addressed by file number 1 or 2 as every file format of
// the system is defined in terms of them. Input files are read a piece at a time as the
// statements need their bytes, so a reader that stops early never reads the rest of the file,
// and no reader holds a whole file in memory.
// Output goes to a temporary file beside the target that replaces it only when the file is
// closed; abandon() drops it, so a failed save never damages the file that was there.
class SequentialFiles {
public:
    static constexpr int kFirstNumber = 1;
    static constexpr int kLastNumber = 2;

    // Input is read in pieces of this many bytes (an item longer than a piece is still read
    // whole); tests make it tiny to cross piece boundaries everywhere.
    static constexpr qsizetype kReadPiece = 256 * 1024;

    explicit SequentialFiles(qsizetype readPiece = kReadPiece);
    ~SequentialFiles();
    SequentialFiles(const SequentialFiles&) = delete;
    SequentialFiles& operator=(const SequentialFiles&) = delete;

    // Small files the programs keep for themselves (the password, settings, texts): anything
    // larger is damaged, and reading it whole could cost any amount of memory.
    static constexpr qint64 kSmallFileBytes = 1 << 20;
    static constexpr qint64 kAnySize = -1;

    // A file larger than `maxBytes` (unless kAnySize) is refused like an unreadable one.
    void openInput(int number, const QString& path, qint64 maxBytes = kSmallFileBytes);
    void openOutput(int number, const QString& path);
    bool isOpen(int number) const;
    // Files written below this folder (the user's drive) are the user's alone, new or replaced.
    void keepPrivateBelow(const QString& folder) { privateFolder_ = folder; }

    // Item input: blanks are skipped; a double-quoted item yields the text inside the quotes
    // (commas kept, a doubled quote read as one) and consumes the separator after it; otherwise
    // the text up to the next comma or line end. An empty line is an empty item.
    QString inputItem(int number);
    // The same item without making a QString when its bytes are plain ASCII: valid until the
    // next statement on any file.
    QAnyStringView inputItemView(int number);
    // For a reader that takes many items at once: the input bytes at hand that no statement has
    // consumed yet, reading the next piece when none are left (empty at the end of the file).
    // The view is valid until the next statement on the file; consumeInput(n) marks its first n
    // bytes as read. Whatever the reader cannot tell apart by itself it leaves to inputItemView.
    QByteArrayView pendingInput(int number);
    void consumeInput(int number, qsizetype bytes);
    // One line without its line end (CR LF, LF or CR).
    QString lineInput(int number);
    // The next character, line-end characters included.
    QString inputChar(int number);
    // At the end of an input file (reading ahead if need be); always true for an output file.
    bool atEnd(int number);

    // Quoted write: the text between double quotes, then CR LF. Quotes inside are written as
    // they are unless doubling is asked for.
    void writeQuoted(int number, QAnyStringView text);
    void writeQuotedEscaped(int number, QAnyStringView text);
    // A number as plain digits, then CR LF.
    void writeNumber(int number, long long value);
    // Line writer: the text unchanged, then CR LF.
    void printLine(int number, const QString& text);

    // Closing an output file commits it over its target.
    void close(int number);
    void closeAll();
    // Drops every uncommitted output (the targets stay as they were) and closes the inputs.
    void abandonAll();
    // For callers that are leaving and have no one to report a failed commit to: whatever
    // could not be committed is dropped, so its target stays as it was.
    void closeAllOrAbandon() noexcept;

    // File-system statements on local paths.
    static void deleteFile(const QString& path);
    static bool exists(const QString& path);

private:
    struct Channel;
    Channel& channel(int number);
    const Channel& channel(int number) const;
    Channel& input(int number);
    Channel& output(int number);
    void append(int number, const QByteArray& bytes);

    std::array<std::unique_ptr<Channel>, kLastNumber + 1> channels_;
    qsizetype readPiece_;
    QString privateFolder_;
};

// Lists file names matching a pattern such as "c:\vorn\thoughts\*.txt" one at a time: the first
// call with the pattern, later calls without it, empty text at the end. Names compare without
// regard to case.
class FileListing {
public:
    // directory: local directory; pattern: the file-name part, with * and ? wildcards.
    QString first(const QString& directory, const QString& pattern);
    QString next();

private:
    QStringList names_;
    qsizetype position_ = 0;
};

}  // namespace vorn
