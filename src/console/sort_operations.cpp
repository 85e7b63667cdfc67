#include "console/sort_operations.h"

#include <QHash>
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <functional>
#include <numeric>
#include <stdexcept>
#include <type_traits>
#include <unordered_map>

#include "console/console_at_work.h"
#include "console/sort_collation.h"
#include "workspace/console_model.h"
#include "workspace/services.h"
#include "workspace/tabrix_session.h"

namespace vorn {

namespace {

const QString kMergeQuestion = QStringLiteral("Merge the sort into existing database?");
const QString kMergeTitle = QStringLiteral("Continue with Merge?");

[[noreturn]] void notARearrangement() {
    throw std::invalid_argument("The preview is not a rearrangement of the field's values");
}

// A record's place in the sort: the first sixteen bytes of its collation key, big-endian, so
// nearly every comparison is one or two integer comparisons on a compact array.
struct SortEntry {
    std::uint64_t prefix;
    std::uint64_t prefix2;
    std::uint32_t record;
    std::uint32_t key;  // where the record's key starts in the KeyArray
};

constexpr std::size_t kPrefixBytes = 16;

std::uint64_t bigEndian(const unsigned char* bytes, std::size_t available) {
    std::uint64_t value = 0;
    for (std::size_t i = 0; i < 8; ++i) {
        value = value << 8 | (i < available ? bytes[i] : 0);
    }
    return value;
}

// The keys side by side, their offsets kept in 32 bits: past 4 GiB of keys (texts of hundreds
// of characters in millions of records) the later records' keys start on 8-byte boundaries and
// their offsets count 8-byte units.
class KeyArray {
public:
    explicit KeyArray(std::size_t records) : records_(records) {
        bytes_.reserve(std::min<std::size_t>(records, kSample) * 32);
    }

    // Appends the key of record `record` (records come in increasing order) and fills the
    // entry's prefixes and the place of its key.
    void append(const SortCollation& collation, QAnyStringView text, SortEntry& entry) {
        const std::uint32_t record = entry.record;
        if (record == kSample && records_ > kSample) {
            // Room for all the keys at once, as long as the first ones are on average: growing
            // by doubling would hold the keys twice, and more than they need, at its peak.
            bytes_.reserve(bytes_.size() / kSample * records_ / 8 * 9 + 64);
        }
        if (coarseFrom_ == kNone && bytes_.size() > 0xFFFFFFFFu - 65536) {
            coarseFrom_ = record;
        }
        if (record >= coarseFrom_) {
            bytes_.resize((bytes_.size() + 7) / 8 * 8);
        }
        const std::size_t at = bytes_.size();
        const std::size_t length = collation.appendKey(text, bytes_);
        entry.prefix = bigEndian(bytes_.data() + at, length);
        entry.prefix2 = bigEndian(bytes_.data() + at + 8, length > 8 ? length - 8 : 0);
        entry.key = static_cast<std::uint32_t>(record >= coarseFrom_ ? at / 8 : at);
    }

