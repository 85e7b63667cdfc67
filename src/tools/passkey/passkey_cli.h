#pragma once

#include <QStringList>

class QTextStream;

namespace vorn {

// tabrix-cli passkey --width W --class NAME [--out FILE] [--json]: one password table. It goes
// to standard output, or to the named file, which is created readable by its owner only.
int runPasskeyCommand(const QStringList& arguments, QTextStream& out, QTextStream& err);

}  // namespace vorn
