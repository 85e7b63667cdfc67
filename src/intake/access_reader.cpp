#include "intake/access_reader.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cstring>
#include <optional>

// mdbtools.h uses glib's types without including glib.h itself in every version.
// clang-format off
#include <glib.h>
#include <mdbtools.h>
// clang-format on

#include "intake/access_values.h"
#include "workspace/flex_grid.h"

namespace vorn {

namespace {

// Access itself refuses to grow a database beyond 2 GB.
constexpr qint64 kLargestDatabase = 2LL * 1024 * 1024 * 1024;
// Page 2 holds the definition of the system catalog MSysObjects.
constexpr unsigned long kCatalogPage = 2;
// Far more than Access allows (255 fields, 32 indexes per table).
constexpr long kMostColumns = 255;
constexpr long kMostIndexes = 1000;

// What the first page of the file says about it, read before the library sees the file.
struct FileShape {
    qint64 size = 0;
    int pageSize = 0;
    long long pages = 0;
    bool jet3 = false;
};

std::uint32_t int32At(const unsigned char* bytes, int at) {
    return static_cast<std::uint32_t>(bytes[at]) | static_cast<std::uint32_t>(bytes[at + 1]) << 8 |
           static_cast<std::uint32_t>(bytes[at + 2]) << 16 |
           static_cast<std::uint32_t>(bytes[at + 3]) << 24;
}

int int16At(const unsigned char* bytes, int at) {
    return bytes[at] | bytes[at + 1] << 8;
}

// The header of every Jet and ACE file: a fixed signature, the engine's name and its version,
// which sets the page size.
AccessStatus checkFile(const QString& path, FileShape& shape) {
    const QFileInfo info(path);
    if (!info.exists()) {
        return AccessStatus::MissingFile;
    }
    // A folder, a device or a pipe is no database, and a pipe could be read forever.
    if (!info.isFile()) {
        return AccessStatus::NotAccess;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return AccessStatus::Unreadable;
    }
    shape.size = file.size();
    const QByteArray head = file.read(0x18);
    if (head.size() < 0x18 || shape.size > kLargestDatabase) {
        return AccessStatus::NotAccess;
    }
    const auto* bytes = reinterpret_cast<const unsigned char*>(head.constData());
    static const char kSignature[4] = {0, 1, 0, 0};
    if (std::memcmp(bytes, kSignature, 4) != 0 ||
        (std::memcmp(bytes + 4, "Standard Jet DB", 16) != 0 &&
         std::memcmp(bytes + 4, "Standard ACE DB", 16) != 0)) {
        return AccessStatus::NotAccess;
    }
    const std::uint32_t version = int32At(bytes, 0x14);
    if (version > MDB_VER_ACCDB_2019) {
        return AccessStatus::NotAccess;
    }
    shape.jet3 = version == MDB_VER_JET3;
    shape.pageSize = shape.jet3 ? 2048 : 4096;
    shape.pages = shape.size / shape.pageSize;
    // A database is whole pages, and at least the header, its map and the catalog's page.
    if (shape.size % shape.pageSize != 0 || shape.pages <= static_cast<long long>(kCatalogPage)) {
        return AccessStatus::Damaged;
    }
    return AccessStatus::Ok;
}

// mdbtools releases a table definition with its columns.
struct TableDefDeleter {
    void operator()(MdbTableDef* table) const { mdb_free_tabledef(table); }
};
using TableDef = std::unique_ptr<MdbTableDef, TableDefDeleter>;

}  // namespace

struct AccessDatabase::Impl {
    FileShape shape;
    MdbHandle* mdb = nullptr;
    AccessStatus status = AccessStatus::Ok;
    std::vector<MdbCatalogEntry*> userTables;

    ~Impl() {
        if (mdb != nullptr) {
            mdb_close(mdb);
        }
    }

    long long pageReads() const { return mdb->stats != nullptr ? mdb->stats->pg_reads : 0; }

    bool pageExists(unsigned long page) const { return static_cast<long long>(page) < shape.pages; }

