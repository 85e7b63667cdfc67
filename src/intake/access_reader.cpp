#include "intake/access_reader.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <algorithm>
#include <cstring>
#include <optional>

#include "intake/access_definition.h"
#include "intake/access_library.h"
#include "intake/access_table_reader.h"
#include "intake/access_warnings.h"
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
// Access gives names of up to 64 characters.
constexpr int kLongestName = 64;

// The header of every Jet and ACE file: a fixed signature, the engine's name and its version,
// which sets the page size. Read before the library sees the file.
AccessStatus checkFile(const QString& path, AccessFile& shape) {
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
    const std::uint32_t version = accessInt32(bytes, 0x14);
    if (version > MDB_VER_ACCDB_2019) {
        return AccessStatus::NotAccess;
    }
    shape.layout.jet3 = version == MDB_VER_JET3;
    shape.layout.pageSize = shape.layout.jet3 ? 2048 : 4096;
    shape.pages = shape.size / shape.layout.pageSize;
    // A database is whole pages, and at least the header, its map and the catalog's page.
    if (shape.size % shape.layout.pageSize != 0 ||
        shape.pages <= static_cast<long long>(kCatalogPage)) {
        return AccessStatus::Damaged;
    }
    return AccessStatus::Ok;
}

// The bytes a value of a type of fixed size takes in a row; 0 for the other types.
int fixedSize(int type) {
    switch (type) {
        case MDB_BYTE:
            return 1;
        case MDB_INT:
            return 2;
        case MDB_LONGINT:
        case MDB_FLOAT:
        case MDB_COMPLEX:
            return 4;
        case MDB_MONEY:
        case MDB_DOUBLE:
        case MDB_DATETIME:
            return 8;
        case MDB_REPID:
            return 16;
        case MDB_NUMERIC:
            return 17;
        default:
            return 0;
    }
}

// A column name as Access allows it: 1 to 64 characters, none of them a control character.
bool isColumnName(const char* stored) {
    const QString name = QString::fromUtf8(stored);
    return !name.isEmpty() && name.size() <= kLongestName &&
           std::none_of(name.cbegin(), name.cend(), [](QChar c) { return c.unicode() < 0x20; });
}

}  // namespace

struct AccessDatabase::Impl {
    AccessFile file;
    AccessStatus status = AccessStatus::Ok;
    std::vector<MdbCatalogEntry*> userTables;

    ~Impl() {
        if (file.mdb != nullptr) {
            mdb_close(file.mdb);
        }
    }

    // Reads a page into the library's page buffer, decoded as the library decodes it.
    const unsigned char* readPage(unsigned long page) const {
        if (!file.pageExists(page) || mdb_read_pg(file.mdb, page) != file.layout.pageSize) {
            return nullptr;
        }
        return file.mdb->pg_buf;
    }

    // The library reads counts and offsets of a table definition page without checking them;
    // they are checked here first, and so is the kind of table the page defines, which must be
    // the kind the catalog says.
    bool definitionIsSound(unsigned long page, unsigned char kind) const {
        const unsigned char* bytes = readPage(page);
        if (bytes == nullptr) {
            return false;
        }
        const AccessPageLayout& layout = file.layout;
        const long columns = accessInt16(bytes, layout.columnCountAt());
        const long variableColumns = accessInt16(bytes, layout.variableColumnCountAt());
        return bytes[0] == kAccessDefinitionPage && bytes[layout.tableKindAt()] == kind &&
               columns >= 1 && columns <= kMostColumns && variableColumns <= columns &&
               accessInt32(bytes, layout.indexCountAt()) <= kMostIndexes &&
               accessInt32(bytes, layout.realIndexCountAt()) <= kMostIndexes;
    }

    // A definition as one run of bytes: its first page whole, then the pages it continues on
    // without their 8-byte heads.
    std::optional<QByteArray> definitionBytes(unsigned long page) const {
        QByteArray bytes;
        const int pageSize = file.layout.pageSize;
        for (long long pages = 0; page != 0; ++pages) {
            const unsigned char* read = readPage(page);
            if (read == nullptr || read[0] != kAccessDefinitionPage || pages >= file.pages) {
                return std::nullopt;
            }
            const int from = bytes.isEmpty() ? 0 : 8;
            bytes.append(reinterpret_cast<const char*>(read) + from, pageSize - from);
            page = accessInt32(read, 4);
        }
        return bytes;
    }

    // Each table has a definition page of its own; two catalog entries naming the same page
    // mean one of them points at another table's definition.
    bool definitionIsShared(const MdbCatalogEntry& entry) const {
        for (unsigned int i = 0; i < file.mdb->num_catalog; ++i) {
            const auto* other =
                static_cast<MdbCatalogEntry*>(g_ptr_array_index(file.mdb->catalog, i));
            if (other != nullptr && other != &entry && other->object_type == MDB_TABLE &&
                other->table_pg == entry.table_pg) {
                return true;
            }
        }
        return false;
    }

