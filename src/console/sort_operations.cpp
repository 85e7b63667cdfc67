#include "console/sort_operations.h"

#include <QHash>
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <numeric>
#include <stdexcept>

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

// A record's place in the sort: the first eight bytes of its collation key, big-endian, so most
// comparisons are one integer comparison on a compact array.
struct SortEntry {
    std::uint64_t prefix;
    std::uint32_t record;
    std::uint32_t key;  // where the record's key starts in the KeyArray
};

// The keys side by side, their offsets kept in 32 bits: past 4 GiB of keys (texts of hundreds
// of characters in millions of records) the later records' keys start on 8-byte boundaries and
// their offsets count 8-byte units.
class KeyArray {
public:
    explicit KeyArray(std::size_t records) { bytes_.reserve(records * 16); }

    // Appends the key of record `record` (records come in increasing order); answers where it
    // starts and gives its first eight bytes as a big-endian number.
    std::uint32_t append(const SortCollation& collation, QAnyStringView text, std::uint32_t record,
                         std::uint64_t& prefix) {
        if (coarseFrom_ == kNone && bytes_.size() > 0xFFFFFFFFu - 65536) {
            coarseFrom_ = record;
        }
        if (record >= coarseFrom_) {
            bytes_.resize((bytes_.size() + 7) / 8 * 8);
        }
        const std::size_t at = bytes_.size();
        const std::size_t length = collation.appendKey(text, bytes_);
        prefix = 0;
        for (std::size_t i = 0; i < 8; ++i) {
            prefix = prefix << 8 | (i < length ? bytes_[at + i] : 0);
        }
        return static_cast<std::uint32_t>(record >= coarseFrom_ ? at / 8 : at);
    }

    const char* key(const SortEntry& e) const {
        const std::size_t at = e.record >= coarseFrom_ ? std::size_t{e.key} * 8 : e.key;
        return reinterpret_cast<const char*>(bytes_.data() + at);
    }

private:
    static constexpr std::uint32_t kNone = 0xFFFFFFFFu;
    std::vector<unsigned char> bytes_;
    std::uint32_t coarseFrom_ = kNone;  // the first record whose offset counts 8-byte units
};

// Keys are zero-terminated without zeros inside: equal prefixes that hold the terminator are
// equal keys, and beyond the prefix the rest compares byte by byte.
int compareKeys(const SortEntry& a, const SortEntry& b, const KeyArray& keys) {
    if (a.prefix != b.prefix) {
        return a.prefix < b.prefix ? -1 : 1;
    }
    if ((a.prefix & 0xFF) == 0) {
        return 0;
    }
    return std::strcmp(keys.key(a) + 8, keys.key(b) + 8);
}

// Numbers the exactly equal texts among records that the collation calls equal (case variants):
// they stand together after the sort, so only neighbours are compared.
class ExactValues {
public:
    explicit ExactValues(std::vector<int>& ids) : ids_(ids) {}

    void startRun() {
        representatives_.clear();
        hashed_.clear();
    }

    void add(int record, QAnyStringView text) {
        int& id = ids_[static_cast<std::size_t>(record)];
        if (hashed_.isEmpty()) {
            for (const auto& [seen, seenId] : representatives_) {
                if (QAnyStringView::equal(seen, text)) {
                    id = seenId;
                    return;
                }
            }
            id = next_++;
            representatives_.emplace_back(text, id);
            if (representatives_.size() > 16) {
                // Many spellings of one key: hash them from here on.
                for (const auto& [seen, seenId] : representatives_) {
                    hashed_.insert(seen.toString(), seenId);
                }
            }
            return;
        }
        const QString key = text.toString();
        const auto found = hashed_.constFind(key);
        if (found != hashed_.cend()) {
            id = *found;
            return;
        }
        id = next_++;
        hashed_.insert(key, id);
    }

private:
    std::vector<int>& ids_;
    std::vector<std::pair<QAnyStringView, int>> representatives_;
    QHash<QString, int> hashed_;
    int next_ = 0;
};

}  // namespace

SortedValues::SortedValues(std::initializer_list<QString> values)
    : SortedValues(QStringList(values)) {}

