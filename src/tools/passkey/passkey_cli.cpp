/*
 * Implements the passkey command. It checks the options, builds the password table for the chosen
 * class and width, renders it as tab-separated lines or as JSON, and prints it or writes it to a
 * file. Invalid use returns kCliMisused, bad data or a failed write returns kCliFailed, and
 * success returns kCliDone.
 */
#include "tools/passkey/passkey_cli.h"

#include <QDir>
#include <QJsonArray>
#include <QTextStream>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "tools/passkey/passkey_table.h"
#include "tools/tool_cli.h"
#include "tools/whole_number.h"

namespace vorn {

namespace {

// Each table entry is one day's row, whose columns stand under the month names. In JSON the rows
// go out as an array of arrays, beside the class caption, width, bits and month names.
QString tableText(const std::vector<QStringList>& table, int option, int width, bool json) {
    if (json) {
        QJsonArray days;
        for (const QStringList& day : table) {
            days.append(QJsonArray::fromStringList(day));
        }
        QString text;
        QTextStream stream(&text);
        writeJson(stream, {{QStringLiteral("class"), passKeyCaption(option)},
                           {QStringLiteral("width"), width},
                           {QStringLiteral("bits"), passwordBits(option, width)},
                           {QStringLiteral("months"), QJsonArray::fromStringList(monthNames())},
                           {QStringLiteral("days"), days}});
        stream.flush();
        return text;
    }
    // Plain lines show control characters as pictures, so the table stays 31 lines of 13
    // columns; the JSON form keeps every character as it is.
    QString text = QStringLiteral("Day\t") + monthNames().join(QLatin1Char('\t')) + u'\n';
    for (std::size_t d = 0; d < table.size(); ++d) {
        QStringList shown;
        for (const QString& password : table[d]) {
            shown << visiblePassword(password);
        }
        // Day numbers are the row index plus one.
        text += QString::number(d + 1) + u'\t' + shown.join(QLatin1Char('\t')) + u'\n';
    }
    return text;
}

// Writes the file afresh with owner-only permissions, whatever permissions it had before; a
// symbolic link in its place is refused rather than followed.
bool writePrivately(const QString& path, const QByteArray& bytes) {
    const QByteArray name = QFile::encodeName(path);
    // O_NOFOLLOW makes open fail on a symbolic link. The mode argument applies only when the file
    // is created, so fchmod sets it for an existing file too.
    const int fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC,
                          S_IRUSR | S_IWUSR);
    if (fd < 0) {
        return false;
    }
    bool ok = ::fchmod(fd, S_IRUSR | S_IWUSR) == 0;
    qsizetype written = 0;
    while (ok && written < bytes.size()) {
        // write may accept fewer bytes than asked, so the loop resumes where it stopped; a return
        // of 0 or -1 ends it as a failure.
        const ssize_t n = ::write(fd, bytes.constData() + written,
                                  static_cast<std::size_t>(bytes.size() - written));
        ok = n > 0;
        written += ok ? n : 0;
    }
    // The descriptor is closed even after a failed write, and an error from close also counts as
    // failure.
    return ::close(fd) == 0 && ok;
}

}  // namespace

int runPasskeyCommand(const QStringList& arguments, QTextStream& out, QTextStream& err) {
    const std::optional<ToolArguments> args = parseToolArguments(
        arguments, {QStringLiteral("width"), QStringLiteral("class"), QStringLiteral("out")});
    // A missing width or class, or any positional argument, counts as misuse rather than a data
    // error.
    if (!args || !args->positional.isEmpty() || !args->options.contains(QStringLiteral("width")) ||
        !args->options.contains(QStringLiteral("class"))) {
        return kCliMisused;
    }
    // A negative option means the class name was not recognised.
    const int option = passKeyOption(args->options.value(QStringLiteral("class")));
    if (option < 0) {
        err << "The class is one of none, Numeric, ALPHA, alpha, ALPHAalpha, Alpha-numeric, "
               "Symbols, FieldersChoice, FansyAnsi, Full ANSI."
            << Qt::endl;
        return kCliMisused;
    }
    const std::optional<qint16> width = toInteger16(args->options.value(QStringLiteral("width")));
    // Width 0 is refused only for classes that need a first character; negative widths and text
    // that toInteger16 rejects always fail.
    if (!width || *width < 0 || (*width == 0 && needsFirstCharacter(option))) {
        err << " Data error has been encountered - please repair and retry" << Qt::endl;
        return kCliFailed;
    }
    const QString text = tableText(passwordTable(option, *width), option, *width, args->json);
    const QString path = args->options.value(QStringLiteral("out"));
    // Without an out option, the table goes to the output stream.
    if (path.isEmpty()) {
        out << text;
        return kCliDone;
    }
    // The file receives the text encoded as UTF-8.
    if (!writePrivately(path, text.toUtf8())) {
        err << QStringLiteral("%1 could not be written.").arg(QDir::toNativeSeparators(path))
            << Qt::endl;
        return kCliFailed;
    }
    return kCliDone;
}

}  // namespace vorn
