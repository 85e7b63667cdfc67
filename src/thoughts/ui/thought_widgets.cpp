/*
 * Shared makers for the banner, the red captions and the note boxes of the recall and search
 * windows, plus the line-ending conversion for text going into a note box.
 */
#include "thoughts/ui/thought_widgets.h"

#include <QLabel>
#include <QPlainTextEdit>

#include "qt/design_name.h"
#include "qt/fonts.h"
#include "qt/text_boxes.h"

namespace vorn {

QLabel* makeBanner(const char* designName) {
    auto* banner = withDesignName(new QLabel(QStringLiteral("Roamly++")), designName);
    banner->setFont(namedFont(QStringLiteral("Arial"), 20, true, false, true));
    banner->setAlignment(Qt::AlignCenter);
    banner->setStyleSheet(QStringLiteral("QLabel { color: white; background: red; }"));
    return banner;
}

QLabel* makeRedCaption(const QString& caption, const char* designName) {
    auto* label = withDesignName(new QLabel(caption), designName);
    label->setFont(namedFont(QStringLiteral("Arial"), 11, true));
    label->setStyleSheet(QStringLiteral("QLabel { color: red; }"));
    return label;
}

QPlainTextEdit* makeNoteBox(const char* designName, const QString& accessibleName,
                            const QString& toolTip, const char* background) {
    auto* box = withDesignName(new PlainTextBox, designName);
    box->setAccessibleName(accessibleName);
    box->setToolTip(toolTip);
    // Lines do not wrap and both scroll bars always show, so a long line scrolls sideways.
    box->setLineWrapMode(QPlainTextEdit::NoWrap);
    // Tab moves focus instead of inserting a tab character, which the windows' tab orders rely on.
    box->setTabChangesFocus(true);
    box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    box->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    box->setFont(namedFont(QStringLiteral("DejaVu Sans"), 11));
    // background is put into the style sheet as given, so it must be a colour that Qt style sheets
    // accept.
    box->setStyleSheet(
        QStringLiteral("QPlainTextEdit { background: %1; }").arg(QLatin1String(background)));
    return box;
}

// Thoughts arrive with CR LF line ends. Each CR LF pair becomes a single LF, and a lone CR is left
// as it is.
QString toBoxText(const QString& crlfText) {
    QString text = crlfText;
    return text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

}  // namespace vorn
