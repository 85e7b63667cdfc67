#pragma once

#include <QStringList>

class QTextStream;

namespace vorn::cli {

// tabrix-cli: "COMMAND [OPTIONS] ARGUMENTS", "COMMAND --help", "--help", "--version". Arguments
// exclude the program's name. Answers the exit status (cli/exit_status.h).
int runTabrixCli(const QStringList& arguments, QTextStream& out, QTextStream& err);

// The program's help: every command's usage line and what it does.
QString programHelp();

}  // namespace vorn::cli
