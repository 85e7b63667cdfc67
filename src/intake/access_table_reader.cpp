#include "intake/access_table_reader.h"

#include <QSet>
#include <cstring>
#include <optional>

#include "intake/access_values.h"

namespace vorn {

namespace {

// One pass over one table's data pages; a record is taken only when its page, its row and each
// of its values have passed their checks.
class TableReader {
public:
    TableReader(const AccessFile& file, MdbTableDef& table,
                const std::vector<std::vector<int>>& uniqueKeys, long long maxCells,
                ProgressReport& progress)
        : file_(file),
          mdb_(file.mdb),
          table_(table),
          uniqueKeys_(uniqueKeys),
          seenKeys_(uniqueKeys.size()),
          maxCells_(maxCells),
          progress_(progress) {}

    AccessStatus read(const std::vector<std::uint32_t>& pages, AccessTable& out) {
        const unsigned int columns = table_.num_cols;
        QStringList fields;
        for (unsigned int i = 0; i < columns; ++i) {
            columns_.push_back(static_cast<MdbColumn*>(g_ptr_array_index(table_.columns, i)));
            fields << QString::fromUtf8(columns_.back()->name);
        }
        const long long rowCells = static_cast<long long>(columns) + 1;
        if (rowCells > maxCells_) {
            return AccessStatus::TooLarge;
        }
        const auto owner = static_cast<std::uint32_t>(table_.entry->table_pg);
        std::vector<QStringList> records;
        progress_.start(table_.num_rows);
        for (const std::uint32_t page : pages) {
            if (mdb_read_pg(mdb_, page) != file_.layout.pageSize) {
                return AccessStatus::Damaged;
            }
            // A page of another table, of long values or of no table at all has no place here.
            const std::optional<std::vector<AccessRowPlace>> rows =
                accessPageRows(bytes(0, file_.layout.pageSize), file_.layout, owner);
            if (!rows) {
                return AccessStatus::Damaged;
            }
            for (std::size_t row = 0; row < rows->size(); ++row) {
                const AccessRowPlace& place = (*rows)[row];
                if (place.deleted) {
                    continue;
                }
                progress_.reach(static_cast<qint64>(records.size()));
                if (static_cast<long long>(records.size() + 2) * rowCells > maxCells_) {
                    return AccessStatus::TooLarge;
                }
                // More records than the table counts: rows that are none of its records.
                if (records.size() >= table_.num_rows || overBudget()) {
                    return AccessStatus::Damaged;
                }
                std::optional<QStringList> record = readRecord(place, static_cast<int>(row));
                if (!record) {
                    return AccessStatus::Damaged;
                }
                records.push_back(std::move(*record));
            }
        }
        // Fewer: a page that is missing, or rows that are lost.
        if (records.size() != table_.num_rows || overBudget()) {
            return AccessStatus::Damaged;
        }
        out.fields = std::move(fields);
        out.records = std::move(records);
        progress_.finish();
        return AccessStatus::Ok;
    }

private:
    // A sound file is read about once through: its data pages once each, and each long value's
    // pages once for the cell that owns them. Texts are no longer than twice the stored bytes
    // (a single byte of compressed text is one character) plus the text of a number or date.
    bool overBudget() const {
        return file_.pageReads() > 8 * file_.pages + 8 * cells_ + 4096 ||
               textSize_ > 2 * file_.size + 32 * cells_ + 4096;
    }

    QByteArrayView bytes(int start, int length) const {
        return {reinterpret_cast<const char*>(mdb_->pg_buf) + start, length};
    }

    QString text(QByteArrayView stored) const {
        return file_.layout.jet3 ? accessJet3Text(stored) : accessJet4Text(stored);
    }

    // The record in row `row` of the current page, at `place`; nothing when it is broken.
    std::optional<QStringList> readRecord(const AccessRowPlace& place, int row) {
        const QByteArrayView stored = bytes(place.start, place.end - place.start);
        if (!accessRowIsWhole(stored, file_.layout, table_.num_var_cols > 0) ||
            mdb_read_row(&table_, static_cast<unsigned int>(row)) != 1) {
            return std::nullopt;
        }
        QStringList record;
        record.reserve(static_cast<qsizetype>(columns_.size()));
        for (MdbColumn* column : columns_) {
            std::optional<QString> text = value(*column, place);
            if (!text) {
                return std::nullopt;
            }
            textSize_ += text->size();
            record << std::move(*text);
        }
        cells_ += static_cast<long long>(columns_.size());
        if (!keysAreNew()) {
            return std::nullopt;
        }
        return record;
    }