    // The pages the table's usage map names, in ascending order, each inside the file. The
    // inline map (type 0) is a start page and a bitmap; the reference map (type 1) lists map
    // pages, each a bitmap of the pages that follow from its place in the list on.
    std::optional<std::vector<std::uint32_t>> usagePages(const MdbTableDef& table) const {
        const unsigned char* map = table.usage_map;
        const std::size_t size = table.map_sz;
        if (map == nullptr || size < 1) {
            return std::nullopt;
        }
        std::vector<std::uint32_t> pages;
        const auto takeBits = [&](const unsigned char* bits, std::size_t bytes, long long first) {
            for (std::size_t i = 0; i < bytes; ++i) {
                for (int bit = 0; bit < 8; ++bit) {
                    if ((bits[i] & (1 << bit)) == 0) {
                        continue;
                    }
                    const long long page = first + static_cast<long long>(i) * 8 + bit;
                    if (page >= file.pages) {
                        return false;
                    }
                    pages.push_back(static_cast<std::uint32_t>(page));
                }
            }
            return true;
        };
        if (map[0] == 0) {
            if (size < 5 || !takeBits(map + 5, size - 5, accessInt32(map, 1))) {
                return std::nullopt;
            }
            return pages;
        }
        if (map[0] != 1) {
            return std::nullopt;
        }
        const std::size_t bitmapBytes = static_cast<std::size_t>(file.layout.pageSize) - 4;
        for (std::size_t at = 1; at + 4 <= size; at += 4) {
            const std::uint32_t mapPage = accessInt32(map, static_cast<int>(at));
            if (mapPage == 0) {
                continue;
            }
            if (!file.pageExists(mapPage) ||
                mdb_read_alt_pg(file.mdb, mapPage) != file.layout.pageSize ||
                file.mdb->alt_pg_buf[0] != kAccessUsageMapPage ||
                !takeBits(file.mdb->alt_pg_buf + 4, bitmapBytes,
                          static_cast<long long>((at - 1) / 4 * bitmapBytes * 8))) {
                return std::nullopt;
            }
        }
        return pages;
    }

    // The columns as the library read them from the definition: as many as it counts, each
    // with a name Access would give, a number of its own, the size its type has and a place
    // inside a row; as many of variable size as the definition counts.
    bool columnsAreSound(const MdbTableDef& table) const {
        if (table.columns == nullptr || table.columns->len != table.num_cols) {
            return false;
        }
        QSet<int> numbers;
        QSet<unsigned int> variableNumbers;
        for (unsigned int i = 0; i < table.num_cols; ++i) {
            const auto* column = static_cast<MdbColumn*>(g_ptr_array_index(table.columns, i));
            const int size = fixedSize(column->col_type);
            if (!isColumnName(column->name) || numbers.contains(column->col_num)) {
                return false;
            }
            numbers.insert(column->col_num);
            if (column->is_fixed == 0) {
                if (size != 0 || variableNumbers.contains(column->var_col_num)) {
                    return false;
                }
                variableNumbers.insert(column->var_col_num);
            } else if ((size != 0 && column->col_size != size) || column->fixed_offset < 0 ||
                       column->fixed_offset + column->col_size > file.layout.pageSize) {
                return false;
            }
        }
        return variableNumbers.size() == static_cast<qsizetype>(table.num_var_cols);
    }

    // For each index that takes no key twice, the places of its key columns in the column
    // list; nothing when an index names a column the table lacks or has its tree on a page
    // that is no index page of this table.
    std::optional<std::vector<std::vector<int>>> uniqueKeys(
        const MdbTableDef& table, const std::vector<AccessIndexDefinition>& indexes) const {
        std::vector<std::vector<int>> keys;
        for (const AccessIndexDefinition& index : indexes) {
            const unsigned char* root = readPage(index.rootPage);
            if (root == nullptr ||
                (root[0] != kAccessIndexPage && root[0] != kAccessIndexLeafPage) ||
                accessInt32(root, 4) != table.entry->table_pg) {
                return std::nullopt;
            }
            std::vector<int> places;
            for (const int number : index.columns) {
                int place = -1;
                for (unsigned int i = 0; i < table.num_cols; ++i) {
                    if (static_cast<MdbColumn*>(g_ptr_array_index(table.columns, i))->col_num ==
                        number) {
                        place = static_cast<int>(i);
                    }
                }
                if (place < 0) {
                    return std::nullopt;
                }
                places.push_back(place);
            }
            if (index.unique && !places.empty()) {
                keys.push_back(std::move(places));
            }
        }
        return keys;
    }

