#pragma once

#include <QString>
#include <QStringList>
#include <utility>
#include <vector>

class QTextStream;

namespace vorn::cli {

// The plain output's layouts, for people reading a terminal.

// Rows of a caption and a value, the values lined up, indented by two.
void writeCaptioned(QTextStream& out, const std::vector<std::pair<QString, QString>>& rows);

// A table: the first column left-aligned, the others right-aligned, indented by two.
void writeTable(QTextStream& out, const std::vector<QStringList>& rows);

}  // namespace vorn::cli