    // The library reads counts and offsets of a table definition page without checking them;
    // they are checked here first. The page is read through the library so an encoded database
    // is decoded as it will be.
    bool definitionIsSound(unsigned long page) const {
        if (!pageExists(page) || mdb_read_pg(mdb, page) != shape.pageSize) {
            return false;
        }
        const unsigned char* bytes = mdb->pg_buf;
        const int colsAt = shape.jet3 ? 25 : 45;
        const int indexesAt = shape.jet3 ? 27 : 47;
        const int realIndexesAt = shape.jet3 ? 31 : 51;
        const long columns = int16At(bytes, colsAt);
        const long variableColumns = int16At(bytes, colsAt - 2);
        return bytes[0] == MDB_PAGE_TABLE && columns >= 1 && columns <= kMostColumns &&
               variableColumns <= columns && int32At(bytes, indexesAt) <= kMostIndexes &&
               int32At(bytes, realIndexesAt) <= kMostIndexes;
    }

    // Every page the table's usage map names must lie in the file. The inline map (type 0) is
    // a start page and a bitmap; the reference map (type 1) lists the pages holding bitmaps.
    bool usageMapFits(const MdbTableDef& table) const {
        const unsigned char* map = table.usage_map;
        const std::size_t size = table.map_sz;
        if (map == nullptr || size < 1) {
            return false;
        }
        if (map[0] == 0) {
            if (size < 5) {
                return false;
            }
            const long long start = int32At(map, 1);
            for (std::size_t i = 5; i < size; ++i) {
                for (int bit = 0; bit < 8; ++bit) {
                    if ((map[i] & (1 << bit)) != 0 &&
                        start + static_cast<long long>(i - 5) * 8 + bit >= shape.pages) {
                        return false;
                    }
                }
            }
            return true;
        }
        if (map[0] == 1) {
            for (std::size_t at = 1; at + 4 <= size; at += 4) {
                if (!pageExists(int32At(map, static_cast<int>(at))) &&
                    int32At(map, static_cast<int>(at)) != 0) {
                    return false;
                }
            }
            return true;
        }
        return false;
    }

    // The library reads the catalog table MSysObjects without checking its definition; the
    // definition is read and checked here first, as every other table's is before it is read.
    bool catalogIsSound() const {
        if (!definitionIsSound(kCatalogPage)) {
            return false;
        }
        MdbCatalogEntry catalog{};
        catalog.mdb = mdb;
        std::strcpy(catalog.object_name, "MSysObjects");
        catalog.object_type = MDB_TABLE;
        catalog.table_pg = kCatalogPage;
        const TableDef table(mdb_read_table(&catalog));
        return table && usageMapFits(*table);
    }

    void open(const QString& path) {
        status = checkFile(path, shape);
        if (status != AccessStatus::Ok) {
            return;
        }
        // An absolute path keeps the library from searching $MDBPATH for the name.
        const QByteArray localPath = QFile::encodeName(QFileInfo(path).absoluteFilePath());
        mdb = mdb_open(localPath.constData(), MDB_NOFLAGS);
        if (mdb == nullptr) {
            status = AccessStatus::Damaged;
            return;
        }
        if (mdb->fmt->pg_size != shape.pageSize) {
            status = AccessStatus::NotAccess;
            return;
        }
        mdb_stats_on(mdb);
        if (!catalogIsSound() || mdb_read_catalog(mdb, MDB_TABLE) == nullptr) {
            status = AccessStatus::Damaged;
            return;
        }
        for (unsigned int i = 0; i < mdb->num_catalog; ++i) {
            auto* entry = static_cast<MdbCatalogEntry*>(g_ptr_array_index(mdb->catalog, i));
            if (entry != nullptr && mdb_is_user_table(entry)) {
                userTables.push_back(entry);
            }
        }
    }

    MdbCatalogEntry* find(const QString& name) const {
        for (MdbCatalogEntry* entry : userTables) {
            if (QString::fromUtf8(entry->object_name).compare(name, Qt::CaseInsensitive) == 0) {
                return entry;
            }
        }
        return nullptr;
    }

    AccessStatus read(MdbCatalogEntry* entry, AccessTable& out, long long maxCells,
                      ProgressReport& progress) const;
};

namespace {

// Reads one table's rows; every value is decoded from its stored bytes. A read that would go on
// past what a sound file of this size can hold stops as Damaged.
class TableReader {
public:
    TableReader(const AccessDatabase::Impl& db, MdbTableDef& table, long long maxCells,
                ProgressReport& progress)
        : db_(db), mdb_(db.mdb), table_(table), maxCells_(maxCells), progress_(progress) {}