    const char* key(const SortEntry& e) const {
        const std::size_t at = e.record >= coarseFrom_ ? std::size_t{e.key} * 8 : e.key;
        return reinterpret_cast<const char*>(bytes_.data() + at);
    }

private:
    static constexpr std::uint32_t kNone = 0xFFFFFFFFu;
    static constexpr std::uint32_t kSample = 4096;
    std::size_t records_;
    std::vector<unsigned char> bytes_;
    std::uint32_t coarseFrom_ = kNone;  // the first record whose offset counts 8-byte units
};

// Keys are zero-terminated without zeros inside: equal prefixes that hold the terminator are
// equal keys, and beyond the prefixes the rest compares byte by byte.
int compareKeys(const SortEntry& a, const SortEntry& b, const KeyArray& keys) {
    if (a.prefix != b.prefix) {
        return a.prefix < b.prefix ? -1 : 1;
    }
    if (a.prefix2 != b.prefix2) {
        return a.prefix2 < b.prefix2 ? -1 : 1;
    }
    if ((a.prefix2 & 0xFF) == 0) {
        return 0;
    }
    const int order = std::strcmp(keys.key(a) + kPrefixBytes, keys.key(b) + kPrefixBytes);
    return order < 0 ? -1 : order > 0 ? 1 : 0;
}

// Places the entries (given in record order) in key order, equal keys in record order: one
// counting pass on the keys' first two bytes, then each bucket sorted on its own, in cache.
std::vector<SortEntry> sortEntries(std::vector<SortEntry> entries, const KeyArray& keys) {
    constexpr std::size_t kBuckets = std::size_t{1} << 16;
    const auto bucket = [](const SortEntry& e) { return static_cast<std::size_t>(e.prefix >> 48); };
    std::vector<std::size_t> start(kBuckets + 1, 0);
    for (const SortEntry& e : entries) {
        ++start[bucket(e) + 1];
    }
    for (std::size_t b = 0; b < kBuckets; ++b) {
        start[b + 1] += start[b];
    }
    std::vector<SortEntry> sorted(entries.size());
    {
        std::vector<std::size_t> next(start.begin(), start.end() - 1);
        for (const SortEntry& e : entries) {
            sorted[next[bucket(e)]++] = e;
        }
    }
    entries = {};
    const auto before = [&keys](const SortEntry& a, const SortEntry& b) {
        const int order = compareKeys(a, b, keys);
        return order != 0 ? order < 0 : a.record < b.record;
    };
    for (std::size_t b = 0; b < kBuckets; ++b) {
        if (start[b + 1] - start[b] > 1) {
            std::sort(sorted.begin() + static_cast<std::ptrdiff_t>(start[b]),
                      sorted.begin() + static_cast<std::ptrdiff_t>(start[b + 1]), before);
        }
    }
    return sorted;
}

// A text's hash, the same whichever way the text is held.
std::uint64_t textHash(QAnyStringView text) {
    std::uint64_t h = 0xcbf29ce484222325u;
    text.visit([&h](auto view) {
        using View = decltype(view);
        if constexpr (std::is_same_v<View, QLatin1StringView>) {
            for (const char c : view) {
                h = (h ^ static_cast<unsigned char>(c)) * 0x100000001b3u;
            }
        } else if constexpr (std::is_same_v<View, QStringView>) {
            for (const QChar c : view) {
                h = (h ^ c.unicode()) * 0x100000001b3u;
            }
        } else {
            for (const QChar c : view.toString()) {
                h = (h ^ c.unicode()) * 0x100000001b3u;
            }
        }
    });
    return h;
}

// Numbers the exactly equal texts among records that the collation calls equal (case variants,
// or the very same text): they stand together after the sort. A record alone in its run gets a
// number of its own without its text being read; in a longer run each text is known by its
// hash, and read only to confirm that it equals the one first seen with that hash.
class ExactValues {
public:
    ExactValues(std::vector<int>& ids, const std::vector<std::uint64_t>& hashes,
                std::function<QAnyStringView(int)> textOf)
        : ids_(ids), hashes_(hashes), textOf_(std::move(textOf)) {}

    void number(const SortEntry* first, const SortEntry* last) {
        if (last - first == 1) {
            ids_[first->record] = next_++;
            return;
        }
        seen_.clear();
        byHash_.clear();
        for (const SortEntry* e = first; e != last; ++e) {
            ids_[e->record] = idOf(static_cast<int>(e->record));
        }
    }

private:
    struct Seen {
        std::uint64_t hash;
        QAnyStringView text;
        int id;
    };

    int idOf(int record) {
        const std::uint64_t hash = hashes_[static_cast<std::size_t>(record)];
        const QAnyStringView text = textOf_(record);
        if (seen_.size() <= kFewSpellings) {
            for (const Seen& seen : seen_) {
                if (seen.hash == hash && QAnyStringView::equal(seen.text, text)) {
                    return seen.id;
                }
            }
        } else {
            const auto [from, to] = byHash_.equal_range(hash);
            for (auto it = from; it != to; ++it) {
                const Seen& seen = seen_[it->second];
                if (QAnyStringView::equal(seen.text, text)) {
                    return seen.id;
                }
            }
        }
        seen_.push_back({hash, text, next_});
        if (seen_.size() == kFewSpellings + 1) {
            // Many spellings of one key: look them up by hash from here on.
            byHash_.clear();
            for (std::size_t i = 0; i < seen_.size(); ++i) {
                byHash_.emplace(seen_[i].hash, i);
            }
        } else if (seen_.size() > kFewSpellings + 1) {
            byHash_.emplace(hash, seen_.size() - 1);
        }
        return next_++;
    }

    static constexpr std::size_t kFewSpellings = 16;

