/*
 * Takes a matrix typed by the user in a fixed order of calls. `startInput` asks the record and
 * field counts and sizes the workspace arrays. `enterRecordIds` and `enterFieldIds` then collect
 * identifiers, `enterData` collects values, and `fillConsole` copies it all into the console grid.
 * `state_` mirrors the wizard's labels, lists and buttons, and each step sets which controls come
 * next. The counts in `state_` are only stored once the grid has accepted them, so every later
 * step can index the workspace by them.
 */
#include "intake/keyboard_wizard.h"

#include <algorithm>
#include <cmath>

#include "workspace/cell_entry.h"
#include "workspace/flex_grid.h"
#include "workspace/number_text.h"
#include "workspace/sequential_files.h"
#include "workspace/services.h"
#include "workspace/tabrix_session.h"
#include "workspace/workspace.h"

namespace vorn {

namespace {

// A typed count as the grid takes it: the nearest whole number, halves away from zero
// (12.5 gives 13, 0.5 gives 1). Nothing when the answer is not a number.
std::optional<double> wholeCount(const std::optional<QString>& answer) {
    if (!answer) {
        return std::nullopt;
    }
    const std::optional<double> value = readNumber(*answer);
    if (!value) {
        return std::nullopt;
    }
    return std::round(*value);
}

// The data path grows the grid by the identifier row and column, so a count is only of use when
// the grid can hold that too; refusing it at the question keeps the later growth from failing.
bool roomForIdentifiers(double records, double fields) {
    // Counts below one are refused. For example, 3 records and 4 fields need a grid of (3+1)·(4+1)
    // = 20 cells, which must be within `FlexGrid::kMaxCells`.
    return records >= 1 && fields >= 1 &&
           (records + 1) * (fields + 1) <= static_cast<double>(FlexGrid::kMaxCells);
}

// The first ItemCount entries of a list, as far as it has them.
QStringList firstItems(const QStringList& items, int count) {
    // A negative count gives an empty list, and a count beyond the list gives all of it: asking
    // for 5 of 3 items yields the 3.
    return items.mid(0, std::clamp<qsizetype>(count, 0, items.size()));
}

}  // namespace

KeyboardWizard::KeyboardWizard(Session& session) : session_(session) {}

FlexGrid& KeyboardWizard::grid() {
    return session_.windows.loadConsole().CCost;
}

// Cancel yields no answer, which the takers refuse like a non-number, so it also leads to the
// Retry/Cancel box. Retry asks again; any other button quits the program and returns false.
bool KeyboardWizard::askCount(const QString& prompt, const QString& title, const CountTaker& take) {
    while (!take(session_.services.inputBox(prompt, title, QString()))) {
        session_.ws.InputTitle = QStringLiteral("Input Error");
        const int answer =
            session_.services.msgBox(QStringLiteral("Non-Integer Input"), Buttons::RetryCancel,
                                     Icon::Question, session_.ws.InputTitle);
        if (answer != kRetry) {
            session_.windows.quit();
            return false;
        }
    }
    return true;
}

// Fields are not known yet, so room is checked with one field. `state_.records` changes only after
// `setRows` succeeds, so a refused count leaves the earlier one.
bool KeyboardWizard::takeRecordCount(const std::optional<QString>& answer) {
    const std::optional<double> records = wholeCount(answer);
    if (!records || !roomForIdentifiers(*records, 1)) {
        return false;
    }
    try {
        grid().setRows(static_cast<int>(*records));
    } catch (const GridError&) {
        return false;
    }
    state_.records = static_cast<int>(*records);
    return true;
}

// A count equal to `kMaxFields` also shows the message, because only smaller counts pass through
// unchanged.
double KeyboardWizard::limitFields(double fields) {
    if (fields < kMaxFields) {
        return fields;
    }
    session_.services.msgBox(QStringLiteral("The maximum number of columns is set to 50"),
                             Buttons::Ok, Icon::Exclamation, QStringLiteral("Maximum Fields=50"));
    return kMaxFields;
}

// The room check uses `state_.records`, so the record count must be taken first, as `startInput`
// does.
bool KeyboardWizard::takeFieldCount(const std::optional<QString>& answer) {
    std::optional<double> fields = wholeCount(answer);
    if (!fields) {
        return false;
    }
    fields = limitFields(*fields);
    if (!roomForIdentifiers(state_.records, *fields)) {
        return false;
    }
    try {
        grid().setCols(static_cast<int>(*fields));
    } catch (const GridError&) {
        return false;
    }
    state_.fields = static_cast<int>(*fields);
    return true;
}

// The labels are cleared and both buttons disabled first, so a question that ends in quitting
// leaves nothing from an earlier round enabled.
void KeyboardWizard::startInput() {
    state_.focus.clear();
    state_.startInputVisible = false;
    state_.lblIntRows.clear();
    state_.lblIntColumns.clear();
    state_.cmdContinue.enabled = false;
    state_.cmdEdit.enabled = false;

    if (!askCount(QStringLiteral("INPUT THE NUMBER OF Records"), QStringLiteral("Row Count"),
                  [this](const auto& answer) { return takeRecordCount(answer); })) {
        return;
    }
    state_.lblIntRows = state_.lblRows = QString::number(state_.records);
    if (!askCount(QStringLiteral("INPUT THE NUMBER OF Fields"), QStringLiteral("Column Count"),
                  [this](const auto& answer) { return takeFieldCount(answer); })) {
        return;
    }
    state_.lblIntColumns = state_.lblCols = QString::number(state_.fields);
    state_.cmdContinue.enabled = true;
    state_.cmdEdit.enabled = true;

    Workspace& ws = session_.ws;
    // Index 0 holds the heading cell and indices 1..records the identifiers, so `records + 2`
    // slots leave the range `fillConsole` reads fully inside the vector.
    ws.RecordIds.assign(static_cast<std::size_t>(state_.records) + 2, QString());
    ws.FieldIds.assign(static_cast<std::size_t>(state_.fields) + 2, QString());
    ws.InitMatrix.resize(state_.records + 2, state_.fields + 2);

    state_.countsVisible = true;
    state_.cmdContinue.visible = true;
    state_.cmdEdit.visible = true;
}

void KeyboardWizard::useThisForm() {
    state_.focus.clear();
    state_.cmdEdit.visible = false;
    const FlexGrid& cells = grid();
    // `ItemCount` is the grid's cell count, used later as the dialog titles and as the length cap
    // of the console's combo lists.
    session_.ws.ItemCount = cells.rows() * cells.cols();
    state_.AddAssets.visible = true;
    state_.AddAssets.enabled = true;
    state_.focus = QStringLiteral("AddAssets");
    state_.lstAssets.visible = false;
}

// `record` is 1-based and must stay below `records + 2`, the size of `RecordIds`.
void KeyboardWizard::addRecordId(int record, const QString& id) {
    state_.lstAssets.items << id;
    session_.windows.loadConsole().List1 << id;
    session_.ws.RecordIds[static_cast<std::size_t>(record)] = id;
}

void KeyboardWizard::enterRecordIds() {
    state_.focus.clear();
    Services& services = session_.services;
    const int autoIds =
        services.msgBox(QStringLiteral("Auto ID Records?(Recommended),Yes"), Buttons::YesNo,
                        Icon::Information, QStringLiteral("Record ID's"));
    // Naming the records again starts them afresh: no name of an earlier round survives.
    state_.lstAssets.items.clear();
    session_.windows.loadConsole().List1.clear();
    session_.ws.RecordIds.assign(static_cast<std::size_t>(state_.records) + 2, QString());
    // Automatic identifiers are multiples of ten: with 3 records they are "10", "20" and "30".
    if (autoIds == kYes) {
        for (int i = 1; i <= state_.records; ++i) {
            addRecordId(i, QString::number(10LL * i));
        }
    } else {
        services.inputBox(QStringLiteral("Enter an Assets asset name."),
                          QStringLiteral("Input Box"), QString());
        const QString title = QString::number(session_.ws.ItemCount);
        // The first empty or cancelled name ends the loop, so later records keep the empty
        // identifiers set just above.
        for (int i = 1; i <= state_.records; ++i) {
            const std::optional<QString> name = services.inputBox(
                QStringLiteral("Enter the Record Names"), title, QStringLiteral("Record Names"));
            if (!name || name->isEmpty()) {
                break;
            }
            addRecordId(i, *name);
        }
    }
    state_.AddAssets.caption = state_.lstAssets.text;
    state_.AddDests.visible = true;
    state_.lstDests.visible = true;
    state_.focus = QStringLiteral("AddDests");
    state_.AddCosts.visible = false;
    state_.AddCosts.enabled = false;
    state_.AddAssets.visible = false;
    state_.lstAssets.visible = false;
    state_.AddAssets.enabled = false;
}

// Like the record round, this round starts afresh. The first empty or cancelled name stops it, and
// the remaining field identifiers stay empty.
void KeyboardWizard::enterFieldIds() {
    state_.focus.clear();
    state_.AddAssets.visible = true;
    state_.lstAssets.visible = true;
    state_.addAssetsGreen = true;

    state_.lstDests.items.clear();
    session_.ws.FieldIds.assign(static_cast<std::size_t>(state_.fields) + 2, QString());
    const QString title = QString::number(session_.ws.ItemCount);
    for (int j = 1; j <= state_.fields; ++j) {
        const std::optional<QString> name = session_.services.inputBox(
            QStringLiteral("Enter the Destination Names "), title, QStringLiteral("Field Names"));
        if (!name || name->isEmpty()) {
            break;
        }
        state_.lstDests.items << *name;
        session_.ws.FieldIds[static_cast<std::size_t>(j)] = *name;
    }
    state_.AddDests.caption = state_.lstDests.text;
    state_.AddCosts.visible = true;
    state_.AddCosts.enabled = true;
    state_.lstCosts.visible = true;
    state_.AddDests.visible = false;
    state_.AddDests.enabled = false;
}

// The grid takes one extra row and column for the identifiers; values fill rows and columns from
// 1, row by row.
void KeyboardWizard::enterData() {
    state_.focus.clear();
    state_.AddDests.visible = true;
    state_.lstDests.visible = true;
    const int records = state_.records;
    const int fields = state_.fields;
    // The counts were accepted only with room for the identifiers, so this growth fits.
    grid().resize(records + 1, fields + 1);

    Workspace& ws = session_.ws;
    state_.lstCosts.items.clear();
    ws.InitMatrix.resize(records + 2, fields + 2);
    // The product is computed in 64 bits, so large counts cannot overflow `int` in the title.
    const QString title = QString::number(static_cast<long long>(records) * fields);
    bool entering = true;
    for (int r = 1; r <= records && entering; ++r) {
        for (int c = 1; c <= fields; ++c) {
            const std::optional<QString> value = session_.services.inputBox(
                QStringLiteral("Enter Database(matrix) data"), title, QString());
            // An empty or cancelled value clears `entering`, which ends both loops, so the cells
            // not reached keep what `InitMatrix` held.
            if (!value || value->isEmpty()) {
                entering = false;
                break;
            }
            state_.lstCosts.items << *value;
            ws.InitMatrix.set(r, c, *value);
        }
    }
    state_.AddCosts.enabled = false;
    state_.AddAssets.enabled = false;
    state_.AddDests.enabled = false;

    fillConsole();
    ConsoleModel& console = session_.windows.loadConsole();
    console.enabled = true;
    session_.windows.showConsole();
}

// Copies the identifiers and entered values into the console grid and `InitMatrix`, then records
// the matrix's size in the workspace.
void KeyboardWizard::fillConsole() {
    Workspace& ws = session_.ws;
    const int records = state_.records;
    const int fields = state_.fields;
    ConsoleModel& console = session_.windows.loadConsole();
    console.setIdentifierLists(
        QStringList(ws.RecordIds.begin() + 1, ws.RecordIds.begin() + 1 + records),
        QStringList(ws.FieldIds.begin() + 1, ws.FieldIds.begin() + 1 + fields));

    FlexGrid& cells = console.CCost;
    FlexGrid::BulkUpdate batch(cells);
    for (int c = 0; c <= fields; ++c) {
        cells.setTextAt(0, c, ws.FieldIds[static_cast<std::size_t>(c)]);
        ws.InitMatrix.set(0, c, ws.FieldIds[static_cast<std::size_t>(c)]);
    }
    // This loop runs after the field loop, so cell (0,0) ends up holding `RecordIds[0]`.
    for (int r = 0; r <= records; ++r) {
        cells.setTextAt(r, 0, ws.RecordIds[static_cast<std::size_t>(r)]);
        ws.InitMatrix.set(r, 0, ws.RecordIds[static_cast<std::size_t>(r)]);
    }
    // Every data cell is written, the ones never entered too, so a console still holding an
    // earlier matrix keeps none of its texts.
    for (int r = 1; r <= records; ++r) {
        for (int c = 1; c <= fields; ++c) {
            cells.setTextAt(r, c, ws.InitMatrix.at(r, c));
        }
    }
    // `InitRows` counts the identifier row, while `InitFields` counts only data fields.
    ws.NoInitialMatrix = false;
    ws.InitRows = records + 1;
    ws.InitFields = fields;
    // The console opens on the first data cell, and the first key typed there replaces it.
    enterCell(ws, cells, 1, 1);
}

// This path leaves the grid empty with no fixed rows or columns, so identifiers are typed as
// ordinary cells, starting at (0,0).
void KeyboardWizard::useEditForm() {
    state_.focus.clear();
    ConsoleModel& console = session_.windows.loadConsole();
    console.CCost.clear();
    state_.AddCosts.enabled = false;
    state_.AddAssets.enabled = false;
    state_.AddDests.enabled = false;
    console.enabled = true;
    state_.AddDests.visible = true;
    state_.lstDests.visible = true;
    enterCell(session_.ws, console.CCost, 0, 0);
    console.CCost.setFixedRows(0);
    console.CCost.setFixedCols(0);
    session_.windows.showConsole();
}

// `InitRows` is assigned only after `setRows` returns, so a throw from the grid leaves both
// unchanged.
void KeyboardWizard::changeRecordCount() {
    state_.focus.clear();
    const std::optional<double> records = wholeCount(session_.services.inputBox(
        QStringLiteral("Input the number of Records"), QString(), QString()));
    // This question has no error path: an answer the grid cannot take changes nothing.
    if (!records || *records < 1 || *records > FlexGrid::kMaxCells) {
        return;
    }
    try {
        grid().setRows(static_cast<int>(*records));
        session_.ws.InitRows = static_cast<int>(*records);
    } catch (const GridError&) {
    }
}

// The cap runs before the lower bound, so an answer of zero or less is ignored without the cap's
// message.
void KeyboardWizard::changeFieldCount() {
    state_.focus.clear();
    std::optional<double> fields = wholeCount(session_.services.inputBox(
        QStringLiteral("Input the number of Fields"), QString(), QString()));
    if (!fields) {
        return;
    }
    fields = limitFields(*fields);
    if (*fields < 1) {
        return;
    }
    try {
        grid().setCols(static_cast<int>(*fields));
        session_.ws.InitFields = static_cast<int>(*fields);
    } catch (const GridError&) {
    }
}

// Only the record list updates the console's combo boxes; the other two lists just keep their
// text.
void KeyboardWizard::listTextEdited(WizardListId list, const QString& text) {
    state_.focus.clear();
    switch (list) {
        case WizardListId::Assets:
            state_.lstAssets.text = text;
            recordListChanged();
            break;
        case WizardListId::Dests:
            state_.lstDests.text = text;
            break;
        case WizardListId::Costs:
            state_.lstCosts.text = text;
            break;
    }
}

void KeyboardWizard::recordListChanged() {
    // The hidden combo boxes hold the identifiers as they are now (item i-1 = record i), so
    // they are replaced rather than added to at every keystroke.
    if (session_.windows.isConsoleLoaded()) {
        ConsoleModel& console = session_.windows.loadConsole();
        const int count = session_.ws.ItemCount;
        console.cboCInput = firstItems(state_.lstAssets.items, count);
        console.cboCDests = firstItems(state_.lstDests.items, count);
    }
    state_.lstAssets.enabled = true;
}

// The wizard is unloaded and the files settled before the input source window returns.
void KeyboardWizard::home() {
    session_.windows.unloadKeyboardWizard();
    session_.files.closeAllOrAbandon();
    session_.windows.showInputSource();
}

void KeyboardWizard::exit() {
    session_.windows.unloadKeyboardWizard();
    session_.windows.quit();
}

// A value-initialised state puts every control and count back to its default.
void KeyboardWizard::reset() {
    state_ = KeyboardWizardState();
}

}  // namespace vorn
