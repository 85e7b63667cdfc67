#include "intake/csv_reader.h"

#include <QIODevice>
#include <QLocale>
#include <algorithm>
#include <array>
#include <cstring>

#include "workspace/progress_report.h"
#include "workspace/text_codec.h"

namespace vorn {

namespace {

constexpr char kSeparators[] = {',', ';', '\t'};
// Lines looked at to find the separator.
constexpr int kSampleLines = 50;
constexpr qint64 kReadPiece = 1024 * 1024;
const QString kNotText = QStringLiteral("It holds NUL bytes, so it is not text.");

QLocale messageLocale() {
    return QLocale(QLocale::English, QLocale::UnitedStates);
}

// How often each candidate stands outside quotes on each complete line of the sample.
std::array<std::vector<int>, 3> countSeparators(QByteArrayView sample, bool sampleIsWhole) {
    std::array<std::vector<int>, 3> counts;
    std::array<int, 3> line{};
    bool quoted = false;
    const auto endLine = [&] {
        for (std::size_t i = 0; i < 3; ++i) {
            counts[i].push_back(line[i]);
            line[i] = 0;
        }
    };
    bool lineHasText = false;
    for (qsizetype i = 0; i < sample.size(); ++i) {
        const char c = sample[i];
        if (c == '"') {
            quoted = !quoted;
        } else if (!quoted && (c == '\n' || c == '\r')) {
            if (lineHasText) {
                endLine();
                if (static_cast<int>(counts[0].size()) == kSampleLines) {
                    return counts;
                }
            }
            lineHasText = false;
            continue;
        } else if (!quoted) {
            for (std::size_t s = 0; s < 3; ++s) {
                line[s] += c == kSeparators[s];
            }
        }
        lineHasText = true;
    }
    // A line cut by the end of the sample could miss separators; only the file's own end
    // makes it complete.
    if (lineHasText && (sampleIsWhole || counts[0].empty())) {
        endLine();
    }
    return counts;
}

// The separator the lines use consistently: for each candidate the lines agreeing with its most
// common count (when that is not zero). Of the candidates every line agrees on, the one standing
// most often wins, a comma on a tie (a header line rarely holds the decimal commas of a
// semicolon-separated file, so the counts tell those apart); otherwise the one most lines agree
// on.
char detectSeparator(QByteArrayView sample, bool sampleIsWhole) {
    const std::array<std::vector<int>, 3> counts = countSeparators(sample, sampleIsWhole);
    const auto lines = static_cast<int>(counts[0].size());
    std::array<int, 3> agreeing{};
    std::array<int, 3> mostCommon{};
    for (std::size_t s = 0; s < 3; ++s) {
        std::vector<int> sorted = counts[s];
        std::sort(sorted.begin(), sorted.end());
        for (std::size_t i = 0; i < sorted.size();) {
            std::size_t j = i;
            while (j < sorted.size() && sorted[j] == sorted[i]) {
                ++j;
            }
            if (sorted[i] > 0 && static_cast<int>(j - i) > agreeing[s]) {
                agreeing[s] = static_cast<int>(j - i);
                mostCommon[s] = sorted[i];
            }
            i = j;
        }
    }
    std::size_t best = 0;
    bool bestEverywhere = lines > 0 && agreeing[0] == lines;
    for (std::size_t s = 1; s < 3; ++s) {
        const bool everywhere = lines > 0 && agreeing[s] == lines;
        if (everywhere != bestEverywhere) {
            if (everywhere) {
                best = s;
                bestEverywhere = true;
            }
            continue;
        }
        const bool more =
            everywhere ? mostCommon[s] > mostCommon[best] : agreeing[s] > agreeing[best];
        if (more) {
            best = s;
        }
    }
    return kSeparators[best];
}

// Lines a double quote, values each followed by a comma, a double quote: what the console's
// comma-separated export writes (a comma or quote inside a value is not escaped there).
bool isExportForm(QByteArrayView sample, bool sampleIsWhole) {
    int lines = 0;
    qsizetype start = 0;
    while (start < sample.size() && lines < kSampleLines) {
        const qsizetype end = sample.indexOf('\n', start);
        if (end < 0 && !sampleIsWhole) {
            break;
        }
        QByteArrayView line = sample.sliced(start, (end < 0 ? sample.size() : end) - start);
        if (line.endsWith('\r')) {
            line.chop(1);
        }
        if (line.size() < 3 || !line.startsWith('"') || !line.endsWith(",\"")) {
            return false;
        }
        ++lines;
        start = end < 0 ? sample.size() : end + 1;
    }
    return lines > 0;
}

DelimitedLimits exportFormLimits(const TableLimits& limits) {
    // The importer's parser counts line ends and commas: a table of R rows and C columns has R
    // of each, and it refuses the count that reaches its limit.
    const auto beyond = [](long long n) {
        return static_cast<int>(std::min<long long>(n + 1, INT_MAX));
    };
    return {beyond(limits.rows), beyond(limits.cols), limits.cells};
}

// The chosen columns of a whole table, for a file read as a whole.
TextMatrix keptColumns(const TextMatrix& table, const CsvReader::ColumnChoice& choice) {
    QStringList first;
    for (int c = 0; c < table.cols(); ++c) {
        first << table.at(0, c);
    }
    const std::vector<int> kept = choice(first);
    TextMatrix chosen(table.rows(), static_cast<int>(kept.size()));
    for (std::size_t i = 0; i < kept.size(); ++i) {
        if (kept[i] >= 0 && kept[i] < table.cols()) {
            for (int r = 0; r < table.rows(); ++r) {
                chosen.copyCell(r, static_cast<int>(i), table, r, kept[i]);
            }
        }
    }
    return chosen;
}

}  // namespace

QByteArray CsvReader::Utf16Text::decode(QByteArrayView bytes) {
    carry_.append(bytes.data(), bytes.size());
    qsizetype whole = carry_.size() & ~qsizetype{1};
    // A character of two units may be cut between two pieces: its first unit waits.
    if (whole >= 2) {
        const auto high = static_cast<unsigned char>(carry_[whole - (bigEndian_ ? 2 : 1)]);
        if (high >= 0xD8 && high <= 0xDB) {
            whole -= 2;
        }
    }
    QByteArray utf8 = units(QByteArrayView(carry_).first(whole));
    carry_.remove(0, whole);
    return utf8;
}

QByteArray CsvReader::Utf16Text::rest() {
    QByteArray utf8 = units(carry_);
    carry_.clear();
    return utf8;
}

// The byte order mark was taken off the text's start already: a U+FEFF at the start of a piece
// is a character of the text, kept wherever the pieces are cut.
QByteArray CsvReader::Utf16Text::units(QByteArrayView bytes) const {
    QStringDecoder decoder(
        bigEndian_ ? QStringConverter::Utf16BE : QStringConverter::Utf16LE,
        QStringConverter::Flag::Stateless | QStringConverter::Flag::ConvertInitialBom);
    return QString(decoder(bytes)).toUtf8();
}

namespace {

bool isAscii(QByteArrayView bytes) {
    return std::all_of(bytes.begin(), bytes.end(),
                       [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

QString fileSizeText(qint64 bytes) {
    return messageLocale().formattedDataSize(bytes, 1, QLocale::DataSizeTraditionalFormat);
}

}  // namespace

QString beyondLimitText(const QString& what, long long limit, qint64 fileBytes) {
    const QString held = QStringLiteral("A matrix holds at most %1 %2")
                             .arg(messageLocale().toString(static_cast<qlonglong>(limit)), what);
    if (fileBytes < 0) {
        return held + QStringLiteral("; this input holds more.");
    }
    return held + QStringLiteral("; this file (%1) holds more.").arg(fileSizeText(fileBytes));
}

CsvReader::CsvReader(TableLimits limits, qsizetype sampleBytes)
    : limits_(limits), sampleBytes_(std::max<qsizetype>(sampleBytes, 1)) {}

bool CsvReader::fail(QString why) {
    broken_ = true;
    problem_ = std::move(why);
    return false;
}

bool CsvReader::feed(QByteArrayView bytes) {
    if (broken_) {
        return false;
    }
    bytesRead_ += bytes.size();
    if (!started_) {
        sample_.append(bytes.data(), bytes.size());
        return sample_.size() < sampleNeeded() || start(false);
    }
    if (utf16_) {
        return parseText(utf16_->decode(bytes));
    }
    return parseText(bytes);
}

qsizetype CsvReader::sampleNeeded() const {
    // The byte order mark is not text, and UTF-16 takes up to twice the bytes of the UTF-8 the
    // sample is taken from: wait for enough to fill the sample however the bytes arrive.
    if (sample_.startsWith("\xFF\xFE") || sample_.startsWith("\xFE\xFF")) {
        return 2 * sampleBytes_ + 2;
    }
    return std::max<qsizetype>(sampleBytes_, 3) + (sample_.startsWith("\xEF\xBB\xBF") ? 3 : 0);
}

bool CsvReader::parseText(QByteArrayView utf8) {
    if (exportForm_) {
        if (utf8.contains('\0')) {
            return fail(kNotText);
        }
        return exportForm_->feed(utf8) || fail(exportForm_->problem());
    }
    return parse(utf8);
}

bool CsvReader::start(bool atEnd) {
    started_ = true;
    QByteArray text = std::exchange(sample_, QByteArray());
    if (text.startsWith("\xEF\xBB\xBF")) {
        text.remove(0, 3);
    } else if (text.startsWith("\xFF\xFE") || text.startsWith("\xFE\xFF")) {
        utf16_.emplace(text.startsWith("\xFE\xFF"));
        text = utf16_->decode(QByteArrayView(text).sliced(2));
    }
    if (text.contains('\0')) {
        return fail(kNotText);
    }
    // Only the sample decides, however much came in the first piece.
    const QByteArrayView sample = QByteArrayView(text).first(std::min(text.size(), sampleBytes_));
    const bool sampleIsWhole = atEnd && sample.size() == text.size();
    if (isExportForm(sample, sampleIsWhole)) {
        exportForm_.emplace(exportFormLimits(limits_));
    } else {
        separator_ = detectSeparator(sample, sampleIsWhole);
    }
    return parseText(text);
}

bool CsvReader::keepColumn(long long col, long long& at) const {
    if (!choice_) {
        at = col;
        return true;
    }
    if (col >= static_cast<long long>(keptAt_.size()) || keptAt_[col] < 0) {
        return false;
    }
    at = keptAt_[col];
    return true;
}

void CsvReader::storeCell(long long col, QByteArrayView bytes) {
    if (bytes.isEmpty()) {
        return;
    }
    // The table grows by doubling, one dimension at a time and never beyond the limits. A wider
    // line lays the cells out anew anyway, so the spare rows are dropped then: the cells held
    // stay within twice what the lines read so far call for.
    if (row_ >= cells_.rows() || col >= cells_.cols()) {
        const auto grown = [](long long have, long long need, long long limit) {
            return static_cast<int>(std::min(std::max(2 * have, need + 1), limit));
        };
        const bool wider = col >= cells_.cols();
        const int cols =
            wider ? grown(std::max(cells_.cols(), 1), col, limits_.cols) : cells_.cols();
        const int rows = wider ? static_cast<int>(row_ + 1)
                         : row_ >= cells_.rows()
                             ? grown(std::max(cells_.rows(), 16), row_, limits_.rows)
                             : cells_.rows();
        cells_.resizeKeeping(rows, cols);
    }
    const auto r = static_cast<int>(row_);
    const auto c = static_cast<int>(col);
    if (isAscii(bytes)) {
        cells_.set(r, c, QLatin1StringView(bytes.data(), bytes.size()));
    } else {
        cells_.set(r, c, decodeText(bytes.data(), bytes.size()));
    }
}

bool CsvReader::endField() {
    if (choice_ && !chosen_) {
        firstLine_ << decodeText(value_.data(), static_cast<qsizetype>(value_.size()));
        value_.clear();
        ++col_;
        return true;
    }
    long long at = 0;
    if (keepColumn(col_, at)) {
        if (at >= limits_.cols) {
            return fail(beyondLimitText(QStringLiteral("fields"), limits_.cols - 1, -1));
        }
        if (row_ >= limits_.rows) {
            return fail(beyondLimitText(QStringLiteral("records"), limits_.rows - 1, -1));
        }
        width_ = std::max(width_, at + 1);
        if ((row_ + 1) * width_ > limits_.cells) {
            return fail(beyondLimitText(QStringLiteral("cells"), limits_.cells, -1));
        }
        storeCell(at, QByteArrayView(value_.data(), static_cast<qsizetype>(value_.size())));
    }
    nextField();
    return true;
}

void CsvReader::nextField() {
    value_.clear();
    ++col_;
    long long at = 0;
    collecting_ = (choice_ && !chosen_) || keepColumn(col_, at);
}

bool CsvReader::endLine() {
    if (!endField()) {
        return false;
    }
    if (choice_ && !chosen_) {
        chosen_ = true;
        const std::vector<int> kept = choice_(firstLine_);
        keptAt_.assign(static_cast<std::size_t>(firstLine_.size()), -1);
        for (std::size_t i = 0; i < kept.size(); ++i) {
            if (kept[i] >= 0 && kept[i] < firstLine_.size()) {
                keptAt_[static_cast<std::size_t>(kept[i])] = static_cast<int>(i);
            }
        }
        const QStringList first = std::exchange(firstLine_, {});
        for (qsizetype c = 0; c < first.size(); ++c) {
            value_ = first[c].toStdString();
            col_ = c;
            if (!endField()) {
                return false;
            }
        }
        width_ = std::max(width_, static_cast<long long>(kept.size()));
        // The width is known now: the table holds exactly the kept columns.
        cells_.resizeKeeping(std::max(cells_.rows(), 16), static_cast<int>(std::max(width_, 1LL)));
    }
    if (lineHasText_ || col_ > 1) {
        lastRow_ = row_ + 1;
    }
    ++row_;
    col_ = -1;
    nextField();
    lineHasText_ = false;
    state_ = State::FieldStart;
    return true;
}

bool CsvReader::parse(QByteArrayView bytes) {
    const char* p = bytes.data();
    const char* const end = p + bytes.size();
    // Bytes that end a run of ordinary characters outside quotes.
    const auto special = [this](char c) {
        return c == separator_ || c == '"' || c == '\n' || c == '\r' || c == '\0';
    };
    while (p < end) {
        const char c = *p;
        if (c == '\0') {
            return fail(kNotText);
        }
        switch (state_) {
            case State::AfterCr:
                state_ = State::FieldStart;
                if (c == '\n') {
                    ++p;
                }
                continue;
            case State::FieldStart:
                if (c == '"') {
                    state_ = State::Quoted;
                    lineHasText_ = true;
                    ++p;
                    continue;
                }
                state_ = State::Unquoted;
                [[fallthrough]];
            case State::Unquoted: {
                const char* run = p;
                while (p < end && (*p == '"' || !special(*p))) {
                    ++p;
                }
                if (collecting_) {
                    value_.append(run, static_cast<std::size_t>(p - run));
                }
                if (p > run) {
                    lineHasText_ = true;
                }
                break;
            }
            case State::Quoted: {
                const char* quote = static_cast<const char*>(std::memchr(p, '"', end - p));
                const char* stop = quote ? quote : end;
                if (std::memchr(p, '\0', stop - p)) {
                    return fail(kNotText);
                }
                if (collecting_) {
                    value_.append(p, static_cast<std::size_t>(stop - p));
                }
                p = stop;
                if (quote) {
                    state_ = State::QuoteInQuoted;
                    ++p;
                }
                break;
            }
            case State::QuoteInQuoted:
                if (c == '"') {
                    value_.push_back('"');
                    state_ = State::Quoted;
                    ++p;
                    break;
                }
                // Text after the closing quote joins the value, as spreadsheets read it.
                if (!special(c)) {
                    state_ = State::Unquoted;
                    break;
                }
                break;
        }
        if (value_.size() > static_cast<std::size_t>(kValueByteLimit)) {
            return fail(QStringLiteral("A value is longer than %1 bytes, more than a cell holds.")
                            .arg(messageLocale().toString(kValueByteLimit)));
        }
        if (p == end || state_ == State::Quoted) {
            continue;
        }
        const char stop = *p;
        if (stop == separator_) {
            ++p;
            lineHasText_ = true;
            if (!endField()) {
                return false;
            }
            state_ = State::FieldStart;
        } else if (stop == '\n' || stop == '\r') {
            ++p;
            if (!endLine()) {
                return false;
            }
            state_ = stop == '\r' ? State::AfterCr : State::FieldStart;
        }
    }
    return true;
}

TableRead CsvReader::finish() {
    if (!broken_ && !started_) {
        start(true);
    }
    if (!broken_ && utf16_) {
        parseText(utf16_->rest());
    }
    if (exportForm_ && !broken_) {
        std::optional<TextMatrix> table = exportForm_->finish();
        if (!table) {
            return TableRead::failed(exportForm_->problem().isEmpty()
                                         ? QStringLiteral("It holds no values.")
                                         : exportForm_->problem());
        }
        return {choice_ ? keptColumns(*table, choice_) : std::move(*table), {}};
    }
    if (!broken_ && (lineHasText_ || col_ > 0 || !value_.empty())) {
        endLine();
    }
    if (broken_) {
        return TableRead::failed(problem_);
    }
    if (lastRow_ == 0) {
        return TableRead::failed(QStringLiteral("It holds no values."));
    }
    TextMatrix table = std::move(cells_);
    table.resizeKeeping(static_cast<int>(lastRow_), static_cast<int>(std::max(width_, 1LL)));
    return {std::move(table), {}};
}

TableRead readCsv(QIODevice& device, TableLimits limits, ProgressReport& progress,
                  const CsvReader::ColumnChoice& choice) {
    CsvReader reader(limits);
    if (choice) {
        reader.chooseColumns(choice);
    }
    const qint64 size = device.isSequential() ? -1 : device.size();
    progress.start(std::max<qint64>(size, 0));
    QByteArray piece(kReadPiece, Qt::Uninitialized);
    qint64 total = 0;
    for (;;) {
        const qint64 n = device.read(piece.data(), kReadPiece);
        if (n < 0) {
            return TableRead::failed(QStringLiteral("It could not be read to its end."));
        }
        if (n == 0 && (!device.isSequential() || device.atEnd() || !device.waitForReadyRead(-1))) {
            break;
        }
        total += n;
        progress.reach(total);
        if (!reader.feed(QByteArrayView(piece.constData(), n))) {
            break;
        }
    }
    progress.finish();
    TableRead read = reader.finish();
    if (!read.table && read.problem.endsWith(QLatin1String("this input holds more.")) &&
        size >= 0) {
        read.problem.replace(QLatin1String("this input holds more."),
                             QStringLiteral("this file (%1) holds more.").arg(fileSizeText(size)));
    }
    return read;
}

}  // namespace vorn
