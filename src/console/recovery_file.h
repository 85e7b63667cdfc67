#pragma once

#include <QDateTime>
#include <QString>
#include <variant>

#include "workspace/text_matrix.h"

namespace vorn {

// A matrix written aside while it was not kept in any file, so that a crash does not lose it.
//
// The file holds every text exactly as the grid holds it (Latin-1 or UTF-16, any character,
// line breaks and quotes included), the grid's size and the time it was taken, and ends on a
// BLAKE2b digest of everything before it: a file cut short or changed is known as damaged and is
// never read half.
struct RecoveredMatrix {
    TextMatrix texts;  // the grid's cells: identifiers in row 0 and column 0
    QDateTime takenAt;
};

// Writes the texts over `path` atomically. An empty string when it worked; else why not.
QString writeRecoveryFile(const QString& path, const FrozenTexts& texts, const QDateTime& takenAt);

// The matrix of a recovery file, or why it cannot be read (a phrase).
std::variant<RecoveredMatrix, QString> readRecoveryFile(const QString& path);

}  // namespace vorn
