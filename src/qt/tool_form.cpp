/*
 * Lays out a tool window on a grey background: a centred red-on-white heading above a column of
 * captioned boxes beside a column of buttons. The constructor prepares the window, the heading and
 * two grids, and the add methods fill those grids row by row. finish() must come last, because
 * only it puts the grids into the window's layout, sizes the window and focuses the first editable
 * box.
 */
#include "qt/tool_form.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "qt/control_makers.h"
#include "qt/design_name.h"
#include "qt/fonts.h"

namespace vorn {

ToolForm::ToolForm(QWidget* window, const QString& heading, const char* headingName)
    : window_(window), boxes_(new QGridLayout), buttons_(new QGridLayout) {
    window->setAutoFillBackground(true);
    QPalette grey = window->palette();
    grey.setColor(QPalette::Window, QColor(0xC0, 0xC0, 0xC0));
    window->setPalette(grey);
    title = withDesignName(new QLabel(heading), headingName);
    title->setFont(namedFont(QStringLiteral("Arial"), 20, true));
    title->setAlignment(Qt::AlignCenter);
    title->setStyleSheet(QStringLiteral("color: red; background: white; padding: 8px;"));
    boxes_->setHorizontalSpacing(12);
    boxes_->setVerticalSpacing(10);
    buttons_->setVerticalSpacing(12);
}

QLineEdit* ToolForm::addBox(const QString& caption, const char* labelName, const char* boxName) {
    auto* label = withDesignName(new QLabel(caption), labelName);
    auto* box = withDesignName(new QLineEdit, boxName);
    box->setAccessibleName(caption);
    box->setFixedWidth(140);
    // The buddy lets the caption's mnemonic move focus to the box.
    label->setBuddy(box);
    boxes_->addWidget(label, boxRow_, 0, Qt::AlignRight);
    boxes_->addWidget(box, boxRow_++, 1);
    // Remembers the first box added so finish() can focus it.
    if (firstInput_ == nullptr) {
        firstInput_ = box;
    }
    return box;
}

QLineEdit* ToolForm::addInformationBox(const QString& caption, const char* labelName,
                                       const char* boxName) {
    QLineEdit* box = addBox(caption, labelName, boxName);
    box->setReadOnly(true);
    box->setFocusPolicy(Qt::ClickFocus);
    // A read-only box is never the focus target. If it was the first box, the next editable box
    // added takes its place.
    if (firstInput_ == box) {
        firstInput_ = nullptr;
    }
    return box;
}

QLabel* ToolForm::addNote(const QString& text, const char* designName) {
    auto* note = withDesignName(new QLabel(text), designName);
    // The note spans both columns of its own row.
    boxes_->addWidget(note, boxRow_++, 0, 1, 2);
    return note;
}

QPushButton* ToolForm::addButton(const QString& caption, const char* designName) {
    QPushButton* button = makeButton(caption, designName);
    button->setMinimumHeight(36);
    button->setMinimumWidth(260);
    buttons_->addWidget(button, buttonRow_++, 0);
    return button;
}

void ToolForm::finish() {
    auto* body = new QHBoxLayout;
    body->addStretch(1);
    body->addLayout(boxes_);
    body->addSpacing(60);
    body->addLayout(buttons_);
    body->addStretch(1);
    // Giving the row after the last button all the stretch keeps the buttons packed at the top.
    buttons_->setRowStretch(buttonRow_, 1);
    auto* layout = new QVBoxLayout(window_);
    layout->setContentsMargins(30, 20, 30, 30);
    layout->setSpacing(30);
    layout->addWidget(title);
    layout->addLayout(body);
    layout->addStretch(1);
    window_->resize(900, 560);
    if (firstInput_ != nullptr) {
        firstInput_->setFocus();
    }
}

}  // namespace vorn
