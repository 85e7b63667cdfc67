/*
 * Turns a typed answer into a delimiter. askDelimiter keeps showing the input box, offering a
 * comma, until delimiterFromAnswer accepts the answer, and stops on cancel or an empty answer.
 */
#include "output/delimiter_choice.h"

#include <QList>

#include "workspace/services.h"

namespace vorn {

namespace {

const QString kTitle = QStringLiteral("Delimiter");
const QString kPrompt =
    QStringLiteral("Type the character that separates the values (Tab for a tab)");
const QString kRule =
    QStringLiteral("The delimiter is one character, not a double quote or a line break.\n");

}  // namespace

std::optional<QString> delimiterFromAnswer(const QString& answer) {
    // Checked before the length test, because "Tab" is three characters and would otherwise be
    // refused.
    if (answer.compare(QLatin1String("tab"), Qt::CaseInsensitive) == 0 ||
        answer == QLatin1String("\\t")) {
        return QStringLiteral("\t");
    }
    // One character may take two UTF-16 units.
    if (answer.toUcs4().size() != 1 || answer == QLatin1String("\"") ||
        answer == QLatin1String("\r") || answer == QLatin1String("\n")) {
        return std::nullopt;
    }
    return answer;
}

std::optional<QString> askDelimiter(Services& services) {
    QString prompt = kPrompt;
    for (;;) {
        const std::optional<QString> answer =
            services.inputBox(prompt, kTitle, QStringLiteral(","));
        if (!answer || answer->isEmpty()) {
            return std::nullopt;
        }
        if (std::optional<QString> delimiter = delimiterFromAnswer(*answer)) {
            return delimiter;
        }
        // The rule is placed before the plain prompt, so it appears once however many bad answers
        // follow.
        prompt = kRule + kPrompt;
    }
}

}  // namespace vorn