SortedValues::SortedValues(const QStringList& values) : texts_(static_cast<int>(values.size()), 1) {
    for (qsizetype i = 0; i < values.size(); ++i) {
        texts_.set(static_cast<int>(i), 0, values[i]);
    }
}

SortedValues::SortedValues(const TextMatrix& texts, int column, int first,
                           const std::vector<int>& records)
    : texts_(static_cast<int>(records.size()), 1) {
    for (std::size_t i = 0; i < records.size(); ++i) {
        texts_.copyCell(static_cast<int>(i), 0, texts, first + records[i], column);
    }
}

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
    // One key per record, side by side.
    KeyArray keys(n);
    std::vector<SortEntry> entries(n);
    for (std::size_t i = 0; i < n; ++i) {
        progress.reach(static_cast<qint64>(i));
        SortEntry& entry = entries[i];
        entry.record = static_cast<std::uint32_t>(i);
        entry.key = keys.append(collation, texts.view(first + static_cast<int>(i), column),
                                entry.record, entry.prefix);
    }
    // Equal keys keep their records' order.
    std::sort(entries.begin(), entries.end(), [&keys](const SortEntry& a, const SortEntry& b) {
        const int order = compareKeys(a, b, keys);
        return order != 0 ? order < 0 : a.record < b.record;
    });

    FieldOrder result;
    result.records.resize(n);
    result.valueIds.resize(n);
    ExactValues exact(result.valueIds);
    for (std::size_t i = 0; i < n; ++i) {
        progress.reach(steps + static_cast<qint64>(i));
        if (i == 0 || compareKeys(entries[i - 1], entries[i], keys) != 0) {
            exact.startRun();
        }
        const auto record = static_cast<int>(entries[i].record);
        result.records[i] = record;
        exact.add(record, texts.view(first + record, column));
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
    // value, and a record moved aside gives one row back for the one it takes.
    std::vector<int> start(static_cast<std::size_t>(values) + 1, 0);
    for (const int v : valueOfRecord) {
        ++start[static_cast<std::size_t>(v) + 1];
    }
    for (int v = 0; v < values; ++v) {
        start[static_cast<std::size_t>(v) + 1] += start[static_cast<std::size_t>(v)];
    }
    std::vector<int> size(static_cast<std::size_t>(values), 0);
    std::vector<int> heaps(static_cast<std::size_t>(count));
    // Rows come in increasing order: each segment is a sorted array, already a heap.
    for (int record = 0; record < count; ++record) {
        const auto v = static_cast<std::size_t>(valueOfRecord[static_cast<std::size_t>(record)]);
        heaps[static_cast<std::size_t>(start[v] + size[v]++)] = record;
    }
    const auto takeLowest = [&](std::size_t v) {
        const auto first = heaps.begin() + start[v];
        std::pop_heap(first, first + size[v], std::greater<>());
        return first[--size[v]];
    };
    const auto push = [&](std::size_t v, int row) {
        const auto first = heaps.begin() + start[v];
        first[size[v]++] = row;
        std::push_heap(first, first + size[v], std::greater<>());
    };

    std::vector<int> standing(static_cast<std::size_t>(count));  // record in each row
    std::iota(standing.begin(), standing.end(), 0);
    progress.start(count);
    for (int slot = 0; slot < count; ++slot) {
        progress.reach(slot);
        const int value = valueOfSlot[static_cast<std::size_t>(slot)];
        if (value < 0 || value >= values || size[static_cast<std::size_t>(value)] == 0) {
            notARearrangement();
        }
        const int taken = takeLowest(static_cast<std::size_t>(value));
        if (taken == slot) {
            continue;
        }
        // The record in the slot has another value; no unplaced record stands above the slot,
        // so the slot is the lowest row of that value, and it moves to the row just freed.
        int& standingRecord = standing[static_cast<std::size_t>(slot)];
        const auto moved =
            static_cast<std::size_t>(valueOfRecord[static_cast<std::size_t>(standingRecord)]);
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
        session.services.setBusy(true);
        const SortCollation& collation =
            SortCollation::of(panel.collation.value_or(SortCollation::userLocale()));
        order = sortColumn(grid.texts(), column, 1, grid.rows() - 1, panel.descending, collation,
                           ProgressReport(session.services));
        panel.preview = SortedValues(grid.texts(), column, 1, order.records);
        session.services.setBusy(false);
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
