#pragma once

#include <QStringList>

class QTextStream;

namespace vorn {

// tabrix-cli: the Access reader without windows.
//   tables FILE                  lists the user tables of the database, one a line
//   convert FILE[:TABLE] OUT     writes the table (default "Orders") as a native database file,
//                                or as comma-delimited text (RFC 4180) when OUT ends in ".csv"
//   stats|corr|ttest|anova ...  the statistics commands (tools/cli/stats_cli.h)
//   --help                       all of these
// The matrix written is the one the import puts into the console. Arguments exclude the
// program's name. Answers the exit status: 0 done, 1 failed (told on err), 2 misused.
int runTabrixCli(const QStringList& arguments, QTextStream& out, QTextStream& err);

}  // namespace vorn
