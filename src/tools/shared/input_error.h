#pragma once

#include <QString>

namespace vorn {

struct Session;

// The message the analysis windows give when the chosen data or the matrix's size will not do.
inline const QString kInputError =
    QStringLiteral("Input error - check data and/or matrix dimensions");

// Shows `text` (the message above, or a more particular one) as the analysis windows' input
// error: a critical message box the user closes to correct the input and continue.
void inputError(Session& session, const QString& text = kInputError);

}  // namespace vorn
