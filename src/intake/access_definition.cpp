#include "intake/access_definition.h"

namespace vorn {

namespace {

// The sizes of a definition's parts in Jet 3 and in Jet 4 / ACE.
struct DefinitionParts {
    int columnsStart;       // after the counts and the usage-map places
    int realIndexHead;      // per real index, before the columns: its record count
    int columnEntry;        // type, number, offsets, flags, size
    int nameLengthSize;     // before each name
    int realIndexEntry;     // a real index: its key columns, usage map, root page and flags
    int keyMapAt;           // ten (column number, order) pairs
    int rootPageAt;         // the page its tree starts on
    int flagsAt;            // unique, ignoring nulls, required
    int logicalIndexEntry;  // an index: its number, its real index, relation, type
    int realNumberAt;       // the real index that holds its tree
    int indexTypeAt;        // 1 the primary key, 2 a relation's end
};

constexpr DefinitionParts kJet3{43, 8, 18, 1, 39, 0, 34, 38, 20, 4, 19};
constexpr DefinitionParts kJet4{63, 12, 25, 2, 52, 4, 38, 46, 28, 8, 23};

constexpr int kKeyColumns = 10;
constexpr int kNoColumn = 0xFFFF;
constexpr unsigned char kUniqueIndex = 0x01;
constexpr unsigned char kPrimaryKey = 1;

// Reads little-endian numbers of a definition, each only when it lies inside it.
class DefinitionCursor {
public:
    explicit DefinitionCursor(QByteArrayView bytes) : bytes_(bytes) {}

    bool fits(long long at, long long size) const {
        return at >= 0 && size >= 0 && at + size <= bytes_.size();
    }
    long long number(long long at, int size) const {
        long long value = 0;
        for (int i = size - 1; i >= 0; --i) {
            value = value << 8 | static_cast<unsigned char>(bytes_[at + i]);
        }
        return value;
    }

private:
    QByteArrayView bytes_;
};

}  // namespace

std::optional<std::vector<AccessIndexDefinition>> accessIndexDefinitions(
    QByteArrayView definition, const AccessPageLayout& layout) {
    const DefinitionParts& parts = layout.jet3 ? kJet3 : kJet4;
    const DefinitionCursor bytes(definition);
    if (!bytes.fits(0, parts.columnsStart)) {
        return std::nullopt;
    }
    const long long columns = bytes.number(layout.columnCountAt(), 2);
    const long long indexes = bytes.number(layout.indexCountAt(), 4);
    const long long realIndexes = bytes.number(layout.realIndexCountAt(), 4);
    const long long stated = bytes.number(layout.definitionLengthAt(), 4);
    // Every part below takes at least a byte per entry: counts beyond the bytes are damage.
    if (columns > definition.size() || indexes > definition.size() ||
        realIndexes > definition.size()) {
        return std::nullopt;
    }
    long long at =
        parts.columnsStart + realIndexes * parts.realIndexHead + columns * parts.columnEntry;
    const auto skipNames = [&](long long count) {
        for (long long i = 0; i < count; ++i) {
            if (!bytes.fits(at, parts.nameLengthSize)) {
                return false;
            }
            at += parts.nameLengthSize + bytes.number(at, parts.nameLengthSize);
        }
        return bytes.fits(at, 0);
    };
    if (!skipNames(columns)) {
        return std::nullopt;
    }
    const long long realAt = at;
    at += realIndexes * parts.realIndexEntry;
    const long long logicalAt = at;
    at += indexes * parts.logicalIndexEntry;
    if (!bytes.fits(realAt, at - realAt) || !skipNames(indexes)) {
        return std::nullopt;
    }
    if (!layout.jet3) {
        // The long-value columns' page lists: a column number and two places each.
        while (bytes.fits(at, 2) && bytes.number(at, 2) != kNoColumn) {
            at += 10;
        }
        if (!bytes.fits(at, 2) || at + 2 != stated) {
            return std::nullopt;
        }
    }

    std::vector<AccessIndexDefinition> found;
    for (long long i = 0; i < realIndexes; ++i) {
        const long long entry = realAt + i * parts.realIndexEntry;
        AccessIndexDefinition index;
        for (int key = 0; key < kKeyColumns; ++key) {
            const long long column = bytes.number(entry + parts.keyMapAt + 3 * key, 2);
            if (column != kNoColumn) {
                index.columns.push_back(static_cast<int>(column));
            }
        }
        index.rootPage = static_cast<std::uint32_t>(bytes.number(entry + parts.rootPageAt, 4));
        index.unique = (bytes.number(entry + parts.flagsAt, 1) & kUniqueIndex) != 0;
        found.push_back(std::move(index));
    }
    for (long long i = 0; i < indexes; ++i) {
        const long long entry = logicalAt + i * parts.logicalIndexEntry;
        if (bytes.number(entry + parts.indexTypeAt, 1) != kPrimaryKey) {
            continue;
        }
        const long long real = bytes.number(entry + parts.realNumberAt, 4);
        if (real >= realIndexes) {
            return std::nullopt;
        }
        found[static_cast<std::size_t>(real)].unique = true;
    }
    return found;
}

}  // namespace vorn
