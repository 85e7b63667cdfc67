#pragma once

#include <QString>
#include <QStringList>
#include <deque>
#include <optional>
#include <vector>

#include "workspace/flex_grid.h"
#include "workspace/text_matrix.h"

namespace vorn {

struct ConsoleModel;
struct Workspace;

// Everything an edit of the matrix changes: the console grid as a whole, the identifier lists
// beside it and the program-wide state of the matrix (initial matrix, identifiers, mark,
// selection, the program's clipboards, the bookmark). Texts are shared with the grid until one
// side changes a cell, so taking a state costs little.
struct MatrixState {
    FlexGrid::State grid;
    QStringList recordIds;  // the console's hidden identifier lists
    QStringList fieldIds;

    std::optional<int> InitRows;
    std::optional<int> InitFields;
    TextMatrix InitMatrix;
    bool NoInitialMatrix = false;
    std::vector<QString> RecordIds;
    std::vector<QString> FieldIds;
    int MarkRow = 0;
    int MarkCol = 0;
    bool MarkSet = false;
    bool MarkLocked = false;
    bool MarkFresh = false;
    int PaintRow = 0;
    int PaintCol = 0;
    int SelTop = 0;
    int SelLeft = 0;
    int SelBottom = 0;
    int SelRight = 0;
    bool SelActive = false;
    bool SelHeld = false;
    std::vector<QString> FieldClip;
    std::vector<QString> RecordClip;
    TextMatrix SelClip;
    bool BookmarkTaken = false;
    int BookRows = 0;
    int BookCols = 0;
    TextMatrix BookMatrix;

    static MatrixState of(const Workspace& ws, const ConsoleModel& console);
    void putBack(Workspace& ws, ConsoleModel& console) const;
    // Whether the matrix and its state are still as they were (texts compared by their storage:
    // an operation that rewrote cells counts as a change).
    bool sameAs(const Workspace& ws, const ConsoleModel& console) const;
    // About the bytes this state holds beyond what it shares.
    std::size_t bytes() const;
};

// Undo and redo of the console's edits. An operation that may change the matrix takes the state
// before it and hands it in afterwards (record); a cell typed into hands in its old and new text
// (recordCell), so a hundred typed cells of a large matrix hold a hundred texts, not a hundred
// matrices. The history keeps at most kMaxSteps steps, and whole-matrix steps only as long as
// they hold no more than the matrix itself again; the oldest go first.
class History {
public:
    static constexpr int kMaxSteps = 100;

    void record(const QString& what, MatrixState before, const Workspace& ws,
                const ConsoleModel& console);
    void recordCell(int row, int col, const QString& before, const QString& after);

    bool canUndo() const { return !undo_.empty(); }
    bool canRedo() const { return !redo_.empty(); }
    // What the next undo or redo would take back or do again ("Sort", "Typing").
    QString undoName() const { return undo_.empty() ? QString() : undo_.back().what; }
    QString redoName() const { return redo_.empty() ? QString() : redo_.back().what; }

    // The state a console held when it closed (Home, a new matrix): the matrix a later load
    // replaces, so that the load too can be undone.
    void noteClosed(MatrixState state) { closed_ = std::move(state); }
    const std::optional<MatrixState>& closed() const { return closed_; }
    void forgetClosed() { closed_.reset(); }

    void undo(Workspace& ws, ConsoleModel& console);
    void redo(Workspace& ws, ConsoleModel& console);
    void clear();

    std::size_t bytes() const;

private:
    struct CellEntry {
        int row = 0;
        int col = 0;
        QString before;
        QString after;
    };
    struct Step {
        QString what;
        std::optional<MatrixState> state;  // the other side's whole state; or the cell entry
        CellEntry cell;
    };

    static Step swap(Step step, Workspace& ws, ConsoleModel& console, bool back);
    void keepWithinBounds(std::size_t matrixBytes);

    std::deque<Step> undo_;
    std::deque<Step> redo_;
    std::optional<MatrixState> closed_;
};

}  // namespace vorn
