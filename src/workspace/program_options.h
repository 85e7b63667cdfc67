#pragma once

#include <QCommandLineParser>
#include <QString>
#include <QStringList>
#include <optional>

namespace vorn {

// The command line of the two window programs: --drive FOLDER, --help and --version, and for
// tabrix a file to open after the login. Asking for the help or the version is answered before
// any window or drive exists, so it works without a display and leaves no drive behind.
class ProgramOptions {
public:
    enum class Program { Tabrix, Webrova };
    explicit ProgramOptions(Program program);

    // The version all three programs give: "1.0.2".
    static QString versionNumber();

    // The command line as main() receives it, before the window system takes its options.
    static QStringList argumentsOf(int argc, char** argv);
    // Whether the arguments ask for the help or the version: the program then prints
    // informationText() and ends.
    static bool asksForInformation(const QStringList& arguments);
    // The help or the version the arguments ask for. The help names the program as it was
    // started, so the application object must exist.
    QString informationText(const QStringList& arguments);

    // What both programs do first: name themselves and their version, and answer the help or
    // the version when asked (printed on standard output). The exit status when the program is
    // to end there.
    std::optional<int> answerInformation(int argc, char** argv);
    // Once the application object exists: reads its arguments, and when they are not understood
    // says so on standard error and gives the exit status.
    std::optional<int> readOrRefuse(const QStringList& arguments);

    // Reads the arguments the window system left. False when they are not understood;
    // errorText() then says why.
    bool read(const QStringList& arguments);
    QString errorText() const { return error_; }
    // The file to open, as an absolute path; empty when none was named.
    QString file() const { return file_; }

private:
    Program program_;
    QCommandLineParser parser_;
    QString error_;
    QString file_;
};

}  // namespace vorn