    // The current row's keys of the unique indexes, as stored, each one not met before. A key
    // with an empty part is left out: such an index may hold several of them.
    bool keysAreNew() {
        for (std::size_t index = 0; index < uniqueKeys_.size(); ++index) {
            QByteArray key;
            bool complete = true;
            for (const int place : uniqueKeys_[index]) {
                const MdbColumn& column = *columns_[static_cast<std::size_t>(place)];
                if (column.col_type == MDB_BOOL) {
                    key.append(column.cur_value_len == 0 ? '\1' : '\0');
                    continue;
                }
                const int length = column.cur_value_len;
                if (length <= 0) {
                    complete = false;
                    break;
                }
                key.append(reinterpret_cast<const char*>(&length), sizeof length);
                key.append(bytes(column.cur_value_start, length));
            }
            if (complete) {
                QSet<QByteArray>& seen = seenKeys_[index];
                if (seen.contains(key)) {
                    return false;
                }
                seen.insert(std::move(key));
            }
        }
        return true;
    }

    // A text as the column may hold it: no NUL character (no text Access stores has one; a
    // page of zeros read as text is nothing but), and no more characters than it declares.
    static std::optional<QString> declaredText(QString text, qsizetype mostCharacters) {
        if (text.contains(QChar(0)) || (mostCharacters >= 0 && text.size() > mostCharacters)) {
            return std::nullopt;
        }
        return text;
    }

    // The text of the current row's value in column, nothing when it is broken.
    std::optional<QString> value(const MdbColumn& column, const AccessRowPlace& place) {
        const int type = column.col_type;
        if (type == MDB_BOOL) {
            // The null-mask bit is the value: set (reported as length 0) is Yes.
            return column.cur_value_len == 0 ? QStringLiteral("True") : QStringLiteral("False");
        }
        const int start = column.cur_value_start;
        const int length = column.cur_value_len;
        if (length == 0) {
            return QString();  // NULL, or an empty text
        }
        // A value lies inside its own row.
        if (start < place.start || length < 0 || start + length > place.end) {
            return std::nullopt;
        }
        const QByteArrayView stored = bytes(start, length);
        const auto need = [&](int size) { return length >= size; };
        const auto* raw = reinterpret_cast<const unsigned char*>(stored.data());
        switch (type) {
            case MDB_BYTE:
                return QString::number(raw[0]);
            case MDB_INT:
                return need(2) ? std::optional(
                                     QString::number(static_cast<qint16>(accessInt16(raw, 0))))
                               : std::nullopt;
            case MDB_LONGINT:
            case MDB_COMPLEX:
                return need(4) ? std::optional(
                                     QString::number(static_cast<qint32>(accessInt32(raw, 0))))
                               : std::nullopt;
            case MDB_MONEY:
                if (!need(8)) {
                    return std::nullopt;
                }
                return accessCurrencyText(static_cast<std::int64_t>(
                    static_cast<std::uint64_t>(accessInt32(raw, 0)) |
                    static_cast<std::uint64_t>(accessInt32(raw, 4)) << 32));
            case MDB_FLOAT: {
                if (!need(4)) {
                    return std::nullopt;
                }
                float single = 0;
                std::memcpy(&single, raw, sizeof single);
                return accessSingleText(single);
            }
            case MDB_DOUBLE:
            case MDB_DATETIME: {
                if (!need(8)) {
                    return std::nullopt;
                }
                double number = 0;
                std::memcpy(&number, raw, sizeof number);
                return type == MDB_DATETIME ? accessDateText(number) : accessDoubleText(number);
            }
            case MDB_NUMERIC:
                return need(17) ? std::optional(accessDecimalText(stored, column.col_scale))
                                : std::nullopt;
            case MDB_REPID:
                return need(16) ? std::optional(accessGuidText(stored)) : std::nullopt;
            case MDB_TEXT:
                // Jet 4 and later count a text column's size in bytes of UTF-16.
                return declaredText(text(stored),
                                    file_.layout.jet3 ? column.col_size : column.col_size / 2);
            case MDB_MEMO: {
                std::optional<QString> memoText = memo(stored);
                if (!memoText) {
                    return std::nullopt;
                }
                return declaredText(std::move(*memoText), -1);
            }
            case MDB_BINARY:
                return QString::fromLatin1(stored.toByteArray().toHex().toUpper());
            default:
                // OLE objects and types of later versions have no text a grid could show.
                return QString();
        }
    }

