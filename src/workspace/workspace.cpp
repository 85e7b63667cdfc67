/*
 * Warns in a message box and answers true when no mark is set, so that operations on the marked
 * record or field stop.
 */
#include "workspace/workspace.h"

#include "workspace/services.h"

namespace vorn {

bool noMarkStops(const Workspace& ws, Services& services) {
    if (ws.MarkSet) {
        return false;
    }
    services.msgBox(QStringLiteral(" Mark has not been set"), Buttons::Ok, Icon::Exclamation,
                    QStringLiteral("No Mark"));
    return true;
}

}  // namespace vorn
