#include "intake/xls_reader.h"

#include <freexl.h>

#include <QFile>
#include <QFileInfo>
#include <QtEndian>
#include <algorithm>
#include <cstring>
#include <optional>

#include "intake/isolated_process.h"
#include "intake/sheet_grid.h"
#include "intake/workbook_part.h"
#include "intake/workbook_values.h"
#include "workspace/number_text.h"

// libfreexl is run in a child process of its own. Fuzzing found damaged files that make it read
// beyond its buffers, and it turns date serials into dates by counting days one at a time, so a
// hostile serial costs seconds a cell: run here, either could crash or stall the program. The
// child sends what the library read through a pipe as records; a child that crashes, or is still
// at work at the deadline, leaves a damaged file.

namespace vorn {

namespace {

using Fault = WorkbookFault::Kind;

// A record from the child: a tag, the value's kind, a row, a column and the value's bytes.
enum Tag : char { kName = 'N', kCell = 'C', kFault = 'F', kDone = 'E' };
constexpr qsizetype kHeaderSize = 1 + 1 + 4 + 4 + 4;
// Enough for the largest .xls the library reads; a larger file gets more.
constexpr int kBaseSeconds = 30;
constexpr qint64 kBytesPerSecond = 1 << 20;

// ---- The child's side: the library's calls, nothing of Qt. ----

// Record writer of the child; a write that fails (the parent stopped reading) ends the child.
struct Records {
    int output;
    void put(char tag, int kind, unsigned row, unsigned col, const void* value, size_t size) {
        char header[kHeaderSize];
        header[0] = tag;
        header[1] = static_cast<char>(kind);
        qToLittleEndian<quint32>(row, header + 2);
        qToLittleEndian<quint32>(col, header + 6);
        qToLittleEndian<quint32>(static_cast<quint32>(size), header + 10);
        if (!writeAll(output, header, kHeaderSize) ||
            !writeAll(output, value, static_cast<qsizetype>(size))) {
            _exit(2);
        }
    }
    int fail(Fault fault) {
        put(kFault, static_cast<int>(fault), 0, 0, nullptr, 0);
        return 0;
    }
};

// Opens the workbook (sheet names only, or with cells), sends the sheet names, and for
// sheetIndex >= 0 the cells of that sheet that hold something. Returns the exit code.
int readInChild(Records records, const char* path, int sheetIndex) {
    const void* book = nullptr;
    const int opened = sheetIndex < 0 ? freexl_open_info(path, &book) : freexl_open(path, &book);
    if (opened != FREEXL_OK || book == nullptr) {
        // A compound file without a workbook stream: a Word document, an encrypted .xlsx.
        return records.fail(opened == FREEXL_BIFF_WORKBOOK_NOT_FOUND ? Fault::NotWorkbook
                                                                     : Fault::Damaged);
    }
    unsigned int protection = 0;
    if (freexl_get_info(book, FREEXL_BIFF_PASSWORD, &protection) == FREEXL_OK &&
        protection == FREEXL_BIFF_OBFUSCATED) {
        return records.fail(Fault::Encrypted);
    }
    unsigned int count = 0;
    if (freexl_get_info(book, FREEXL_BIFF_SHEET_COUNT, &count) != FREEXL_OK) {
        return records.fail(Fault::Damaged);
    }
    for (unsigned short i = 0; i < count; ++i) {
        const char* name = nullptr;
        if (freexl_get_worksheet_name(book, i, &name) != FREEXL_OK || name == nullptr) {
            return records.fail(Fault::Damaged);
        }
        records.put(kName, 0, i, 0, name, std::strlen(name));
    }
    if (sheetIndex >= 0) {
        unsigned int rows = 0;
        unsigned short cols = 0;
        if (sheetIndex >= static_cast<int>(count)) {
            return records.fail(Fault::NoSheet);
        }
        if (freexl_select_active_worksheet(book, static_cast<unsigned short>(sheetIndex)) !=
                FREEXL_OK ||
            freexl_worksheet_dimensions(book, &rows, &cols) != FREEXL_OK) {
            return records.fail(Fault::Damaged);
        }
        for (unsigned int r = 0; r < rows; ++r) {
            for (unsigned short c = 0; c < cols; ++c) {
                FreeXL_CellValue value;
                if (freexl_get_cell_value(book, r, c, &value) != FREEXL_OK) {
                    return records.fail(Fault::Damaged);
                }
                switch (value.type) {
                    case FREEXL_CELL_INT:
                        records.put(kCell, value.type, r, c, &value.value.int_value,
                                    sizeof value.value.int_value);
                        break;
                    case FREEXL_CELL_DOUBLE:
                        records.put(kCell, value.type, r, c, &value.value.double_value,
                                    sizeof value.value.double_value);
                        break;
                    case FREEXL_CELL_TEXT:
                    case FREEXL_CELL_SST_TEXT:
                    case FREEXL_CELL_DATE:
                    case FREEXL_CELL_DATETIME:
                    case FREEXL_CELL_TIME:
                        records.put(kCell, value.type, r, c, value.value.text_value,
                                    std::strlen(value.value.text_value));
                        break;
                    default:
                        break;
                }
            }
        }
    }
    records.put(kDone, 0, 0, 0, nullptr, 0);
    freexl_close(book);
    return 0;
}

// ---- The parent's side. ----

QString cellText(int type, QByteArrayView value) {
    switch (type) {
        case FREEXL_CELL_INT:
            return value.size() == sizeof(qint32)
                       ? QString::number(qFromLittleEndian<qint32>(value.data()))
                       : QString();
        case FREEXL_CELL_DOUBLE: {
            double number = 0;
            if (value.size() != sizeof number) {
                return {};
            }
            std::memcpy(&number, value.data(), sizeof number);
            return plainNumberText(number);
        }
        case FREEXL_CELL_DATE:
        case FREEXL_CELL_DATETIME: {
            const QString text = QString::fromUtf8(value);
            return isoDateText(text).value_or(text);
        }
        case FREEXL_CELL_TIME: {
            // A time of day alone is the day serial's fraction, as the other workbooks show it.
            const QString text = QString::fromUtf8(value);
            return isoDateText(QStringLiteral("1899-12-30 ") + text).value_or(text);
        }
        default:
            return QString::fromUtf8(value);
    }
}

// Takes the child's records as they come: the names, then the cells into the sheet's grid.
class RecordReader {
public:
    RecordReader(int sheetIndex, TableLimits limits) : sheetIndex_(sheetIndex), limits_(limits) {}

