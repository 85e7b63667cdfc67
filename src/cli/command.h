#pragma once

#include <QCommandLineParser>
#include <QJsonObject>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

class QTextStream;

namespace vorn::cli {

class Invocation;

// The largest whole number an option takes: what a double carries exactly.
inline constexpr qint64 kMostWholeNumber = qint64{1} << 53;

// One option of a command: "--name" alone, or "--name VALUE" / "--name=VALUE" when it has a value.
struct OptionSpec {
    QString name;
    QString valueName;  // empty for a switch
    QString description;
};

// A command as its help, the program's help, the man page and the shell completion know it. Every
// command also takes --json, --pretty and --help.
struct CommandSpec {
    QString name;
    QString arguments;    // as the usage line shows them: "FILE FIELD..."
    QString summary;      // one line for the program's help
    QString description;  // the command's help: what it does, its arguments, its JSON keys
    std::vector<OptionSpec> options;
    int leastArguments = 0;
    int mostArguments = 0;  // kAnyNumber: no upper bound
    int (*run)(Invocation&) = nullptr;

    static constexpr int kAnyNumber = -1;
};

QString usageLine(const CommandSpec& command);
QString commandHelp(const CommandSpec& command);

// Parses `arguments` (those after the command's name) with Qt's parser and runs the command:
// --help answers at once, an unknown option or a wrong number of arguments is misuse. Answers
// the exit status (cli/exit_status.h).
int runCommand(const CommandSpec& command, const QStringList& arguments, QTextStream& out,
               QTextStream& err);

// A command's parsed call and its streams. The value readers tell err what is wrong with an
// option and give nothing; the command then ends with kMisused.
class Invocation {
public:
    Invocation(const CommandSpec& command, const QCommandLineParser& parser, QTextStream& out,
               QTextStream& err);

    const QStringList& arguments() const { return arguments_; }
    bool isSet(const QString& option) const { return parser_.isSet(option); }
    QString value(const QString& option) const { return parser_.value(option); }

    // A number given to the option; `fallback` when the option is absent (none: it is required).
    std::optional<double> number(const QString& option, std::optional<double> fallback = {});
    // A whole number from `lowest` to `highest`, likewise; at most kMostWholeNumber either way.
    std::optional<qint64> wholeNumber(const QString& option, qint64 lowest, qint64 highest,
                                      std::optional<qint64> fallback = {});

    // "tabrix-cli COMMAND: message" and the usage line; answers kMisused.
    int misused(const QString& message);
    // "INPUT: message", for an input or output that cannot be used; answers kBadData.
    int failed(const QString& input, const QString& message);
    // The status the last of those two answered: what a command ends with after a reader or a
    // helper gave nothing.
    int status() const { return status_; }

    // The JSON form was asked for (--json or --pretty).
    bool json() const { return json_; }
    QString jsonText(const QJsonObject& object) const;
    void writeJson(const QJsonObject& object);

    QTextStream& out;
    QTextStream& err;

private:
    std::optional<QString> given(const QString& option, bool required);

    const CommandSpec& command_;
    const QCommandLineParser& parser_;
    QStringList arguments_;
    bool json_ = false;
    bool pretty_ = false;
    int status_ = 0;
};

}  // namespace vorn::cli
