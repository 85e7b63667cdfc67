#pragma once

#include <QString>
#include <optional>
#include <vector>

#include "workspace/grid_types.h"
#include "workspace/history.h"
#include "workspace/key_table.h"
#include "workspace/text_matrix.h"
#include "workspace/uniform_sequence.h"

namespace vorn {

class Services;

// Every program-wide variable of tabrix, by the name all windows use for it. One instance lives
// from start-up to exit; it is never reset as a whole, so a mark, a bookmark or clipboard
// contents outlive the console that made them. Numbers that were never assigned read as 0 and
// texts as empty, which is what the windows expect of an unset variable.
struct Workspace {
    // Initial matrix: the copy taken when the matrix came in, for Restore Matrix Data. The two
    // counts stay empty until a matrix comes in: a matrix of no fields is not one never loaded.
    std::optional<int> InitRows;
    std::optional<int> InitFields;
    TextMatrix InitMatrix;
    bool NoInitialMatrix = false;
    std::vector<QString> RecordIds;  // index 1 .. records
    std::vector<QString> FieldIds;   // index 1 .. fields

    // Mark.
    int MarkRow = 0;
    int MarkCol = 0;
    bool MarkSet = false;
    bool MarkLocked = false;
    bool MarkFresh = false;
    bool MarkRequest = false;
    int PaintRow = 0;
    int PaintCol = 0;

    // Selection made by dragging over the grid.
    int AnchorRow = 0;
    int AnchorCol = 0;
    int EndRow = 0;
    qint16 EndCol = 0;
    int SelTop = 0;
    int SelLeft = 0;
    int SelBottom = 0;
    qint16 SelRight = 0;
    bool SelActive = false;
    bool SelHeld = false;

    // The program's own clipboards (the system clipboard is never used).
    std::vector<QString> FieldClip;   // index = row
    std::vector<QString> RecordClip;  // index = column
    TextMatrix SelClip;               // at the cells' own grid coordinates

    // Bookmark.
    bool BookmarkTaken = false;
    int BookRows = 0;
    int BookCols = 0;
    TextMatrix BookMatrix;

    // Cell editing.
    bool FreshCell = false;
    bool TypingBlocked = false;
    bool FileLoading = false;

    // Record presentation.
    // Wider than the 16 bits of old: a matrix may hold more than 32,767 records.
    int PresentRow = 0;

    // Tool-owned variables.
    int ItemCount = 0;
    int MerlinField = 0;
    int PassKeyOption = 0;
    QString InputTitle;
    // The uniform values the random sets draw, one sequence for the whole run.
    UniformSequence RandomSequence;

    KeyTableArray KeyTable;

    // The edits of the matrix, for undo and redo. Program-wide like the clipboards, so a load
    // that replaced the matrix of a console now closed can be undone too.
    History history;

    // Gives a clipboard the indices 0 .. upperBound, all empty.
    static void resizeClip(std::vector<QString>& clip, int upperBound) {
        clip.assign(static_cast<std::size_t>(upperBound < 0 ? 0 : upperBound + 1), QString());
    }
};

// The colours cells carry; they stay with the cell position, not with its content.
namespace CellColor {
inline constexpr OleColor Normal = kWhite;
inline constexpr OleColor Mark = kGreen;
inline constexpr OleColor FreshMark = kRed;  // also a dragged selection and a found cell
inline constexpr OleColor Selection = kRed;
inline constexpr OleColor Found = kRed;
inline constexpr OleColor FoundNext = kYellow;
inline constexpr OleColor Stripe = kCyan;
}  // namespace CellColor

// Operations on the marked record or field ask this first: with no active mark it warns the user
// and answers true, meaning the operation must stop.
bool noMarkStops(const Workspace& ws, Services& services);

}  // namespace vorn
