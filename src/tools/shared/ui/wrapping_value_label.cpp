/*
 * A label that shows a number wrapped at any character, right-aligned, when it is too wide for its
 * space. It reports a height for each width, so a layout can give it as many lines as the wrapped
 * text needs. sizeHint asks for the text's full width, capped at widestLine_. The same kFlags are
 * used for measuring in heightForWidth and for drawing in paintEvent, so the measured height
 * matches the lines that are painted.
 */
#include "tools/shared/ui/wrapping_value_label.h"

#include <QPainter>
#include <QStyle>
#include <climits>

namespace vorn {

namespace {

constexpr int kFlags = Qt::AlignRight | Qt::AlignTop | Qt::TextWrapAnywhere;

}  // namespace

WrappingValueLabel::WrappingValueLabel(int widestLine, QWidget* parent)
    : QLabel(parent), widestLine_(widestLine) {
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
}

int WrappingValueLabel::textWidth() const {
    return fontMetrics().horizontalAdvance(text());
}

int WrappingValueLabel::heightForWidth(int width) const {
    const QMargins margins = contentsMargins();
    // Kept at least 1 so boundingRect always gets a positive width, even when the margins take up
    // the whole width.
    const int inner = std::max(1, width - margins.left() - margins.right());
    // The INT_MAX / 4 height leaves the measurement unbounded in height. Empty text is measured as
    // "0", so an empty label keeps the height of one line.
    const QRect needed = fontMetrics().boundingRect(
        QRect(0, 0, inner, INT_MAX / 4), kFlags, text().isEmpty() ? QStringLiteral("0") : text());
    return needed.height() + margins.top() + margins.bottom();
}

QSize WrappingValueLabel::sizeHint() const {
    const QMargins margins = contentsMargins();
    // For example, a 900 px figure with widestLine_ 300 asks for 300 plus margins, and
    // heightForWidth then counts its wrapped lines. A 50 px figure asks for 50, unless
    // minimumWidth is larger.
    const int width = std::max(minimumWidth(), std::min(textWidth(), widestLine_)) +
                      margins.left() + margins.right();
    return {width, heightForWidth(width)};
}

QSize WrappingValueLabel::minimumSizeHint() const {
    return {minimumWidth(), fontMetrics().height()};
}

void WrappingValueLabel::paintEvent(QPaintEvent* event) {
    // A fitting text is left to QLabel, which keeps the constructor's vertical centring and the
    // label's usual selection.
    if (textWidth() <= contentsRect().width()) {
        QLabel::paintEvent(event);
        return;
    }
    QPainter painter(this);
    painter.setPen(palette().color(foregroundRole()));
    painter.drawText(contentsRect(), kFlags, text());
}

}  // namespace vorn