    std::vector<int>& ids_;
    const std::vector<std::uint64_t>& hashes_;
    std::function<QAnyStringView(int)> textOf_;
    std::vector<Seen> seen_;
    std::unordered_multimap<std::uint64_t, std::size_t> byHash_;
    int next_ = 0;
};

}  // namespace

SortedValues::SortedValues(std::initializer_list<QString> values)
    : SortedValues(QStringList(values)) {}

SortedValues::SortedValues(const QStringList& values)
    : texts_(static_cast<int>(values.size()), 1), count_(static_cast<int>(values.size())) {
    for (qsizetype i = 0; i < values.size(); ++i) {
        texts_.set(static_cast<int>(i), 0, values[i]);
    }
}

SortedValues::SortedValues(const TextMatrix& texts, int column, int first,
                           const std::vector<int>& records)
    : texts_(texts),
      column_(column),
      first_(first),
      count_(static_cast<int>(records.size())),
      order_(std::make_shared<const std::vector<int>>(records)) {}

SortedValues::SortedValues(const TextMatrix& texts, int column, int first, int count)
    : texts_(texts), column_(column), first_(first), count_(std::max(count, 0)) {}

QStringList SortedValues::toStringList() const {
    QStringList list;
    list.reserve(size());
    for (qsizetype i = 0; i < size(); ++i) {
        list.append(at(i));
    }
    return list;
}

namespace SortOperations {

FieldOrder sortColumn(const TextMatrix& texts, int column, int first, int count, bool descending,
                      const SortCollation& collation, ProgressReport progress) {
    const auto n = static_cast<std::size_t>(std::max(count, 0));
    const auto steps = static_cast<qint64>(n);
    progress.start(2 * steps);
    // One key and one hash per record, the records read in their order.
    KeyArray keys(n);
    std::vector<SortEntry> entries(n);
    std::vector<std::uint64_t> hashes(n);
    for (std::size_t i = 0; i < n; ++i) {
        progress.reach(static_cast<qint64>(i));
        const QAnyStringView text = texts.view(first + static_cast<int>(i), column);
        SortEntry& entry = entries[i];
        entry.record = static_cast<std::uint32_t>(i);
        keys.append(collation, text, entry);
        hashes[i] = textHash(text);
    }
    const std::vector<SortEntry> sorted = sortEntries(std::move(entries), keys);

    FieldOrder result;
    result.records.resize(n);
    result.valueIds.resize(n);
    ExactValues exact(result.valueIds, hashes,
                      [&](int record) { return texts.view(first + record, column); });
    std::size_t runStart = 0;
    for (std::size_t i = 0; i < n; ++i) {
        progress.reach(steps + static_cast<qint64>(i));
        result.records[i] = static_cast<int>(sorted[i].record);
        if (i + 1 == n || compareKeys(sorted[i], sorted[i + 1], keys) != 0) {
            exact.number(sorted.data() + runStart, sorted.data() + i + 1);
            runStart = i + 1;
        }
    }
    if (descending) {
        std::reverse(result.records.begin(), result.records.end());
    }
    progress.finish();
    return result;
}

QStringList previewOrder(const QStringList& values, bool descending, const QLocale& locale) {
    TextMatrix column(static_cast<int>(values.size()), 1);
    for (qsizetype i = 0; i < values.size(); ++i) {
        column.set(static_cast<int>(i), 0, values[i]);
    }
    const SortCollation collation(locale);
    const FieldOrder order =
        sortColumn(column, 0, 0, static_cast<int>(values.size()), descending, collation);
    QStringList sorted;
    sorted.reserve(values.size());
    for (const int record : order.records) {
        sorted.append(values[record]);
    }
    return sorted;
}

std::vector<int> mergeOrderByValue(const std::vector<int>& valueOfRecord,
                                   const std::vector<int>& valueOfSlot, ProgressReport progress) {
    if (valueOfRecord.size() != valueOfSlot.size()) {
        notARearrangement();
    }
    const int count = static_cast<int>(valueOfRecord.size());
    int values = 0;
    for (const int v : valueOfRecord) {
        if (v < 0) {
            notARearrangement();
        }
        values = std::max(values, v + 1);
    }
    // The rows of each value's unplaced records, as a min-heap in the value's own segment of one
    // array. A segment never outgrows its value's record count: a slot takes one row from its
    // value, and a record moved aside gives one row back for the one it takes. Where a segment
    // starts and how much of it is used sit side by side, so a value costs one look-up.
    struct Segment {
        int start;
        int size;
    };
    std::vector<Segment> segments(static_cast<std::size_t>(values) + 1, Segment{0, 0});
    for (const int v : valueOfRecord) {
        ++segments[static_cast<std::size_t>(v) + 1].start;
    }
    for (int v = 0; v < values; ++v) {
        segments[static_cast<std::size_t>(v) + 1].start +=
            segments[static_cast<std::size_t>(v)].start;
    }
    std::vector<int> heaps(static_cast<std::size_t>(count));
    // Rows come in increasing order: each segment is a sorted array, already a heap.
    for (int record = 0; record < count; ++record) {
        Segment& segment =
            segments[static_cast<std::size_t>(valueOfRecord[static_cast<std::size_t>(record)])];
        heaps[static_cast<std::size_t>(segment.start + segment.size++)] = record;
    }
    // Most values stand in one record, whose heap is the one row it stands in.
    const auto takeLowest = [&](Segment& segment) {
        const auto first = heaps.begin() + segment.start;
        if (segment.size > 1) {
            std::pop_heap(first, first + segment.size, std::greater<>());
        }
        return first[--segment.size];
    };
    const auto push = [&](Segment& segment, int row) {
        const auto first = heaps.begin() + segment.start;
        first[segment.size++] = row;
        if (segment.size > 1) {
            std::push_heap(first, first + segment.size, std::greater<>());
        }
    };

    std::vector<int> standing(static_cast<std::size_t>(count));  // record in each row
    std::iota(standing.begin(), standing.end(), 0);
    progress.start(count);
    for (int slot = 0; slot < count; ++slot) {
        progress.reach(slot);
        const int value = valueOfSlot[static_cast<std::size_t>(slot)];
        if (value < 0 || value >= values || segments[static_cast<std::size_t>(value)].size == 0) {
            notARearrangement();
        }
        const int taken = takeLowest(segments[static_cast<std::size_t>(value)]);
        if (taken == slot) {
            continue;
        }
        // The record in the slot has another value; no unplaced record stands above the slot,
        // so the slot is the lowest row of that value, and it moves to the row just freed.
        int& standingRecord = standing[static_cast<std::size_t>(slot)];
        Segment& moved = segments[static_cast<std::size_t>(
            valueOfRecord[static_cast<std::size_t>(standingRecord)])];
        takeLowest(moved);
        push(moved, taken);
        std::swap(standingRecord, standing[static_cast<std::size_t>(taken)]);
    }
    progress.finish();
    return standing;
}

std::vector<int> mergeOrder(const QStringList& keys, const QStringList& preview) {
    if (keys.size() != preview.size()) {
        notARearrangement();
    }
    QHash<QString, int> ids;
    std::vector<int> valueOfRecord;
    valueOfRecord.reserve(static_cast<std::size_t>(keys.size()));
    for (const QString& key : keys) {
        valueOfRecord.push_back(*ids.insert(key, ids.value(key, static_cast<int>(ids.size()))));
    }
    std::vector<int> valueOfSlot;
    valueOfSlot.reserve(static_cast<std::size_t>(preview.size()));
    for (const QString& value : preview) {
        valueOfSlot.push_back(ids.value(value, -1));
    }
    return mergeOrderByValue(valueOfRecord, valueOfSlot);
}

void mergeRecords(FlexGrid& grid, const FieldOrder& order, ProgressReport progress) {
    std::vector<int> valueOfSlot(order.records.size());
    for (std::size_t i = 0; i < order.records.size(); ++i) {
        valueOfSlot[i] = order.valueIds[static_cast<std::size_t>(order.records[i])];
    }
    const std::vector<int> standing = mergeOrderByValue(order.valueIds, valueOfSlot, progress);
    // Whole records move once, as handles: no text is copied.
    grid.arrangeRows(1, standing);
}

void open(ConsoleModel& console, SortPanel& panel) {
    const FlexGrid& grid = console.CCost;
    // The language order is made ready while the user picks a field.
    SortCollation::of(panel.collation.value_or(SortCollation::userLocale()));
    panel.shown = true;
    chooseAscending(panel);
    panel.preview.clear();
    panel.fields.clear();
    for (int c = 1; c < grid.cols(); ++c) {
        panel.fields.append(grid.textAt(0, c));
    }
}

void chooseAscending(SortPanel& panel) {
    panel.ascending = true;
    panel.descending = false;
}

void chooseDescending(SortPanel& panel) {
    panel.ascending = false;
    panel.descending = true;
}

void sortOnField(Session& session, ConsoleModel& console, SortPanel& panel, int item,
                 const std::function<void()>& previewShown) {
    FlexGrid& grid = console.CCost;
    const int column = item + 1;
    panel.preview.clear();
    const bool inMatrix = item >= 0 && column < grid.cols();
    FieldOrder order;
    if (inMatrix) {
        const BusyPointer busy(session.services);
        const SortCollation& collation =
            SortCollation::of(panel.collation.value_or(SortCollation::userLocale()));
        order = sortColumn(grid.texts(), column, 1, grid.rows() - 1, panel.descending, collation,
                           ProgressReport(session.services));
        panel.preview = SortedValues(grid.texts(), column, 1, order.records);
    }
    if (previewShown) {
        previewShown();
    }
    if (!inMatrix) {
        return;
    }
    if (session.services.msgBox(kMergeQuestion, Buttons::YesNo, Icon::None, kMergeTitle) == kYes) {
        const ConsoleAtWork work(session, grid);
        // The question is modal: the grid is as it was sorted.
        mergeRecords(grid, order, ProgressReport(session.services));
        // The records now stand in the preview's order: the preview reads the field as it
        // stands, and lets go of the matrix as it was before the merge.
        panel.preview = SortedValues(grid.texts(), column, 1, grid.rows() - 1);
    }
    panel.shown = true;
}

void exitSort(ConsoleModel& console, SortPanel& panel) {
    panel.shown = false;
    panel.ascending = false;
    panel.descending = false;
    console.CCost.setFocus();
}

}  // namespace SortOperations

}  // namespace vorn
