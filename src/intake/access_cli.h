#pragma once

#include <QStringList>

class QTextStream;

namespace vorn {

// tabrix-cli: the readers, writers and analyses of tabrix without windows.
//   tables FILE                  lists the user tables of an Access database, one a line
//   convert IN OUT               writes any input the command line reads (tools/cli/data_file.h)
//                                in the kind OUT's extension names: ".csv" or ".tsv" RFC 4180
//                                text, ".xlsx" a workbook, otherwise a native database file
//   stats|corr|ttest|anova ...  the statistics commands (tools/cli/stats_cli.h)
//   --help                       all of these
// The matrix written is the one the import puts into the console. Arguments exclude the
// program's name. Answers the exit status: 0 done, 1 failed (told on err), 2 misused.
int runTabrixCli(const QStringList& arguments, QTextStream& out, QTextStream& err);

}  // namespace vorn