    bool take(QByteArrayView piece) {
        pending_.append(piece.data(), piece.size());
        qsizetype at = 0;
        while (!done_ && !fault_ && pending_.size() - at >= kHeaderSize) {
            const char* header = pending_.constData() + at;
            const quint32 size = qFromLittleEndian<quint32>(header + 10);
            if (pending_.size() - at - kHeaderSize < static_cast<qsizetype>(size)) {
                break;
            }
            handle(header[0], static_cast<unsigned char>(header[1]),
                   qFromLittleEndian<quint32>(header + 2), qFromLittleEndian<quint32>(header + 6),
                   QByteArrayView(header + kHeaderSize, size));
            at += kHeaderSize + size;
        }
        pending_.remove(0, at);
        return !fault_;
    }

    bool done() const { return done_; }
    std::optional<Fault> fault() const { return fault_; }
    const QStringList& names() const { return names_; }
    TableRead finish() { return grid_ ? grid_->finish() : TableRead::failed({}); }

private:
    void handle(char tag, int kind, quint32 row, quint32 col, QByteArrayView value) {
        switch (tag) {
            case kName:
                if (names_.size() >= kMaxWorkbookSheets) {
                    fault_ = Fault::TooLarge;
                }
                names_ << QString::fromUtf8(value);
                break;
            case kCell:
                if (!grid_) {
                    grid_.emplace(names_.value(sheetIndex_), limits_);
                }
                grid_->fill(row, col, cellText(kind, value));
                break;
            case kFault:
                fault_ = static_cast<Fault>(kind);
                break;
            case kDone:
                if (sheetIndex_ >= 0 && !grid_) {
                    grid_.emplace(names_.value(sheetIndex_), limits_);
                }
                done_ = true;
                break;
            default:
                fault_ = Fault::Damaged;
        }
    }

    int sheetIndex_;
    TableLimits limits_;
    QByteArray pending_;
    QStringList names_;
    std::optional<SheetGrid> grid_;
    std::optional<Fault> fault_;
    bool done_ = false;
};

// Runs the library on the file in the child and gives its records to the reader.
void readIsolated(const QString& path, int sheetIndex, RecordReader& reader) {
    const QByteArray local = QFile::encodeName(path);
    const int seconds = kBaseSeconds + static_cast<int>(std::min<qint64>(
                                           QFileInfo(path).size() / kBytesPerSecond, 24 * 3600));
    const IsolatedEnd end = runIsolated(
        [&](int output) { return readInChild(Records{output}, local.constData(), sheetIndex); },
        seconds, [&](QByteArrayView piece) { return reader.take(piece); });
    if (reader.fault()) {
        throw WorkbookFault{*reader.fault()};
    }
    if (end != IsolatedEnd::Completed || !reader.done()) {
        throw WorkbookFault{Fault::Damaged};
    }
}

}  // namespace

QStringList xlsSheetNames(const QString& path) {
    RecordReader reader(-1, TableLimits::grid());
    readIsolated(path, -1, reader);
    return reader.names();
}

TableRead readXlsSheet(const QString& path, int sheetIndex, TableLimits limits) {
    if (sheetIndex < 0) {
        throw WorkbookFault{Fault::NoSheet};
    }
    RecordReader reader(sheetIndex, limits);
    readIsolated(path, sheetIndex, reader);
    return reader.finish();
}

}  // namespace vorn
