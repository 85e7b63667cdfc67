#pragma once

#include <QStringList>

class QTextStream;

namespace vorn {

// tabrix-cli random --sets S --numbers N --low L --high H --seed T [--json]: the sets one a line.
int runRandomCommand(const QStringList& arguments, QTextStream& out, QTextStream& err);

}  // namespace vorn
