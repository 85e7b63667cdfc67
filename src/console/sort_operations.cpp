#include "console/sort_operations.h"

#include <QHash>
#include <algorithm>
#include <numeric>
#include <stdexcept>

#include "console/console_at_work.h"
#include "workspace/console_model.h"
#include "workspace/services.h"
#include "workspace/tabrix_session.h"

namespace vorn {

namespace {

const QString kMergeQuestion = QStringLiteral("Merge the sort into existing database?");
const QString kMergeTitle = QStringLiteral("Continue with Merge?");

QStringList columnTexts(const FlexGrid& grid, int column) {
    QStringList texts;
    texts.reserve(grid.rows() - 1);
    for (int r = 1; r < grid.rows(); ++r) {
        texts.append(grid.textAt(r, column));
    }
    return texts;
}

// Rows held by the unplaced records of one value, lowest first on top.
class RowHeap {
public:
    // Rows must come in increasing order here: a sorted vector is already a heap.
    void append(int row) { rows_.push_back(row); }
    bool empty() const { return rows_.empty(); }
    int takeLowest() {
        std::pop_heap(rows_.begin(), rows_.end(), std::greater<>());
        const int row = rows_.back();
        rows_.pop_back();
        return row;
    }
    void push(int row) {
        rows_.push_back(row);
        std::push_heap(rows_.begin(), rows_.end(), std::greater<>());
    }

private:
    std::vector<int> rows_;
};

[[noreturn]] void notARearrangement() {
    throw std::invalid_argument("The preview is not a rearrangement of the field's values");
}

}  // namespace

namespace SortOperations {

QStringList previewOrder(QStringList values, bool descending) {
    std::vector<QString> folded;
    folded.reserve(static_cast<std::size_t>(values.size()));
    for (const QString& value : std::as_const(values)) {
        folded.push_back(value.toCaseFolded());
    }
    std::vector<qsizetype> order(folded.size());
    std::iota(order.begin(), order.end(), qsizetype{0});
    std::stable_sort(order.begin(), order.end(), [&folded](qsizetype a, qsizetype b) {
        return folded[static_cast<std::size_t>(a)] < folded[static_cast<std::size_t>(b)];
    });
    QStringList sorted;
    sorted.reserve(values.size());
    for (const qsizetype i : order) {
        sorted.append(std::move(values[i]));
    }
    if (descending) {
        std::reverse(sorted.begin(), sorted.end());
    }
    return sorted;
}

std::vector<int> mergeOrder(const QStringList& keys, const QStringList& preview) {
    if (keys.size() != preview.size()) {
        notARearrangement();
    }
    const int count = static_cast<int>(keys.size());
    QHash<QString, int> valueIds;
    valueIds.reserve(count);
    std::vector<int> valueOf(static_cast<std::size_t>(count));
    std::vector<RowHeap> rowsOf;
    for (int record = 0; record < count; ++record) {
        auto id = valueIds.constFind(keys[record]);
        if (id == valueIds.cend()) {
            id = valueIds.insert(keys[record], static_cast<int>(rowsOf.size()));
            rowsOf.emplace_back();
        }
        valueOf[static_cast<std::size_t>(record)] = *id;
        rowsOf[static_cast<std::size_t>(*id)].append(record);
    }

    std::vector<int> standing(static_cast<std::size_t>(count));  // record in each row
    std::iota(standing.begin(), standing.end(), 0);
    for (int slot = 0; slot < count; ++slot) {
        const auto id = valueIds.constFind(preview[slot]);
        if (id == valueIds.cend() || rowsOf[static_cast<std::size_t>(*id)].empty()) {
            notARearrangement();
        }
        const int taken = rowsOf[static_cast<std::size_t>(*id)].takeLowest();
        if (taken == slot) {
            continue;
        }
        // The record in the slot has another value; no unplaced record stands above the slot,
        // so the slot is the lowest row of that value, and it moves to the row just freed.
        auto& standingRecord = standing[static_cast<std::size_t>(slot)];
        RowHeap& moved =
            rowsOf[static_cast<std::size_t>(valueOf[static_cast<std::size_t>(standingRecord)])];
        moved.takeLowest();
        moved.push(taken);
        std::swap(standingRecord, standing[static_cast<std::size_t>(taken)]);
    }
    return standing;
}

void mergeRecords(FlexGrid& grid, int column, const QStringList& preview) {
    const std::vector<int> order = mergeOrder(columnTexts(grid, column), preview);
    const FlexGrid::BulkUpdate batch(grid);
    // Whole records are gathered in their new order first: one visit to each record's row.
    const int cols = grid.cols();
    std::vector<QString> cells;
    cells.reserve(order.size() * static_cast<std::size_t>(cols));
    for (const int record : order) {
        for (int c = 0; c < cols; ++c) {
            cells.push_back(grid.textAt(record + 1, c));
        }
    }
    auto cell = cells.begin();
    for (int row = 1; row < grid.rows(); ++row) {
        for (int c = 0; c < cols; ++c) {
            grid.setTextAt(row, c, std::move(*cell++));
        }
    }
}

void open(ConsoleModel& console, SortPanel& panel) {
    const FlexGrid& grid = console.CCost;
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
    if (inMatrix) {
        session.services.setBusy(true);
        panel.preview = previewOrder(columnTexts(grid, column), panel.descending);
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
        mergeRecords(grid, column, panel.preview);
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
