/*
 * The passkey command checks --width and --class, has passwordTable build a table of passwords,
 * and formats it as one JSON object or as tab-separated lines. The text goes to standard output,
 * or with --out to a file. That file is opened through POSIX calls so that it ends up readable and
 * writable by its owner alone and a symbolic link at that path is not followed.
 */
#include <QDir>
#include <QFile>
#include <QTextStream>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "cli/command.h"
#include "cli/commands.h"
#include "cli/exit_status.h"
#include "cli/json_output.h"
#include "tools/passkey/passkey_table.h"

namespace vorn::cli {

namespace {

// The window's width box holds a 16-bit whole number.
constexpr qint64 kMostPasswordWidth = 32767;

// "none" stands for option 0, then the caption of each option from 1 to kPassKeyClasses - 1; the
// same list feeds the option help and the error for an unknown class.
QString classNames() {
    QStringList names{QStringLiteral("none")};
    for (int option = 1; option < kPassKeyClasses; ++option) {
        names << passKeyCaption(option);
    }
    return names.join(QStringLiteral(", "));
}

QString tableText(const Invocation& invocation, const std::vector<QStringList>& table, int option,
                  int width) {
    if (invocation.json()) {
        return invocation.jsonText(
            {{QStringLiteral("class"), passKeyCaption(option)},
             {QStringLiteral("width"), width},
             {QStringLiteral("bits"), passwordBits(option, width)},
             {QStringLiteral("months"), jsonStrings(monthNames())},
             {QStringLiteral("days"),
              jsonArray(table, [](const QStringList& day) { return jsonStrings(day); })}});
    }
    // Plain lines show control characters as pictures, so the table stays 31 lines of 13
    // columns; the JSON form keeps every character as it is.
    QString text = QStringLiteral("Day\t") + monthNames().join(QLatin1Char('\t')) + u'\n';
    // Days are numbered from 1 and each row follows the month headings in order; visiblePassword
    // only changes how a password is shown in the plain form.
    for (std::size_t d = 0; d < table.size(); ++d) {
        QStringList shown;
        for (const QString& password : table[d]) {
            shown << visiblePassword(password);
        }
        text += QString::number(d + 1) + u'\t' + shown.join(QLatin1Char('\t')) + u'\n';
    }
    return text;
}

// Writes the file afresh with owner-only permissions, whatever permissions it had before; a
// symbolic link in its place is refused rather than followed.
bool writePrivately(const QString& path, const QByteArray& bytes) {
    // encodeName gives the bytes the file system expects for the path.
    const QByteArray name = QFile::encodeName(path);
    // O_NOFOLLOW makes the open fail when the last part of the path is a symbolic link. The mode
    // only applies when the file is created, and O_TRUNC empties a file that already exists.
    const int fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC,
                          S_IRUSR | S_IWUSR);
    if (fd < 0) {
        return false;
    }
    // An existing file keeps its old permissions through open, so fchmod sets owner-only read and
    // write on every run.
    bool ok = ::fchmod(fd, S_IRUSR | S_IWUSR) == 0;
    qsizetype written = 0;
    // write may take fewer bytes than asked, so the loop resumes from `written`; a zero or
    // negative return ends it as a failure.
    while (ok && written < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.constData() + written,
                                  static_cast<std::size_t>(bytes.size() - written));
        ok = n > 0;
        written += ok ? n : 0;
    }
    // close is evaluated before ok, so the descriptor is closed even after a failed write, and a
    // close failure also counts as failure.
    return ::close(fd) == 0 && ok;
}

// Width must be a whole number from 0 to 32767. Class names go through passKeyOption, which gives
// a negative value for any name it does not know.
int runPasskey(Invocation& invocation) {
    const std::optional<qint64> width =
        invocation.wholeNumber(QStringLiteral("width"), 0, kMostPasswordWidth);
    if (!width) {
        return invocation.status();
    }
    if (!invocation.isSet(QStringLiteral("class"))) {
        return invocation.misused(QStringLiteral("--class is required"));
    }
    const int option = passKeyOption(invocation.value(QStringLiteral("class")));
    if (option < 0) {
        return invocation.misused(QStringLiteral("--class is one of %1").arg(classNames()));
    }
    // Width 0 is allowed only for classes that do not need a first character.
    if (*width == 0 && needsFirstCharacter(option)) {
        return invocation.misused(
            QStringLiteral("a password of the class %1 has at least one character: --width 1 or "
                           "more")
                .arg(passKeyCaption(option)));
    }
    const int columns = static_cast<int>(*width);
    const QString text = tableText(invocation, passwordTable(option, columns), option, columns);
    const QString path = invocation.value(QStringLiteral("out"));
    // Without --out the table goes to standard output; the whole text is built first in either
    // case.
    if (path.isEmpty()) {
        invocation.out << text;
        return kDone;
    }
    if (!writePrivately(path, text.toUtf8())) {
        return invocation.failed(QDir::toNativeSeparators(path),
                                 QStringLiteral("could not be written"));
    }
    return kDone;
}

}  // namespace

// No positional arguments; everything comes through the three options.
const CommandSpec& passkeyCommand() {
    static const CommandSpec command{
        QStringLiteral("passkey"),
        QString(),
        QStringLiteral("a table of one-time passwords, one for each day of the year"),
        QStringLiteral(
            "A PassKey table: 31 days by 12 months of passwords of --width characters of the\n"
            "class --class, from the system's cryptographic generator. It goes to standard\n"
            "output, or to --out FILE, which is written readable by its owner only (a symbolic\n"
            "link in its place is refused).\n"
            "Plain output: a heading line (Day and the months), then one line a day, tabs\n"
            "between; control characters are shown as pictures.\n"
            "\nJSON: class, width, bits (the passwords' strength in bits), months (12 names) and\n"
            "days (31 lists of 12 passwords, every character as it is).\n"),
        {{QStringLiteral("width"), QStringLiteral("W"),
          QStringLiteral("characters in each password, 0 to 32767 (required)")},
         {QStringLiteral("class"), QStringLiteral("NAME"),
          QStringLiteral("the class of characters, one of %1 (required)").arg(classNames())},
         {QStringLiteral("out"), QStringLiteral("FILE"),
          QStringLiteral("write the table to FILE, for its owner only")}},
        0,
        0,
        runPasskey};
    return command;
}

}  // namespace vorn::cli
