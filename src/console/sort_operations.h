#pragma once

#include <QStringList>
#include <functional>
#include <vector>

namespace vorn {

class FlexGrid;
struct ConsoleModel;
struct Session;

// What the sort shows on the console. The controls come and go together: the frame "SORT ON
// FIELD" with the field list LstSort and Ascending, the preview list lstSorted and Descending.
struct SortPanel {
    bool shown = false;
    bool ascending = false;   // optAscending selected
    bool descending = false;  // optDescending selected
    QStringList fields;       // LstSort: the field identifiers, in column order
    QStringList preview;      // lstSorted: the chosen field's values, in the chosen order
};

// Sorting the records by the text of one field: a preview of the field's values in order, then,
// after a Yes, the merge that rearranges whole records (identifiers included) into that order.
// Row 0 never moves; colours stay with the cells.
namespace SortOperations {

// The preview order: ascending by text with letters compared without regard to case and numbers
// compared as text ("10" before "9"). Values that differ only in case keep the order of their
// records. Descending reverses the whole list, those ties included.
QStringList previewOrder(QStringList values, bool descending);

// The record order the merge gives, as the 0-based index of the record that ends in each slot
// (slot 0 is grid row 1). `keys` are the field's values by record, `preview` the same values in
// preview order; throws std::invalid_argument when it is not a rearrangement of them.
//
// The merge fills the slots from the top. Each slot takes, among the records not yet placed
// whose value is exactly (case counting) the slot's preview value, the one standing highest in
// the grid at that moment; the record that stood in the slot moves to the row the taken record
// left. Records with equal values therefore end in the order in which the earlier moves left
// them, which is not their original order: values b, a, b, a (records 1 to 4) end as records
// 2, 4, 3, 1, record 1 having been moved down twice, past record 3.
//
// This is computed by following those moves with, for each distinct value, a heap of the rows
// its unplaced records stand in: O(n log n) however many values repeat.
std::vector<int> mergeOrder(const QStringList& keys, const QStringList& preview);

// Rearranges the grid's records into the merge order of `column` (every column moves, however
// wide the matrix) with preview order `preview`.
void mergeRecords(FlexGrid& grid, int column, const QStringList& preview);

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
