#pragma once

#include <QAnyStringView>
#include <QLocale>
#include <QStringList>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <vector>

#include "workspace/progress_report.h"
#include "workspace/text_matrix.h"

namespace vorn {

class FlexGrid;
class SortCollation;
struct ConsoleModel;
struct Session;

// The preview's values in their order, read where the matrix keeps them: the list holds the
// matrix's texts as they were sorted (shared, copy on write) and the order of its records, so
// a preview of a million values is made without copying a cell.
class SortedValues {
public:
    SortedValues() = default;
    SortedValues(std::initializer_list<QString> values);
    explicit SortedValues(const QStringList& values);
    // The texts of `column` in rows first+records[0], first+records[1], ...
    SortedValues(const TextMatrix& texts, int column, int first, const std::vector<int>& records);
    // The texts of `column` in rows first .. first+count-1, as they stand.
    SortedValues(const TextMatrix& texts, int column, int first, int count);

    qsizetype size() const { return count_; }
    bool isEmpty() const { return count_ == 0; }
    QString at(qsizetype i) const { return texts_.at(row(i), column_); }
    // Valid until this list changes.
    QAnyStringView view(qsizetype i) const { return texts_.view(row(i), column_); }
    QStringList toStringList() const;
    void clear() { *this = SortedValues(); }
    // Whether both hold the very same list (one was copied from the other since it was made).
    bool isSameListAs(const SortedValues& other) const {
        return texts_.sharesCellsWith(other.texts_) && order_ == other.order_ &&
               column_ == other.column_ && first_ == other.first_ && count_ == other.count_;
    }

private:
    int row(qsizetype i) const {
        return first_ + (order_ ? (*order_)[static_cast<std::size_t>(i)] : static_cast<int>(i));
    }

    TextMatrix texts_;
    int column_ = 0;
    int first_ = 0;
    int count_ = 0;
    std::shared_ptr<const std::vector<int>> order_;  // none: the rows in their order
};

// What the sort shows on the console. The controls come and go together: the frame "SORT ON
// FIELD" with the field list LstSort and Ascending, the preview list lstSorted and Descending.
struct SortPanel {
    bool shown = false;
    bool ascending = false;   // optAscending selected
    bool descending = false;  // optDescending selected
    QStringList fields;       // LstSort: the field identifiers, in column order
    SortedValues preview;     // lstSorted: the chosen field's values, in the chosen order
    // The language whose order the preview takes; unset, the user's (SortCollation::userLocale).
    std::optional<QLocale> collation;
};

// Sorting the records by the text of one field: a preview of the field's values in order, then,
// after a Yes, the merge that rearranges whole records (identifiers included) into that order.
// Row 0 never moves; colours stay with the cells.
namespace SortOperations {

// One field sorted: the record each preview slot shows and which records hold exactly the same
// text (case counting), which is what the merge matches on.
struct FieldOrder {
    std::vector<int> records;   // slot i of the preview shows record records[i] (0-based)
    std::vector<int> valueIds;  // by record: equal exactly when the texts are equal exactly,
                                // numbered in the order of the ascending preview
};

// The preview order of rows first .. first+count-1 of `column`: ascending in the language order
// of SortCollation (letters without regard to case, numbers as text: "10" before "9"). Texts
// the order does not tell apart (case variants) keep the order of their records. Descending
// reverses the whole list, those ties included. Each text's collation key is made once, the
// records read in their order; a radix pass on the keys' first bytes, then a sort of each
// bucket on the compact keys, places them. The progress counts each record twice: its key made,
// its place taken.
FieldOrder sortColumn(const TextMatrix& texts, int column, int first, int count, bool descending,
                      const SortCollation& collation, ProgressReport progress = {});

// The same order for a list of values.
QStringList previewOrder(const QStringList& values, bool descending,
                         const QLocale& locale = QLocale());

// The record order the merge gives, as the 0-based index of the record that ends in each slot
// (slot 0 is grid row 1). `valueOfRecord` gives each record's value (equal numbers for exactly
// equal texts), `valueOfSlot` the value each slot of the preview shows; throws
// std::invalid_argument when the slots are not a rearrangement of the records' values.
//
// The merge fills the slots from the top. Each slot takes, among the records not yet placed
// whose value is exactly (case counting) the slot's preview value, the one standing highest in
// the grid at that moment; the record that stood in the slot moves to the row the taken record
// left. Records with equal values therefore end in the order in which the earlier moves left
// them, which is not their original order: values b, a, b, a (records 1 to 4) end as records
// 2, 4, 3, 1, record 1 having been moved down twice, past record 3.
//
// This is computed by following those moves with, for each distinct value, a heap of the rows
// its unplaced records stand in (all heaps in one array): O(n log n) however many values repeat.
// The slots filled are the steps of the progress.
std::vector<int> mergeOrderByValue(const std::vector<int>& valueOfRecord,
                                   const std::vector<int>& valueOfSlot,
                                   ProgressReport progress = {});
// The same for texts: `keys` are the field's values by record, `preview` the same values in
// preview order.
std::vector<int> mergeOrder(const QStringList& keys, const QStringList& preview);

// Rearranges the grid's records (rows 1 ..) into the merge order of a sorted field: every
// column moves, however wide the matrix, each record once.
void mergeRecords(FlexGrid& grid, const FieldOrder& order, ProgressReport progress = {});

// The handlers.
// SORT (button or menu): shows the panel with Ascending chosen and lists the field identifiers.
void open(ConsoleModel& console, SortPanel& panel);
void chooseAscending(SortPanel& panel);
void chooseDescending(SortPanel& panel);
// A click on item `item` of LstSort: previews field item + 1, calls `previewShown` so the
// preview is on screen while the user decides, then asks "Merge the sort into existing
// database?" and merges on Yes. An item beyond the matrix's last field (fields were removed since
// the list was filled) gives an empty preview and asks nothing.
void sortOnField(Session& session, ConsoleModel& console, SortPanel& panel, int item,
                 const std::function<void()>& previewShown = {});
// Exit Sort, and the Exit of the Find frame: hides the panel, unselects both orders, focuses the
// grid. The preview keeps its content.
void exitSort(ConsoleModel& console, SortPanel& panel);

}  // namespace SortOperations

}  // namespace vorn
