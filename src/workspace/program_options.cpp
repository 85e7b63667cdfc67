/*
 * Builds a Qt command-line parser for one of two programs and uses it in two phases.
 * answerInformation runs first with main's raw argc/argv: it names the application and its
 * version, scans the raw strings for a help or version flag and, only when one is there, makes a
 * short-lived QCoreApplication to print the answer and gives exit status 0. Otherwise the caller
 * makes its own application and passes the arguments left to readOrRefuse, which parses them with
 * the same parser_. It then either keeps tabrix's one file as an absolute path or keeps an error
 * text and gives exit status 2.
 */
#include "workspace/program_options.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <cstdio>

namespace vorn {

ProgramOptions::ProgramOptions(Program program) : program_(program) {
    parser_.setApplicationDescription(
        program == Program::Tabrix
            ? QStringLiteral("Tabrix creates, edits and analyses one matrix of data.")
            : QStringLiteral("Webrova opens web pages and mail, and keeps a thought pad."));
    parser_.addHelpOption();
    parser_.addVersionOption();
    parser_.addOption({QStringLiteral("drive"),
                       QStringLiteral("Keep the program's files (its drive) in <folder> instead "
                                      "of $VORN_DRIVE or ~/.local/share/vorn/drive."),
                       QStringLiteral("folder")});
    // Only tabrix declares a positional file, so any positional argument given to webrova is
    // refused later in read().
    if (program == Program::Tabrix) {
        parser_.addPositionalArgument(
            QStringLiteral("file"),
            QStringLiteral("A tabrix database or a comma-separated file, opened in the data "
                           "console after the login."),
            QStringLiteral("[file]"));
    }
}

QString ProgramOptions::versionNumber() {
    return QStringLiteral("%1.%2.%3")
        .arg(VORN_VERSION_MAJOR)
        .arg(VORN_VERSION_MINOR)
        .arg(VORN_VERSION_PATCH);
}

QStringList ProgramOptions::argumentsOf(int argc, char** argv) {
    QStringList arguments;
    for (int i = 0; i < argc; ++i) {
        arguments << QString::fromLocal8Bit(argv[i]);
    }
    return arguments;
}

bool ProgramOptions::asksForInformation(const QStringList& arguments) {
    static const QStringList informationOptions{QStringLiteral("-h"), QStringLiteral("--help"),
                                                QStringLiteral("--help-all"), QStringLiteral("-v"),
                                                QStringLiteral("--version")};
    // The program's own name comes first.
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        // After "--" every argument is positional, so "tabrix -- --help" names a file called
        // --help instead of asking for the help.
        if (arguments[i] == QLatin1String("--")) {
            return false;
        }
        // Only exact matches count: "--help=x" or a combined "-hv" is not taken for a question
        // here.
        if (informationOptions.contains(arguments[i])) {
            return true;
        }
    }
    return false;
}

QString ProgramOptions::informationText(const QStringList& arguments) {
    // Options the window system would have taken are no error here: only the question counts.
    parser_.parse(arguments);
    if (parser_.isSet(QStringLiteral("help")) || parser_.isSet(QStringLiteral("help-all"))) {
        return parser_.helpText();
    }
    // Any question other than the help is answered with the name and version on one line.
    return QStringLiteral("%1 %2\n").arg(QCoreApplication::applicationName(),
                                         QCoreApplication::applicationVersion());
}

std::optional<int> ProgramOptions::answerInformation(int argc, char** argv) {
    const bool tabrix = program_ == Program::Tabrix;
    QCoreApplication::setApplicationName(tabrix ? QStringLiteral("Tabrix")
                                                : QStringLiteral("Webrova"));
    QCoreApplication::setApplicationVersion(versionNumber());
    // The help and the version need no display, no window and no drive.
    if (!asksForInformation(argumentsOf(argc, argv))) {
        return std::nullopt;
    }
    // The application object exists only for this answer, so arguments() and the program name in
    // the help are available. It is destroyed on return, leaving the caller free to make its own.
    const QCoreApplication app(argc, argv);
    std::fputs(qPrintable(informationText(QCoreApplication::arguments())), stdout);
    return 0;
}

std::optional<int> ProgramOptions::readOrRefuse(const QStringList& arguments) {
    if (read(arguments)) {
        return std::nullopt;
    }
    const char* name = program_ == Program::Tabrix ? "tabrix" : "webrova";
    // Names the program in lower case and points to --help; exit status 2 marks a usage error.
    std::fprintf(stderr, "%s: %s\nTry '%s --help'.\n", name, qPrintable(errorText()), name);
    return 2;
}

bool ProgramOptions::read(const QStringList& arguments) {
    if (!parser_.parse(arguments)) {
        error_ = parser_.errorText();
        return false;
    }
    const QStringList files = parser_.positionalArguments();
    // Tabrix allows one positional file and webrova none. For example, "tabrix a.csv b.csv" fails
    // with the one-file message, and "webrova x y" fails with "Webrova opens no file: x y".
    if (files.size() > (program_ == Program::Tabrix ? 1 : 0)) {
        error_ = program_ == Program::Tabrix
                     ? QStringLiteral("Only one file can be opened at a time.")
                     : QStringLiteral("Webrova opens no file: %1").arg(files.join(u' '));
        return false;
    }
    // A relative name is resolved against the current working directory at the time of the call.
    file_ = files.isEmpty() ? QString() : QFileInfo(files.first()).absoluteFilePath();
    return true;
}

}  // namespace vorn
