/*
 * Parses a command's arguments with QCommandLineParser, builds its help text and carries each
 * run's parsed state in an Invocation. runCommand registers the command's own options and then the
 * common --json, --pretty and --help, and parses. It answers --help first, then checks for a parse
 * error and the count of positional arguments before it calls the command's run function.
 * Invocation's readers report a bad or missing option through misused and give nothing, so the
 * command ends with status(); failed does the same for unusable data with kBadData.
 */
#include "cli/command.h"

#include <QTextStream>

#include "cli/exit_status.h"
#include "cli/json_output.h"
#include "tools/whole_number.h"
#include "workspace/number_text.h"

namespace vorn::cli {

namespace {

// What every command takes besides its own options.
const std::vector<OptionSpec>& commonOptions() {
    static const std::vector<OptionSpec> options{
        {QStringLiteral("json"), {}, QStringLiteral("one JSON object on one line")},
        {QStringLiteral("pretty"), {}, QStringLiteral("the JSON object, indented")},
        {QStringLiteral("help"), {}, QStringLiteral("this help")},
    };
    return options;
}

// The help-text form: "-h, --help" for help, "--rate PERCENT" for an option with a value, "--json"
// for a switch.
QString optionText(const OptionSpec& option) {
    QString text =
        (option.name == QLatin1String("help") ? QStringLiteral("-h, --") : QStringLiteral("--")) +
        option.name;
    if (!option.valueName.isEmpty()) {
        text += QLatin1Char(' ') + option.valueName;
    }
    return text;
}

// An empty valueName makes the Qt option a switch; help also gets the short name h.
void addOption(QCommandLineParser& parser, const OptionSpec& option) {
    QStringList names{option.name};
    if (option.name == QLatin1String("help")) {
        names.prepend(QStringLiteral("h"));
    }
    parser.addOption(QCommandLineOption(names, option.description, option.valueName));
}

// Called only when the count is wrong, so not too few means too many: with "FILE FIELD..." and 1
// given it reads "FILE FIELD... expected, 1 given".
QString argumentCountProblem(const CommandSpec& command, qsizetype given) {
    if (given < command.leastArguments) {
        return QStringLiteral("%1 expected, %2 given").arg(command.arguments).arg(given);
    }
    return QStringLiteral("too many arguments: %1 expected").arg(command.arguments);
}

}  // namespace

// With no arguments the second placeholder is empty, so the line ends without a trailing space.
QString usageLine(const CommandSpec& command) {
    return QStringLiteral("usage: tabrix-cli %1 [OPTIONS]%2\n")
        .arg(command.name,
             command.arguments.isEmpty() ? QString() : QLatin1Char(' ') + command.arguments);
}

QString commandHelp(const CommandSpec& command) {
    QString help = usageLine(command) + QLatin1Char('\n') + command.description + QLatin1Char('\n');
    std::vector<OptionSpec> options = command.options;
    options.insert(options.end(), commonOptions().begin(), commonOptions().end());
    // Options are padded to the widest so their descriptions line up: "--pretty" (8 characters) is
    // padded to the 10 of "-h, --help".
    qsizetype width = 0;
    for (const OptionSpec& option : options) {
        width = std::max(width, optionText(option).size());
    }
    help += QStringLiteral("Options:\n");
    for (const OptionSpec& option : options) {
        help += QStringLiteral("  %1  %2\n")
                    .arg(optionText(option).leftJustified(width), option.description);
    }
    help += QStringLiteral(
        "\nAn option's value follows it as the next argument or after \"=\" (--name=VALUE);\n"
        "after \"--\" no argument is an option (a field named \"-1\").\n"
        "Exit status: 0 done, 1 bad data or file, 2 bad usage.\n");
    return help;
}

int runCommand(const CommandSpec& command, const QStringList& arguments, QTextStream& out,
               QTextStream& err) {
    QCommandLineParser parser;
    // A single dash with a word, such as -json, is read like --json rather than as single-letter
    // options.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    for (const OptionSpec& option : command.options) {
        addOption(parser, option);
    }
    for (const OptionSpec& option : commonOptions()) {
        addOption(parser, option);
    }
    // Qt's parser takes the program's name first.
    const bool parsed = parser.parse(QStringList{QStringLiteral("tabrix-cli")} + arguments);
    // A call that asks for the help gets it, whatever else is wrong with it.
    if (parser.isSet(QStringLiteral("help"))) {
        out << commandHelp(command);
        return kDone;
    }
    // Built even after a failed parse, so that misused can print the command's name and usage
    // line.
    Invocation invocation(command, parser, out, err);
    if (!parsed) {
        return invocation.misused(parser.errorText());
    }
    // Only positional arguments count: with leastArguments 3 and kAnyNumber, two are misuse and
    // any number from three up runs.
    const qsizetype given = invocation.arguments().size();
    if (given < command.leastArguments ||
        (command.mostArguments != CommandSpec::kAnyNumber && given > command.mostArguments)) {
        return invocation.misused(argumentCountProblem(command, given));
    }
    return command.run(invocation);
}

