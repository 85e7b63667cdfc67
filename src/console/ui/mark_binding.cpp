#include <QListWidget>
#include <QRadioButton>

#include "console/mark_operations.h"
#include "console/ui/command_bindings.h"
#include "console/ui/console_window.h"
#include "console/ui/operation_binding.h"
#include "console/ui/sort_panel_view.h"
#include "workspace/console_model.h"

namespace vorn {

namespace {

// A click on the grid closes the sort and appearance lists, whatever else it does.
void hideLists(ConsoleWindow& w) {
    w.LstSort->hide();
    w.lstGrid->hide();
    w.lstSorted->hide();
}

}  // namespace

void bindMarkCommands(ConsoleWindow& w) {
    w.markFrame.addStaying(w.optSetMrk, runOn(w, MarkOperations::setMark));
    w.markFrame.addCommand(w.optShowMark, runOn(w, MarkOperations::showMark));
    w.markFrame.addCommand(w.optRemoveMrk, [&w] {
        w.markFrame.unselectAll();
        w.editFrame.unselectAll();
        MarkOperations::removeMark(w.session(), w.model());
    });
    w.markFrame.addCommand(w.optAddRowAfterMark,
                           runOn(w, QStringLiteral("Add Record"), MarkOperations::addRecordAfter));
    w.markFrame.addCommand(w.optAddRowBeforeMark,
                           runOn(w, QStringLiteral("Add Record"), MarkOperations::addRecordBefore));
    w.markFrame.addCommand(w.optAddColumnLeftMark,
                           runOn(w, QStringLiteral("Add Field"), MarkOperations::addFieldLeft));
    w.markFrame.addCommand(w.optAddColumnRightMark,
                           runOn(w, QStringLiteral("Add Field"), MarkOperations::addFieldRight));
    w.markFrame.addCommand(w.optDeleteMarkedRow,
                           runOn(w, QStringLiteral("Delete Record"), MarkOperations::deleteRecord));
    w.markFrame.addCommand(w.optDeleteMarkedColumn,
                           runOn(w, QStringLiteral("Delete Field"), MarkOperations::deleteField));

    // The window itself binds the double click that disarms the placement, as it does the
    // right press on its background that arms it.
    FlexGrid& grid = w.model().CCost;
    QObject::connect(&grid, &FlexGrid::mouseDown, &w, [&w](int button, int, double, double) {
        MarkOperations::gridMouseDown(w.session(), button);
    });
    QObject::connect(&grid, &FlexGrid::clicked, &w, [&w] {
        hideLists(w);
        MarkOperations::gridClick(w.session(), w.model());
    });
}

}  // namespace vorn
