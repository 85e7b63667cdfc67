#pragma once

#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QString>
#include <QStringList>
#include <QTextStream>

#include "cli/tabrix_cli.h"

namespace vorn::testing {

// One run of tabrix-cli's commands in this process, as the program's main runs them: the exit
// status and everything written to standard output and standard error.
struct CliRun {
    int status = -1;
    QString out;
    QString err;
    QJsonObject json() const { return QJsonDocument::fromJson(out.toUtf8()).object(); }
    // The object of a one-field call from the JSON's list `listKey` ("summaries" of stats);
    // empty unless the list holds exactly one.
    QJsonObject only(const char* listKey) const {
        const QJsonArray list = json()[QLatin1String(listKey)].toArray();
        return list.size() == 1 ? list.first().toObject() : QJsonObject();
    }
};

inline CliRun runCli(const QStringList& arguments) {
    CliRun result;
    QTextStream out(&result.out);
    QTextStream err(&result.err);
    result.status = cli::runTabrixCli(arguments, out, err);
    out.flush();
    err.flush();
    return result;
}

// The summary of the one field a "stats --json" call names; the call must succeed.
inline QJsonObject statsSummary(const QStringList& arguments) {
    const CliRun r = runCli(arguments);
    EXPECT_EQ(r.status, 0) << r.err.toStdString();
    return r.only("summaries");
}

}  // namespace vorn::testing
