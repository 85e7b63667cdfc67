#include "console/cell_editing.h"

#include "console/console_navigation.h"

#include <utility>
#include "workspace/flex_grid.h"
#include "workspace/history.h"
#include "workspace/workspace.h"

namespace vorn {

namespace {

constexpr int kCtrlOrAlt = 2 | 4;

bool isPrintableKey(int keyCode) {
    const auto within = [keyCode](int first, int last) {
        return keyCode >= first && keyCode <= last;
    };
    return keyCode == 32 || within(48, 57) || within(65, 90) || within(96, 111) ||
           within(186, 192) || within(219, 223) || keyCode == 226;
}

// A code that names no character (a surrogate half, beyond Unicode) is dropped rather than
// written into the cell as a broken text.
bool isCharacter(int code) {
    return code > 0 && code <= 0x10FFFF && !(code >= 0xD800 && code <= 0xDFFF);
}

}  // namespace

bool typesNothing(int keyCode, int shift) {
    return (shift & kCtrlOrAlt) != 0 || !isPrintableKey(keyCode);
}

CellEditing::CellEditing(Workspace& ws, FlexGrid& grid, History* history, QObject* parent)
    : QObject(parent), ws_(ws), grid_(grid), history_(history) {
    connect(&grid_, &FlexGrid::keyDown, this, &CellEditing::keyDown);
    connect(&grid_, &FlexGrid::keyPress, this, &CellEditing::keyPress);
    connect(&grid_, &FlexGrid::edited, this, &CellEditing::edited);
    connect(&grid_, &FlexGrid::enterCell, this, &CellEditing::enterCell);
    connect(&grid_, &FlexGrid::leaveCell, this, &CellEditing::leaveCell);
}

void CellEditing::keyDown(int keyCode, int shift) {
    ws_.TypingBlocked = false;
    if (keyCode == KeyCode::kBackspace) {
        backspace();
    } else if (keyCode == KeyCode::kEnter) {
        ConsoleNavigation::nextRow(grid_);
        ws_.FreshCell = true;
    } else if (keyCode == KeyCode::kDelete && (shift & kCtrlOrAlt) == 0) {
        // Delete empties the cell, as in every spreadsheet; typing then starts afresh.
        noteEntry();
        grid_.setText(QString());
        ws_.FreshCell = false;
    } else if (!typesNothing(keyCode, shift)) {
        startTyping();
    }
    grid_.setFocus();
}

void CellEditing::keyPress(int charCode) {
    if (charCode != KeyCode::kEnter && charCode != KeyCode::kBackspace && !ws_.TypingBlocked &&
        isCharacter(charCode)) {
        startTyping();
        const char32_t character = static_cast<char32_t>(charCode);
        grid_.setText(grid_.text() + QString::fromUcs4(&character, 1));
    }
    grid_.setFocus();
}

void CellEditing::edited(const QString& text) {
    noteEntry();
    grid_.setText(text);
    ws_.FreshCell = false;
    finishEntry();
}

void CellEditing::enterCell() {
    ws_.FreshCell = true;
}

void CellEditing::leaveCell() {
    finishEntry();
    if (!ws_.FileLoading) {
        ws_.FreshCell = false;
    }
}

void CellEditing::backspace() {
    const QString text = grid_.text();
    if (text.isEmpty()) {
        ws_.FreshCell = true;
        return;
    }
    noteEntry();
    // A character beyond the Basic Multilingual Plane is one character to the user, two
    // code units in the text; Backspace takes it whole.
    qsizetype cut = text.size() - 1;
    if (cut > 0 && text.at(cut).isLowSurrogate() && text.at(cut - 1).isHighSurrogate()) {
        --cut;
    }
    grid_.setText(text.left(cut));
    ws_.FreshCell = false;
}

void CellEditing::noteEntry() {
    if (!entry_) {
        entry_ = Entry{grid_.row(), grid_.col(), grid_.text()};
    }
}

void CellEditing::finishEntry() {
    if (!entry_) {
        return;
    }
    const Entry entry = *std::exchange(entry_, std::nullopt);
    if (history_ && entry.row < grid_.rows() && entry.col < grid_.cols()) {
        history_->recordCell(entry.row, entry.col, entry.before,
                             grid_.textAt(entry.row, entry.col));
    }
}

// The first character typed into a just-entered cell replaces its text.
void CellEditing::startTyping() {
    noteEntry();
    if (ws_.FreshCell) {
        grid_.setText(QString());
    }
    ws_.FreshCell = false;
}

}  // namespace vorn