    // The bytes of row `place & 0xFF` of the long-value page `place >> 8`, valid until the next
    // page is read; nothing when that is no live row of a long-value page.
    std::optional<QByteArrayView> longValueRow(std::uint32_t place) const {
        const std::uint32_t page = place >> 8;
        const std::size_t row = place & 0xFFU;
        if (!file_.pageExists(page) || mdb_read_alt_pg(mdb_, page) != file_.layout.pageSize) {
            return std::nullopt;
        }
        const QByteArrayView bytes(reinterpret_cast<const char*>(mdb_->alt_pg_buf),
                                   file_.layout.pageSize);
        const std::optional<std::vector<AccessRowPlace>> rows =
            accessPageRows(bytes, file_.layout, kAccessLongValueOwner);
        if (!rows || row >= rows->size() || (*rows)[row].deleted) {
            return std::nullopt;
        }
        const AccessRowPlace& found = (*rows)[row];
        return bytes.sliced(found.start, found.end - found.start);
    }

    // A long value's 12-byte head: its length and flags, then where its bytes are. They lie in
    // the row itself (flag 0x80), in one row of a long-value page (0x40), or in a chain of such
    // rows, each starting with the place of the next (no flag). Wherever: exactly as many bytes
    // as the head says.
    std::optional<QString> memo(QByteArrayView head) {
        if (head.size() < MDB_MEMO_OVERHEAD) {
            return std::nullopt;
        }
        const auto* raw = reinterpret_cast<const unsigned char*>(head.data());
        const std::uint32_t lengthAndFlags = accessInt32(raw, 0);
        const std::uint32_t flags = lengthAndFlags & 0xC0000000U;
        const long long length = lengthAndFlags & 0x3FFFFFFFU;
        std::uint32_t place = accessInt32(raw, 4);
        if (flags == 0x80000000U) {
            if (length != head.size() - MDB_MEMO_OVERHEAD) {
                return std::nullopt;
            }
            return text(head.sliced(MDB_MEMO_OVERHEAD));
        }
        if (length > file_.size || head.size() != MDB_MEMO_OVERHEAD) {
            return std::nullopt;
        }
        QByteArray stored;
        // Each link is one page read; a chain longer than the file has pages runs in a circle.
        for (long long links = 0; links < file_.pages; ++links) {
            const std::optional<QByteArrayView> row = longValueRow(place);
            if (!row) {
                return std::nullopt;
            }
            if (flags == 0x40000000U) {
                if (row->size() != length) {
                    return std::nullopt;
                }
                return text(*row);
            }
            if (flags != 0 || row->size() < 4) {
                return std::nullopt;
            }
            // Each link holds the place of the next one, 0 in the last, and a piece of the
            // value; the pieces add up to the value's length exactly.
            const QByteArrayView piece = row->sliced(4);
            place = accessInt32(reinterpret_cast<const unsigned char*>(row->data()), 0);
            stored.append(piece);
            if (stored.size() >= length || place == 0) {
                if (stored.size() != length || place != 0) {
                    return std::nullopt;
                }
                return text(stored);
            }
            if (overBudget()) {
                return std::nullopt;
            }
        }
        return std::nullopt;
    }

    const AccessFile& file_;
    MdbHandle* mdb_;
    MdbTableDef& table_;
    const std::vector<std::vector<int>>& uniqueKeys_;
    std::vector<QSet<QByteArray>> seenKeys_;
    long long maxCells_;
    ProgressReport& progress_;
    std::vector<MdbColumn*> columns_;
    long long cells_ = 0;
    long long textSize_ = 0;
};

}  // namespace

AccessStatus readAccessRecords(const AccessFile& file, MdbTableDef& table,
                               const std::vector<std::uint32_t>& pages,
                               const std::vector<std::vector<int>>& uniqueKeys, long long maxCells,
                               ProgressReport& progress, AccessTable& out) {
    return TableReader(file, table, uniqueKeys, maxCells, progress).read(pages, out);
}

}  // namespace vorn
