/*
 * Shows the given text in an OK-only critical message box under the fixed input error title.
 */
#include "tools/shared/input_error.h"

#include "workspace/services.h"
#include "workspace/tabrix_session.h"

namespace vorn {

void inputError(Session& session, const QString& text) {
    session.services.msgBox(text, Buttons::Ok, Icon::Critical,
                            QStringLiteral("Input error - correct and continue"));
}

}  // namespace vorn
