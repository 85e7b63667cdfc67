#pragma once

#include <QPlainTextEdit>
#include <QTextEdit>

class QMimeData;

namespace vorn {

// Whether pasted or dropped data can go into a text box. Data that offers no format at all is
// what the X11 clipboard hands out while nobody owns it (an empty clipboard); Qt 6.4's text
// control reads the first format of what it inserts without looking, and Ctrl+V then crashed.
bool hasInsertableFormat(const QMimeData* source);

// The program's multi-line text boxes: QTextEdit and QPlainTextEdit that take in only data with
// a format, so Ctrl+V, the context menu's Paste, a middle click or a drop with an empty
// clipboard do nothing instead of crashing. Every multi-line box of the programs is one of these.
class TextBox : public QTextEdit {
    Q_OBJECT
public:
    explicit TextBox(QWidget* parent = nullptr) : QTextEdit(parent) {}

protected:
    bool canInsertFromMimeData(const QMimeData* source) const override;
    void insertFromMimeData(const QMimeData* source) override;
};

class PlainTextBox : public QPlainTextEdit {
    Q_OBJECT
public:
    explicit PlainTextBox(QWidget* parent = nullptr) : QPlainTextEdit(parent) {}
    explicit PlainTextBox(const QString& text, QWidget* parent = nullptr)
        : QPlainTextEdit(text, parent) {}

protected:
    bool canInsertFromMimeData(const QMimeData* source) const override;
    void insertFromMimeData(const QMimeData* source) override;
};

}  // namespace vorn
