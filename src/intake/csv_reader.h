#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringDecoder>
#include <QStringList>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "intake/delimited_text.h"
#include "intake/table_read.h"
#include "workspace/text_matrix.h"

class QIODevice;

namespace vorn {

class ProgressReport;

// Comma-separated text the way spreadsheets, R, Python and databases write it (RFC 4180 and the
// habits beside it), read a piece at a time:
// - a field in double quotes may hold the separator, doubled quotes and line breaks; a quote
//   inside an unquoted field is an ordinary character;
// - lines end in CR LF, LF or a lone CR; the last line needs no line end;
// - UTF-8 with or without a byte order mark, UTF-16 with one; bytes that are not UTF-8 are read
//   as Windows-1252, so files from older programs keep their accents;
// - the separator is a comma, a semicolon or a tab, whichever the first lines use consistently
//   (a German spreadsheet writes semicolons);
// - lines of different lengths make a table as wide as the longest one, the short ones padded
//   with empty cells; blank lines at the end are dropped;
// - tabrix's own comma-separated export (each line wrapped in double quotes, every value followed
//   by a comma) is recognised and read the way tabrix reads it back, so a file saved by the
//   console returns with the same rows and columns.
// Line 1 becomes row 0 (the field identifiers) and the first value of each line column 0 (the
// record identifiers), as the console lays out a matrix.
//
// Time and memory are linear in the input whatever its shape: the table grows by doubling one
// dimension at a time, and reading stops at the first broken limit (rows, columns, cells, or the
// length of one value), so nothing is allocated that the bytes read do not justify. Text holding
// NUL bytes is not a table (a binary file given by mistake) and is refused at once.
class CsvReader {
public:
    // Which of the columns of the first line to keep, in order; asked once the first line is
    // read. The command line keeps only the fields a command needs.
    using ColumnChoice = std::function<std::vector<int>(const QStringList& firstLine)>;

    // The first `sampleBytes` bytes decide the separator and whether the text is tabrix's own
    // export; the reading is the same however the bytes are cut into pieces.
    explicit CsvReader(TableLimits limits = TableLimits::grid(),
                       qsizetype sampleBytes = kSampleBytes);

    // Only the columns the choice names are kept (their order in the table is the order named).
    void chooseColumns(ColumnChoice choice) { choice_ = std::move(choice); }

    // Takes the next bytes. False once reading has failed: nothing more is needed.
    bool feed(QByteArrayView bytes);
    // The table, after the last piece.
    TableRead finish();

    // The separator found (or the comma before it is known).
    char separator() const { return separator_; }

    // The longest value a cell may hold, in bytes.
    static constexpr qsizetype kValueByteLimit = 64 * 1024 * 1024;
    // Bytes looked at to find the separator and the encoding before parsing starts.
    static constexpr qsizetype kSampleBytes = 64 * 1024;

private:
    enum class State { FieldStart, Unquoted, Quoted, QuoteInQuoted, AfterCr };

    bool start(bool atEnd);
    bool parse(QByteArrayView bytes);
    bool parseText(QByteArrayView utf8);
    qsizetype sampleNeeded() const;
    bool endField();
    bool endLine();
    bool fail(QString why);
    void storeCell(long long col, QByteArrayView bytes);
    bool keepColumn(long long col, long long& at) const;
    void nextField();

    TableLimits limits_;
    qsizetype sampleBytes_;
    ColumnChoice choice_;
    std::vector<int> keptAt_;  // for each column of the file, its column in the table or -1
    bool chosen_ = false;
    QStringList firstLine_;

    QByteArray sample_;  // bytes held until the encoding and the separator are known
    bool started_ = false;
    // UTF-16 turned into UTF-8 a piece at a time.
    class Utf16Text {
    public:
        explicit Utf16Text(bool bigEndian) : bigEndian_(bigEndian) {}
        QByteArray decode(QByteArrayView bytes);
        // What was held back, at the end of the text.
        QByteArray rest();

    private:
        QByteArray units(QByteArrayView bytes) const;
        bool bigEndian_;
        QByteArray carry_;  // an odd byte or the first unit of a pair, waiting for the rest
    };
    std::optional<Utf16Text> utf16_;             // set when the text is UTF-16
    std::optional<DelimitedParser> exportForm_;  // set when the text is tabrix's own export
    char separator_ = ',';
    State state_ = State::FieldStart;
    bool broken_ = false;
    QString problem_;

    std::string value_;       // the bytes of the value being read (its buffer is kept for the next)
    bool collecting_ = true;  // whether the value's column is kept: others are only skipped
    TextMatrix cells_;
    long long row_ = 0;      // the line being read (a row of the table)
    long long col_ = 0;      // its field being read
    long long width_ = 0;    // columns of the widest line kept
    long long lastRow_ = 0;  // rows up to the last one holding a character
    bool lineHasText_ = false;
    qint64 bytesRead_ = 0;
};

// Reads delimited text from a device (a file, standard input, a pipe) to its end or to the first
// broken limit. `name` and `size` (when known) describe the file in the messages.
TableRead readCsv(QIODevice& device, TableLimits limits, ProgressReport& progress,
                  const CsvReader::ColumnChoice& choice = {});

// The sentence that says a file is beyond a limit: what the limit is and how large the file is.
QString beyondLimitText(const QString& what, long long limit, qint64 fileBytes);

}  // namespace vorn
