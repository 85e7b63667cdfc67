#pragma once

#include <QJsonDocument>
#include <QJsonObject>
#include <QString>
#include <QStringList>
#include <QTextStream>

#include "intake/access_cli.h"

namespace vorn::testing {

// One run of tabrix-cli's commands in this process, as the program's main runs them: the exit
// status and everything written to standard output and standard error.
struct CliRun {
    int status = -1;
    QString out;
    QString err;
    QJsonObject json() const { return QJsonDocument::fromJson(out.toUtf8()).object(); }
};

inline CliRun runCli(const QStringList& arguments) {
    CliRun result;
    QTextStream out(&result.out);
    QTextStream err(&result.err);
    result.status = runTabrixCli(arguments, out, err);
    out.flush();
    err.flush();
    return result;
}

}  // namespace vorn::testing
