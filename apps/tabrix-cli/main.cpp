// tabrix-cli: lists and converts Access tables with the reader the input source window uses.
#include <QCoreApplication>
#include <QTextStream>
#include <cstdio>

#include "intake/access_cli.h"

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);
    QTextStream err(stderr);
    const int status = vorn::runTabrixCli(QCoreApplication::arguments().mid(1), out, err);
    out.flush();
    err.flush();
    return status;
}
