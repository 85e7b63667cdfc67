/*
 * Dispatches tabrix-cli's arguments. Program-wide help and version requests are answered directly.
 * Otherwise the first argument names a command from allCommands, and runCommand gets its spec and
 * the remaining arguments. allCommands also sets the order in which programHelp lists the
 * commands.
 */
#include "cli/tabrix_cli.h"

#include <QTextStream>

#include "cli/command.h"
#include "cli/commands.h"
#include "cli/exit_status.h"
#include "workspace/program_options.h"

namespace vorn::cli {

namespace {

// Linear search by exact, case-sensitive name; the first match wins, and nullptr means no command
// has that name.
const CommandSpec* findCommand(const QString& name) {
    for (const CommandSpec* command : allCommands()) {
        if (command->name == name) {
            return command;
        }
    }
    return nullptr;
}

const QString kProgramUsage = QStringLiteral(
    "usage: tabrix-cli COMMAND [OPTIONS] ARGUMENTS...\n"
    "       tabrix-cli COMMAND --help\n"
    "       tabrix-cli --help | --version\n");

}  // namespace

const std::vector<const CommandSpec*>& allCommands() {
    // Built once on first call. The order here is both the help listing's order and the search
    // order.
    static const std::vector<const CommandSpec*> commands{
        &tablesCommand(), &convertCommand(), &statsCommand(),    &corrCommand(),
        &ttestCommand(),  &anovaCommand(),   &forecastCommand(), &cashflowCommand(),
        &randomCommand(), &primesCommand(),  &passkeyCommand()};
    return commands;
}

QString programHelp() {
    QString help = kProgramUsage + QStringLiteral(
                                       "\ntabrix's readers, writers and analyses for scripts, "
                                       "without a display.\n\nCommands:\n");
    for (const CommandSpec* command : allCommands()) {
        // The "usage: " prefix of each usage line is cut off and the rest trimmed, leaving the
        // command and its arguments, with its summary indented on the next line.
        help += QStringLiteral("  %1\n      %2\n")
                    .arg(usageLine(*command).mid(QStringLiteral("usage: ").size()).trimmed(),
                         command->summary);
    }
    help += QStringLiteral(
        "\nEvery command takes --json (one JSON object on one line), --pretty (the JSON\n"
        "indented) and --help (its options, arguments and JSON keys).\n"
        "Exit status: 0 done, 1 bad data or file, 2 bad usage.\n");
    return help;
}

int runTabrixCli(const QStringList& arguments, QTextStream& out, QTextStream& err) {
    const QString first = arguments.value(0);
    // Help and version are recognised only as the sole argument. With more arguments, a leading
    // "--help" falls through to the command lookup and is reported as not a command.
    if (arguments.size() == 1 && (first == QLatin1String("--help") ||
                                  first == QLatin1String("-h") || first == QLatin1String("help"))) {
        out << programHelp();
        return kDone;
    }
    if (arguments.size() == 1 &&
        (first == QLatin1String("--version") || first == QLatin1String("-v"))) {
        out << QStringLiteral("tabrix-cli %1\n").arg(ProgramOptions::versionNumber());
        return kDone;
    }
    // An empty argument list gives an empty first, which matches no command and leads to the "no
    // command given" message below.
    if (const CommandSpec* command = findCommand(first)) {
        return runCommand(*command, arguments.mid(1), out, err);
    }
    // Unknown or absent commands write to err, not out, and end with kMisused, the bad-usage
    // status.
    err << "tabrix-cli: "
        << (first.isEmpty() ? QStringLiteral("no command given")
                            : QStringLiteral("\"%1\" is not a command").arg(first))
        << '\n'
        << kProgramUsage << "Try 'tabrix-cli --help'.\n";
    return kMisused;
}

}  // namespace vorn::cli