    AccessStatus read(AccessTable& out) {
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
        std::vector<QStringList> records;
        progress_.start(table_.num_rows);
        mdb_rewind_table(&table_);
        while (mdb_fetch_row(&table_)) {
            progress_.reach(static_cast<qint64>(records.size()));
            if (static_cast<long long>(records.size() + 2) * rowCells > maxCells_) {
                return AccessStatus::TooLarge;
            }
            if (!db_.pageExists(table_.cur_phys_pg) || overBudget()) {
                return AccessStatus::Damaged;
            }
            QStringList record;
            record.reserve(static_cast<qsizetype>(columns));
            for (MdbColumn* column : columns_) {
                std::optional<QString> text = value(*column);
                if (!text) {
                    return AccessStatus::Damaged;
                }
                textSize_ += text->size();
                record << std::move(*text);
            }
            cells_ += static_cast<long long>(columns);
            records.push_back(std::move(record));
        }
        // The definition counts the table's records; a read that ended early met a page that
        // is missing or broken.
        if (records.size() < table_.num_rows || overBudget()) {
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
        const long long pages = db_.shape.pages;
        return db_.pageReads() > 8 * pages + 8 * cells_ + 4096 ||
               textSize_ > 2 * db_.shape.size + 32 * cells_ + 4096;
    }

    QByteArrayView bytes(int start, int length) const {
        return {reinterpret_cast<const char*>(mdb_->pg_buf) + start, length};
    }

    QString text(QByteArrayView stored) const {
        return db_.shape.jet3 ? accessJet3Text(stored) : accessJet4Text(stored);
    }

    // The text of the current row's value in column, nothing when the row is broken.
    std::optional<QString> value(const MdbColumn& column) {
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
        if (start < 0 || length < 0 || start + length > db_.shape.pageSize) {
            return std::nullopt;
        }
        const QByteArrayView stored = bytes(start, length);
        const auto need = [&](int size) { return length >= size; };
        const auto* raw = reinterpret_cast<const unsigned char*>(stored.data());
        switch (type) {
            case MDB_BYTE:
                return QString::number(raw[0]);
            case MDB_INT:
                return need(2)
                           ? std::optional(QString::number(static_cast<qint16>(int16At(raw, 0))))
                           : std::nullopt;
            case MDB_LONGINT:
            case MDB_COMPLEX:
                return need(4)
                           ? std::optional(QString::number(static_cast<qint32>(int32At(raw, 0))))
                           : std::nullopt;
            case MDB_MONEY:
                if (!need(8)) {
                    return std::nullopt;
                }
                return accessCurrencyText(
                    static_cast<std::int64_t>(static_cast<std::uint64_t>(int32At(raw, 0)) |
                                              static_cast<std::uint64_t>(int32At(raw, 4)) << 32));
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
                return text(stored);
            case MDB_MEMO:
                return memo(stored);
            case MDB_BINARY:
                return QString::fromLatin1(stored.toByteArray().toHex().toUpper());
            default:
                // OLE objects and types of later versions have no text a grid could show.
                return QString();
        }
    }

    // A long value's 12-byte head: its length and flags, then where its bytes are. They lie in
    // the row itself (flag 0x80), in one row of a long-value page (0x40), or in a chain of such
    // rows, each starting with the place of the next (no flag).
    std::optional<QString> memo(QByteArrayView head) {
        if (head.size() < MDB_MEMO_OVERHEAD) {
            return std::nullopt;
        }
        const auto* raw = reinterpret_cast<const unsigned char*>(head.data());
        const std::uint32_t lengthAndFlags = int32At(raw, 0);
        const std::uint32_t flags = lengthAndFlags & 0xC0000000U;
        const long long length = lengthAndFlags & 0x3FFFFFFFU;
        std::uint32_t place = int32At(raw, 4);
        if (flags == 0x80000000U) {
            return text(head.sliced(MDB_MEMO_OVERHEAD));
        }
        if (length > db_.shape.size) {
            return std::nullopt;
        }
        QByteArray stored;
        // Each link is one page read; a chain longer than the file has pages runs in a circle.
        for (long long links = 0; links < db_.shape.pages; ++links) {
            void* page = nullptr;
            int rowStart = 0;
            std::size_t rowLength = 0;
            if (!db_.pageExists(place >> 8) ||
                mdb_find_pg_row(mdb_, static_cast<int>(place), &page, &rowStart, &rowLength) != 0 ||
                rowStart < 0 ||
                static_cast<std::size_t>(rowStart) + rowLength >
                    static_cast<std::size_t>(db_.shape.pageSize)) {
                return std::nullopt;
            }
            const char* row = static_cast<const char*>(page) + rowStart;
            if (flags == 0x40000000U) {
                const auto taken = std::min<long long>(static_cast<long long>(rowLength), length);
                return text(QByteArrayView(row, static_cast<qsizetype>(taken)));
            }
            if (flags != 0 || rowLength < 4) {
                return std::nullopt;
            }
            const auto rest = length - stored.size();
            const auto taken = std::min<long long>(static_cast<long long>(rowLength) - 4, rest);
            stored.append(row + 4, static_cast<qsizetype>(taken));
            place = int32At(reinterpret_cast<const unsigned char*>(row), 0);
            if (place == 0 || stored.size() >= length) {
                return text(stored);
            }
            if (overBudget()) {
                return std::nullopt;
            }
        }
        return std::nullopt;
    }

    const AccessDatabase::Impl& db_;
    MdbHandle* mdb_;
    MdbTableDef& table_;
    long long maxCells_;
    ProgressReport& progress_;
    std::vector<MdbColumn*> columns_;
    long long cells_ = 0;
    long long textSize_ = 0;
};

}  // namespace

AccessStatus AccessDatabase::Impl::read(MdbCatalogEntry* entry, AccessTable& out,
                                        long long maxCells, ProgressReport& progress) const {
    if (!definitionIsSound(entry->table_pg)) {
        return AccessStatus::Damaged;
    }
    TableDef table(mdb_read_table(entry));
    if (!table || !usageMapFits(*table) || mdb_read_columns(table.get()) == nullptr ||
        table->columns == nullptr || table->columns->len != table->num_cols) {
        return AccessStatus::Damaged;
    }
    return TableReader(*this, *table, maxCells, progress).read(out);
}

AccessDatabase::AccessDatabase(const QString& path) : impl_(std::make_unique<Impl>()) {
    impl_->open(path);
}

AccessDatabase::~AccessDatabase() = default;

AccessStatus AccessDatabase::status() const {
    return impl_->status;
}

QStringList AccessDatabase::tables() const {
    QStringList names;
    for (const MdbCatalogEntry* entry : impl_->userTables) {
        names << QString::fromUtf8(entry->object_name);
    }
    return names;
}

AccessStatus AccessDatabase::readTable(const QString& name, AccessTable& table, long long maxCells,
                                       ProgressReport progress) const {
    if (impl_->status != AccessStatus::Ok) {
        return impl_->status;
    }
    MdbCatalogEntry* entry = impl_->find(name);
    if (entry == nullptr) {
        return AccessStatus::MissingTable;
    }
    return impl_->read(entry, table, maxCells, progress);
}

AccessStatus AccessDatabase::readTable(const QString& name, AccessTable& table) const {
    return readTable(name, table, FlexGrid::kMaxCells);
}

AccessStatus readAccessTable(const QString& path, const QString& tableName, AccessTable& table,
                             ProgressReport progress) {
    const AccessDatabase database(path);
    return database.readTable(tableName, table, FlexGrid::kMaxCells, progress);
}

QString accessProblemText(AccessStatus status, const QString& path, const QString& tableName) {
    const QString file = QDir::toNativeSeparators(path);
    switch (status) {
        case AccessStatus::Ok:
            return {};
        case AccessStatus::MissingFile:
            return QStringLiteral("The Access database %1 was not found.").arg(file);
        case AccessStatus::Unreadable:
            return QStringLiteral("The Access database %1 cannot be opened for reading.").arg(file);
        case AccessStatus::NotAccess:
            return QStringLiteral("%1 is not a Microsoft Access database.").arg(file);
        case AccessStatus::Damaged:
            return QStringLiteral("The Access database %1 is damaged and cannot be read.")
                .arg(file);
        case AccessStatus::MissingTable:
            return QStringLiteral("The Access database %1 has no table \"%2\".")
                .arg(file, tableName);
        case AccessStatus::TooLarge:
            return QStringLiteral(
                       "The table \"%2\" of the Access database %1 is too large to show.")
                .arg(file, tableName);
    }
    return {};
}

}  // namespace vorn