Invocation::Invocation(const CommandSpec& command, const QCommandLineParser& parser,
                       QTextStream& out, QTextStream& err)
    : out(out),
      err(err),
      command_(command),
      parser_(parser),
      arguments_(parser.positionalArguments()),
      json_(parser.isSet(QStringLiteral("json")) || parser.isSet(QStringLiteral("pretty"))),
      pretty_(parser.isSet(QStringLiteral("pretty"))) {}

// A missing required option is reported through misused; either way an absent option gives
// nullopt.
std::optional<QString> Invocation::given(const QString& option, bool required) {
    if (parser_.isSet(option)) {
        return parser_.value(option);
    }
    if (required) {
        misused(QStringLiteral("--%1 is required").arg(option));
    }
    return std::nullopt;
}

// A fallback makes the option optional: without one, given reports it missing; with one, absence
// answers the fallback. A value readNumber rejects is reported and yields nullopt.
std::optional<double> Invocation::number(const QString& option, std::optional<double> fallback) {
    const std::optional<QString> text = given(option, !fallback);
    if (!text) {
        return fallback;
    }
    const std::optional<double> value = readNumber(*text);
    if (!value) {
        misused(QStringLiteral("--%1 takes a number, not \"%2\"").arg(option, *text));
    }
    return value;
}

// Accepted only when readNumber and toWholeNumber both succeed, agree on the value, and the value
// lies from lowest to highest; with 1 to 10, "12" is reported and refused.
std::optional<qint64> Invocation::wholeNumber(const QString& option, qint64 lowest, qint64 highest,
                                              std::optional<qint64> fallback) {
    const std::optional<QString> text = given(option, !fallback);
    if (!text) {
        return fallback;
    }
    const std::optional<double> number = readNumber(*text);
    const std::optional<qint64> value = toWholeNumber(*text);
    if (!number || !value || *number != static_cast<double>(*value) || *value < lowest ||
        *value > highest) {
        misused(QStringLiteral("--%1 takes a whole number from %2 to %3, not \"%4\"")
                    .arg(option)
                    .arg(lowest)
                    .arg(highest)
                    .arg(*text));
        return std::nullopt;
    }
    return value;
}

// Records kMisused so that status() can hand it back after a reader gave nothing.
int Invocation::misused(const QString& message) {
    err << "tabrix-cli " << command_.name << ": " << message << '\n'
        << usageLine(command_) << "Try 'tabrix-cli " << command_.name << " --help'.\n";
    status_ = kMisused;
    return status_;
}

// Records kBadData in the same way, for input or output that cannot be used.
int Invocation::failed(const QString& input, const QString& message) {
    err << input << ": " << message << '\n';
    status_ = kBadData;
    return status_;
}

// pretty_ chooses the indented form; --pretty alone also turns on the JSON form in the
// constructor.
QString Invocation::jsonText(const QJsonObject& object) const {
    return cli::jsonText(object, pretty_);
}

void Invocation::writeJson(const QJsonObject& object) {
    out << jsonText(object);
}

}  // namespace vorn::cli
