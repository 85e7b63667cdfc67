/*
 * Stops both text box classes from taking in pasted or dropped data that lists no format. The
 * check and the insertion each refuse such data before the Qt base class sees it.
 */
#include "qt/text_boxes.h"

#include <QMimeData>

namespace vorn {

bool hasInsertableFormat(const QMimeData* source) {
    // Null data counts as uninsertable too.
    return source != nullptr && !source->formats().isEmpty();
}

bool TextBox::canInsertFromMimeData(const QMimeData* source) const {
    return hasInsertableFormat(source) && QTextEdit::canInsertFromMimeData(source);
}

void TextBox::insertFromMimeData(const QMimeData* source) {
    if (hasInsertableFormat(source)) {
        QTextEdit::insertFromMimeData(source);
    }
}

bool PlainTextBox::canInsertFromMimeData(const QMimeData* source) const {
    return hasInsertableFormat(source) && QPlainTextEdit::canInsertFromMimeData(source);
}

void PlainTextBox::insertFromMimeData(const QMimeData* source) {
    if (hasInsertableFormat(source)) {
        QPlainTextEdit::insertFromMimeData(source);
    }
}

}  // namespace vorn
