/*
 * Helpers for the command-line tools: argument parsing into positional values, named options and a
 * JSON flag; loading a data file into a NativeMatrix; finding a field by identifier or number; and
 * writing one JSON object. Each failing helper writes its reason to the caller's err stream and
 * returns nothing, leaving the exit status to the caller.
 */
#include "tools/tool_cli.h"

#include <QDir>
#include <QJsonDocument>
#include <QTextStream>

#include "tools/cli/data_file.h"
#include "workspace/number_text.h"

namespace vorn {

// An absent option gives the fallback unchanged; a present one gives whatever readNumber makes of
// its text.
std::optional<double> ToolArguments::number(const QString& name,
                                            std::optional<double> fallback) const {
    const auto found = options.constFind(name);
    if (found == options.cend()) {
        return fallback;
    }
    return readNumber(*found);
}

std::optional<ToolArguments> parseToolArguments(const QStringList& arguments,
                                                const QStringList& known) {
    ToolArguments parsed;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString& argument = arguments[i];
        // "--json" is tested before the general "--" rule, so it alone takes no value.
        if (argument == QLatin1String("--json")) {
            parsed.json = true;
        } else if (argument.startsWith(QLatin1String("--"))) {
            const QString name = argument.mid(2);
            // Any other "--name" takes the next argument as its value, whatever it is: "--alpha
            // --json" stores "--json" as alpha. A repeated option replaces its earlier value.
            if (!known.contains(name) || i + 1 >= arguments.size()) {
                return std::nullopt;
            }
            parsed.options.insert(name, arguments[++i]);
        } else {
            parsed.positional << argument;
        }
    }
    return parsed;
}

std::optional<NativeMatrix> readMatrixFile(const QString& path, QTextStream& err) {
    QString problem;
    std::optional<stats::DataFile> file = stats::readDataFile(path, problem);
    if (!file) {
        err << QStringLiteral("%1: %2").arg(QDir::toNativeSeparators(path), problem) << Qt::endl;
        return std::nullopt;
    }
    NativeMatrix matrix;
    // The counts are taken from the file before its matrix is moved out of it.
    matrix.records = file->records();
    matrix.fields = file->fields();
    matrix.texts = std::move(file->matrix);
    return matrix;
}

std::optional<int> findField(const NativeMatrix& matrix, const QString& field, QTextStream& err) {
    // Identifiers are tried first, so a field whose identifier is "2" wins over field number 2.
    for (int f = 1; f <= matrix.fields; ++f) {
        if (matrix.fieldId(f) == field) {
            return f;
        }
    }
    bool isNumber = false;
    const int number = field.toInt(&isNumber);
    if (isNumber && number >= 1 && number <= matrix.fields) {
        return number;
    }
    err << QStringLiteral("The database has no field %1.").arg(field) << Qt::endl;
    return std::nullopt;
}

void writeJson(QTextStream& out, const QJsonObject& object) {
    // Indented output, as UTF-8 text on the stream.
    out << QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Indented));
}

}  // namespace vorn
