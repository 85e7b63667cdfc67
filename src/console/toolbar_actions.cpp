/*
 * Carries out the console's toolbar clicks, the Functions list, the VBA shell-out and the portal.
 * A toolbar click either shows the fixed description text or looks up the key's opener. When one
 * is found, it builds a ToolPreparation from the grid CCost: its row and column counts, plus the
 * field identifiers for the keys in hasFieldList. For the PassKey key it also clears the workspace
 * flag FreshCell, and then it calls the opener. The Functions list and the shell-out answer
 * through message boxes from session.services and, on most paths, hand the focus back to the grid.
 */
#include "console/toolbar_actions.h"

#include <QSet>

#include "console/extended_operations.h"
#include "workspace/console_model.h"
#include "workspace/services.h"
#include "workspace/tabrix_session.h"
#include "workspace/workspace.h"

namespace vorn::ToolbarActions {

namespace {

// This key is tested before any opener lookup, so an opener registered under it is never called.
const QString kDescriptionKey = QStringLiteral("Save");
// This is the only key that changes the workspace before its window opens.
const QString kPassKeyKey = QStringLiteral("Save3");

// The analysis windows whose field list the toolbar fills.
bool hasFieldList(const QString& key) {
    // The set is built once, on the first call. Membership decides whether takeFieldIdentifiers
    // runs, and that moves the grid's current cell.
    static const QSet<QString> keys{QStringLiteral("Save4"), QStringLiteral("Save5"),
                                    QStringLiteral("Save6"), QStringLiteral("Save7"),
                                    QStringLiteral("Save8"), QStringLiteral("Save10")};
    return keys.contains(key);
}

}  // namespace

QString toolbarDescription() {
    // Every piece begins with a space, so the joined text also starts with one and its sentences
    // stay apart.
    return QStringLiteral(
               " The toolbar is a portal to data reduction applications. Please use the menu "
               "item 'extended operations'") +
           QStringLiteral(
               " for a list of many available programs. This version contains methods to "
               "compute and") +
           QStringLiteral(
               " display : Central Moments,Random and Prime number tables,Correlation "
               "tables,t-tables,ANOVA") +
           QStringLiteral(" tables,Forecasting tables,Cash-Flow tables,and Passkey tables.") +
           QStringLiteral(
               " Of course you may , at any time , use the menu item 'VBA' to 'SHELL OUT' to use "
               "your own") +
           QStringLiteral(" program to process the database.") +
           QStringLiteral(
               " Many more tools of data analysis will be added as functions of time and "
               "resources.");
}

void showToolbarDescription(Session& session) {
    session.services.msgBox(toolbarDescription(), Buttons::Ok, Icon::Information,
                            QStringLiteral("INFO"));
}

// Example: with cols() == 5, columns 1 to 4 are read and the list has 4 items. When cols() is 1 or
// less the list is empty and only the row changes.
QStringList takeFieldIdentifiers(FlexGrid& grid) {
    QStringList identifiers;
    grid.setRow(0);
    for (int c = 1; c < grid.cols(); ++c) {
        grid.setCol(c);
        identifiers << grid.text();
    }
    return identifiers;
}

void toolbarClick(Session& session, ConsoleModel& console, const QString& key,
                  const ToolOpeners& openers) {
    if (key == kDescriptionKey) {
        showToolbarDescription(session);
        return;
    }
    // An absent key and a key mapped to an empty std::function both return here, before the grid
    // or the workspace is touched.
    const auto opener = openers.constFind(key);
    if (opener == openers.cend() || !*opener) {
        return;
    }
    FlexGrid& grid = console.CCost;
    ToolPreparation preparation;
    // Both counts include the identifier row 0 and column 0.
    preparation.rows = grid.rows();
    preparation.cols = grid.cols();
    // This is read after the counts; it leaves the current cell at row 0 of the last column.
    if (hasFieldList(key)) {
        preparation.fieldIds = takeFieldIdentifiers(grid);
    }
    if (key == kPassKeyKey) {
        // The PassKey window reads this flag as its own while it is open.
        session.ws.FreshCell = false;
    }
    (*opener)(preparation);
}

bool functionsClick(Session& session, ConsoleModel& console, int index) {
    const auto& categories = applicationCategories();
    // Xit is tested before the range check, so it works even though its index may lie outside the
    // categories.
    if (index == kXitIndex) {
        console.CCost.setFocus();
        return false;
    }
    // An out-of-range index keeps the list shown, shows nothing and leaves the focus where it is.
    if (index < 0 || index >= static_cast<int>(categories.size())) {
        return true;
    }
    const ApplicationCategory& category = categories[static_cast<std::size_t>(index)];
    session.services.msgBox(categoryMessage(category), Buttons::Ok, Icon::Information,
                            category.title);
    console.CCost.setFocus();
    return true;
}

void shellOut(Session& session, ConsoleModel& console) {
    const std::optional<QString> answer = session.services.inputBox(
        QStringLiteral("Enter the exact name of the application to activate"),
        QStringLiteral("VBA"));
    // Cancel and an answer of blanks alone start nothing, like an empty answer.
    const QString commandLine = answer.value_or(QString()).trimmed();
    // Because of the short-circuit, startProgram runs only for a non-empty command line, and the
    // error shows only when it returns false.
    if (!commandLine.isEmpty() &&
        !session.services.startProgram(commandLine, WindowStyle::MaximizedFocus)) {
        session.services.msgBox(QStringLiteral("Application File Error"), Buttons::Ok, Icon::None,
                                QStringLiteral("Application Error"));
    }
    // Reached on every path, including Cancel and a failed start.
    console.CCost.setFocus();
}

void openPortal(Session& session) {
    session.windows.showPortal();
}

}  // namespace vorn::ToolbarActions
