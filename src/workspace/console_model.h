#pragma once

#include <QStringList>

#include "workspace/flex_grid.h"

namespace vorn {

// What the data console holds besides its widgets: the matrix grid CCost, the one home of the
// matrix. A console is created fresh for every matrix; closing it discards the grid.
struct ConsoleModel {
    FlexGrid CCost{10, 10};
    bool enabled = true;
    // The hidden identifier lists the loaders fill: record identifiers (item i-1 = record i) and
    // field identifiers (item j-1 = field j). They do not follow later edits of the grid.
    QStringList List1;
    QStringList cboCInput;
    QStringList List2;
    QStringList cboCDests;

    void setIdentifierLists(const QStringList& recordIds, const QStringList& fieldIds) {
        List1 = cboCInput = recordIds;
        List2 = cboCDests = fieldIds;
    }
};

}  // namespace vorn
