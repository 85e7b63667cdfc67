// tabrix-cli: tabrix's readers, writers and analyses for scripts, without windows.
#include <QCoreApplication>
#include <QTextStream>
#include <cstdio>

#include "cli/tabrix_cli.h"

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);
    QTextStream err(stderr);
    int status = vorn::cli::runTabrixCli(QCoreApplication::arguments().mid(1), out, err);
    out.flush();
    // Output lost on a full disk or a closed pipe is a failure the caller must hear of.
    if (out.status() != QTextStream::Ok || std::fflush(stdout) != 0 || std::ferror(stdout)) {
        err << "tabrix-cli: the output could not be written in full" << Qt::endl;
        status = status == 0 ? 1 : status;
    }
    err.flush();
    return status;
}
