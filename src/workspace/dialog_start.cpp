/*
 * Picks a file dialog's opening folder and proposed name from a request's initial name and the
 * last folder.
 */
#include "workspace/dialog_start.h"

#include <QDir>
#include <QFileInfo>

namespace vorn {

namespace {

bool isPattern(const QString& name) {
    return name.contains(QLatin1Char('*')) || name.contains(QLatin1Char('?')) ||
           name.contains(QLatin1Char('['));
}

}  // namespace

DialogStart dialogStart(const QString& initialName, const QString& lastFolder) {
    DialogStart start{lastFolder.isEmpty() ? QDir::homePath() : lastFolder, QString()};
    const QFileInfo initial(initialName);
    if (initialName.contains(QLatin1Char('/')) && initial.isAbsolute() &&
        QFileInfo(initial.absolutePath()).isDir()) {
        start.folder = initial.absolutePath();
    }
    // A name holding *, ? or [ is never proposed.
    if (!initial.fileName().isEmpty() && !isPattern(initial.fileName())) {
        start.proposedName = initial.fileName();
    }
    return start;
}

}  // namespace vorn
