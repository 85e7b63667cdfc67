#include "intake/delimited_text.h"

#include <QString>
#include <algorithm>
#include <utility>
#include <vector>

#include "workspace/text_codec.h"

namespace vorn {

namespace {

constexpr char kUtf8Bom[] = "\xEF\xBB\xBF";

bool endsRun(char c) {
    return c == '"' || c == ',' || c == '\r' || c == '\n';
}

}  // namespace

DelimitedParser::DelimitedParser(DelimitedLimits limits)
    : limits_(limits), cells_(std::min(limits.rows, 16), std::min(limits.columns, 8)) {}

bool DelimitedParser::feed(QByteArrayView bytes) {
    if (broken_) {
        return false;
    }
    if (!started_) {
        // The first three bytes may be a byte order mark; wait until they are all here.
        bomOrRun_.append(bytes.data(), bytes.size());
        if (bomOrRun_.size() < 3 && QByteArrayView(kUtf8Bom).startsWith(bomOrRun_)) {
            return true;
        }
        started_ = true;
        QByteArray first = std::exchange(bomOrRun_, QByteArray());
        if (first.startsWith(kUtf8Bom)) {
            first.remove(0, 3);
        }
        return first.isEmpty() || feed(first);
    }
    anyByte_ = anyByte_ || !bytes.isEmpty();
    const qsizetype size = bytes.size();
    qsizetype pos = 0;
    while (pos < size) {
        // Characters are decoded a run at a time, never across a dropped quote or carriage
        // return: bytes on both sides of one must not join into a single character. A run cut
        // by the end of the piece waits for the rest.
        const qsizetype start = pos;
        while (pos < size && !endsRun(bytes[pos])) {
            ++pos;
        }
        if (pos == size) {
            bomOrRun_.append(bytes.data() + start, pos - start);
            break;
        }
        if (bomOrRun_.isEmpty()) {
            if (pos > start) {
                value_ += decodeText(bytes.data() + start, pos - start);
            }
        } else {
            bomOrRun_.append(bytes.data() + start, pos - start);
            endRun();
        }
        const char separator = bytes[pos++];
        if (separator == ',') {
            if (commas_ + 1 >= limits_.columns) {
                return breakLimit(
                    QStringLiteral("A line holds more than %1 values each followed by "
                                   "a comma, more than this format holds.")
                        .arg(limits_.columns - 1));
            }
            if ((lines_ + 1LL) * (std::max(commas_, widest_) + 2LL) > limits_.cells) {
                return breakLimit(tooManyCells());
            }
            endValue();
            commasOnLastCommaLine_ = ++commas_;
            widest_ = std::max(widest_, commas_);
        } else if (separator == '\n') {
            if (lines_ + 1 >= limits_.rows) {
                return breakLimit(
                    QStringLiteral("It holds more than %1 lines, more than this format holds.")
                        .arg(limits_.rows - 1));
            }
            if ((lines_ + 2LL) * (widest_ + 1LL) > limits_.cells) {
                return breakLimit(tooManyCells());
            }
            endValue();
            ++lines_;
            commas_ = 0;
        }
    }
    return true;
}

QString DelimitedParser::tooManyCells() const {
    return QStringLiteral("It holds more than %1 cells, more than a matrix holds.")
        .arg(limits_.cells);
}

bool DelimitedParser::breakLimit(QString why) {
    broken_ = true;
    problem_ = std::move(why);
    return false;
}

void DelimitedParser::endRun() {
    if (!bomOrRun_.isEmpty()) {
        value_ += decodeText(bomOrRun_);
        bomOrRun_.clear();
    }
}

void DelimitedParser::endValue() {
    // The matrix grows by doubling up to the limits, only in the direction that ran out: a
    // small file never pays for the largest table the importer takes, and a long file of one
    // column never holds a wide empty matrix.
    const auto grown = [](int have, int need, int limit) {
        return have > need ? have
                           : static_cast<int>(std::min<long long>(
                                 std::max<long long>(2LL * have, need + 1LL), limit));
    };
    if (lines_ >= cells_.rows() || commas_ >= cells_.cols()) {
        cells_.resizeKeeping(grown(cells_.rows(), lines_, limits_.rows),
                             grown(cells_.cols(), commas_, limits_.columns));
    }
    cells_.set(lines_, commas_, value_);
    value_.clear();
}

std::optional<TextMatrix> DelimitedParser::finish() {
    if (!started_) {
        // Fewer than three bytes came, all of them the start of a byte order mark.
        started_ = true;
        QByteArray first = std::exchange(bomOrRun_, QByteArray());
        if (first.startsWith(kUtf8Bom)) {
            first.remove(0, 3);
        }
        if (!first.isEmpty()) {
            feed(first);
        }
    }
    if (broken_ || !anyByte_) {
        return std::nullopt;
    }
    endRun();
    // A file with no line feed is that one line; otherwise a last line without one is dropped.
    if (lines_ == 0) {
        endValue();
    }
    const int rows = std::max(lines_, 1);
    const int cols = std::max(commasOnLastCommaLine_, 1);
    TextMatrix matrix = std::move(cells_);
    matrix.resizeKeeping(rows, cols);
    return matrix;
}

std::optional<TextMatrix> parseDelimitedText(QByteArrayView bytes, DelimitedLimits limits) {
    DelimitedParser parser(limits);
    parser.feed(bytes);
    return parser.finish();
}

}  // namespace vorn
