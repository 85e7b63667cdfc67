#pragma once

#include <QStringList>

class QTextStream;

namespace vorn {

// tabrix-cli forecast FILE FIELD [--alpha A] [--a A --b B --c C] [--json]: Merlin's smoothing of
// one field of a native database, any number of records.
int runForecastCommand(const QStringList& arguments, QTextStream& out, QTextStream& err);

}  // namespace vorn
