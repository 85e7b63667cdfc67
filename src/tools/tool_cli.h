#pragma once

#include <QHash>
#include <QJsonObject>
#include <QString>
#include <QStringList>
#include <optional>

#include "intake/native_format.h"

class QTextStream;

namespace vorn {

// Exit statuses of tabrix-cli's commands.
inline constexpr int kCliDone = 0;
inline constexpr int kCliFailed = 1;
inline constexpr int kCliMisused = 2;

// A tool command's arguments: the plain ones in order, the "--name value" options by name, and
// whether "--json" asked for one JSON object instead of plain lines.
struct ToolArguments {
    QStringList positional;
    QHash<QString, QString> options;
    bool json = false;

    // The option's number, the fallback when it is absent, nothing when it is not a number.
    std::optional<double> number(const QString& name, std::optional<double> fallback = {}) const;
};

// Nothing when an option is not one of `known` or lacks its value.
std::optional<ToolArguments> parseToolArguments(const QStringList& arguments,
                                                const QStringList& known);

// The input at path, of any kind the command line reads, or nothing after telling err why not.
std::optional<NativeMatrix> readMatrixFile(const QString& path, QTextStream& err);
// The field (1-based) whose identifier is `field`, or, failing that, whose number it is;
// nothing after telling err.
std::optional<int> findField(const NativeMatrix& matrix, const QString& field, QTextStream& err);

void writeJson(QTextStream& out, const QJsonObject& object);

}  // namespace vorn
