#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <climits>
#include <optional>

#include "workspace/text_matrix.h"

namespace vorn {

// The importer reads into a grid of rows 0..1999 and columns 0..49: a line end that would move
// to row 2000, or a comma that would move to column 50, makes the file unreadable.
inline constexpr int kDelimitedRowLimit = 2000;
inline constexpr int kDelimitedColumnLimit = 50;
// A full grid of ordinary values is a few hundred kilobytes; a file far beyond that is not a table
// the importer can show, and reading it whole would only exhaust memory.
inline constexpr qint64 kDelimitedFileByteLimit = 64LL * 1024 * 1024;

// Reads comma-separated text the way the importer does: a comma or a line feed ends a value,
// every double quote and carriage return is dropped wherever it stands, line 1 is row 0 and the
// first value of a line is column 0.
//
// The matrix has one row per line feed and as many columns as the last line holding a comma has
// commas; values beyond them are dropped, and so is a last line without a line feed. A file with
// no line feed at all is that one line, and a file with no comma at all is one column. A leading
// UTF-8 byte order mark is not part of the text.
//
// Nothing when the text breaks the limits or holds no character at all. The importer keeps the
// limits above; the command line (tabrix-cli) reads files of any size and passes unlimited ones.
struct DelimitedLimits {
    int rows = kDelimitedRowLimit;
    int columns = kDelimitedColumnLimit;
    // Rows times the widest line so far: a long file with one wide line is refused as the
    // matrix it would make, not allocated.
    long long cells = LLONG_MAX;
    static DelimitedLimits none() { return {INT_MAX, INT_MAX, LLONG_MAX}; }
};
std::optional<TextMatrix> parseDelimitedText(QByteArrayView bytes, DelimitedLimits limits = {});

// The same reading a piece at a time: the importer feeds the file as it reads it and stops as
// soon as a limit is broken. Values go straight into the matrix; no piece is kept.
class DelimitedParser {
public:
    explicit DelimitedParser(DelimitedLimits limits = {});
    // Takes the next bytes of the text. False once a limit is broken: nothing more is needed.
    bool feed(QByteArrayView bytes);
    // The matrix, after the last piece; nothing when a limit was broken or no character came.
    std::optional<TextMatrix> finish();
    // After a refusal: which limit was broken, in a sentence for the user.
    const QString& problem() const { return problem_; }

private:
    bool breakLimit(QString why);
    QString tooManyCells() const;
    void endRun();
    void endValue();

    DelimitedLimits limits_;
    TextMatrix cells_;     // grows as values arrive, never beyond the limits
    QByteArray bomOrRun_;  // the bytes of a run that a piece boundary cut
    QString value_;        // the value so far
    QString problem_;
    bool started_ = false;  // the byte order mark question is settled
    bool anyByte_ = false;
    bool broken_ = false;
    int lines_ = 0;   // line feeds so far: the row of the current line
    int commas_ = 0;  // commas on the current line: its current column
    int commasOnLastCommaLine_ = 0;
    int widest_ = 0;  // the most commas a line held
};

}  // namespace vorn
