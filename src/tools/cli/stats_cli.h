#pragma once

#include <QString>
#include <QStringList>

class QTextStream;

namespace vorn::stats {

// tabrix-cli's statistics commands, for scripts and batch work:
//   stats|corr|ttest|anova [--json] FILE FIELD...
// FILE is a native database file or delimited text; FIELD an identifier or a 1-based number.
// Plain output shows the figures as the windows do, one block per result; --json gives one JSON
// object (stats of several fields: an array of them) with every figure at full precision.
// Exit status: 0 done, 1 bad data (one line naming file, field and record), 2 bad usage.

bool isStatsCommand(const QString& name);

// `arguments` starts with the command's name.
int runStatsCommand(const QStringList& arguments, QTextStream& out, QTextStream& err);

// The lines the program's own help gives these commands.
QString statsCommandsUsage();

}  // namespace vorn::stats