    // The library reads the catalog table MSysObjects without checking its definition; the
    // definition is read and checked here first, as every other table's is before it is read.
    bool catalogIsSound() const {
        if (!definitionIsSound(kCatalogPage, kAccessSystemTable)) {
            return false;
        }
        MdbCatalogEntry catalog{};
        catalog.mdb = file.mdb;
        std::strcpy(catalog.object_name, "MSysObjects");
        catalog.object_type = MDB_TABLE;
        catalog.table_pg = kCatalogPage;
        const AccessTableDef table(mdb_read_table(&catalog));
        return table && usagePages(*table).has_value();
    }

    void open(const QString& path) {
        status = checkFile(path, file);
        if (status != AccessStatus::Ok) {
            return;
        }
        // The library reads its options from the environment the first time it needs one and
        // may say something about them then; that is no damage of this file.
        mdb_get_option(MDB_DEBUG_ROW);
        const AccessWarnings warnings;
        // An absolute path keeps the library from searching $MDBPATH for the name.
        const QByteArray localPath = QFile::encodeName(QFileInfo(path).absoluteFilePath());
        file.mdb = mdb_open(localPath.constData(), MDB_NOFLAGS);
        if (file.mdb == nullptr) {
            status = AccessStatus::Damaged;
            return;
        }
        if (file.mdb->fmt->pg_size != file.layout.pageSize) {
            status = AccessStatus::NotAccess;
            return;
        }
        mdb_stats_on(file.mdb);
        if (!catalogIsSound() || mdb_read_catalog(file.mdb, MDB_TABLE) == nullptr ||
            warnings.any()) {
            status = AccessStatus::Damaged;
            return;
        }
        for (unsigned int i = 0; i < file.mdb->num_catalog; ++i) {
            auto* entry = static_cast<MdbCatalogEntry*>(g_ptr_array_index(file.mdb->catalog, i));
            if (entry != nullptr && mdb_is_user_table(entry)) {
                userTables.push_back(entry);
            }
        }
    }

    // The user tables whose name matches without regard to case: Access allows one at most.
    std::vector<MdbCatalogEntry*> find(const QString& name) const {
        std::vector<MdbCatalogEntry*> found;
        for (MdbCatalogEntry* entry : userTables) {
            if (QString::fromUtf8(entry->object_name).compare(name, Qt::CaseInsensitive) == 0) {
                found.push_back(entry);
            }
        }
        return found;
    }

    // The table's definition must be a user table's and its own, whole, and agree with what the
    // library makes of it, before any row is read.
    AccessStatus readChecked(MdbCatalogEntry& entry, AccessTable& out, long long maxCells,
                             ProgressReport& progress) const {
        if (!definitionIsSound(entry.table_pg, kAccessUserTable) || definitionIsShared(entry)) {
            return AccessStatus::Damaged;
        }
        const std::optional<QByteArray> definition = definitionBytes(entry.table_pg);
        const std::optional<std::vector<AccessIndexDefinition>> indexes =
            definition ? accessIndexDefinitions(*definition, file.layout) : std::nullopt;
        if (!indexes) {
            return AccessStatus::Damaged;
        }
        // The library takes the columns from the definition page it has just read.
        const AccessTableDef table(mdb_read_table(&entry));
        if (!table || mdb_read_columns(table.get()) == nullptr || !columnsAreSound(*table)) {
            return AccessStatus::Damaged;
        }
        const std::optional<std::vector<std::uint32_t>> pages = usagePages(*table);
        const std::optional<std::vector<std::vector<int>>> keys = uniqueKeys(*table, *indexes);
        if (!pages || !keys) {
            return AccessStatus::Damaged;
        }
        return readAccessRecords(file, *table, *pages, *keys, maxCells, progress, out);
    }

    // Whatever the library said while the table was read is damage it met and went past.
    AccessStatus read(MdbCatalogEntry& entry, AccessTable& out, long long maxCells,
                      ProgressReport& progress) const {
        const AccessWarnings warnings;
        AccessTable table;
        const AccessStatus read = readChecked(entry, table, maxCells, progress);
        if (read != AccessStatus::Ok) {
            return read;
        }
        if (warnings.any()) {
            return AccessStatus::Damaged;
        }
        out = std::move(table);
        return AccessStatus::Ok;
    }
};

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
    const std::vector<MdbCatalogEntry*> found = impl_->find(name);
    if (found.empty()) {
        return AccessStatus::MissingTable;
    }
    if (found.size() > 1) {
        return AccessStatus::Damaged;
    }
    return impl_->read(*found.front(), table, maxCells, progress);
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
