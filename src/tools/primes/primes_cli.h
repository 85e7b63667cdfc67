#pragma once

#include <QStringList>

class QTextStream;

namespace vorn {

// tabrix-cli primes --sets S --numbers N --start B [--json]: S rows of N consecutive odd primes.
int runPrimesCommand(const QStringList& arguments, QTextStream& out, QTextStream& err);

}  // namespace vorn
