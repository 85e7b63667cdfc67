#pragma once

#include <QStringList>

class QTextStream;

namespace vorn {

// tabrix-cli cashflow FILE FIELD... --rate PERCENT [--json]: payback, present value and rate of
// return of each field as an account, any number of periods.
int runCashflowCommand(const QStringList& arguments, QTextStream& out, QTextStream& err);

}  // namespace vorn
