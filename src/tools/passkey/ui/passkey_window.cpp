/*
 * Builds the PassKey window over a PassKeySheet: a grid view over the sheet's grid, an owner line
 * with a print button, and a command column holding the nine class options. Choosing an option
 * stores it in the workspace's PassKeyOption and refreshes the strength label. Generate and
 * Regenerate call the table code, then refresh the label and refit the columns. The label reads
 * the width from the grid's tag, so it reflects the last stored width. The event filter catches
 * resizes of the grid view, and these also refit the columns.
 */
#include "tools/passkey/ui/passkey_window.h"

#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyledItemDelegate>
#include <algorithm>

#include "present/ui/printing.h"
#include "qt/app_icon.h"
#include "qt/close_box.h"
#include "qt/commands.h"
#include "qt/control_makers.h"
#include "qt/design_name.h"
#include "qt/fonts.h"
#include "qt/grid_view.h"
#include "workspace/info_text.h"
#include "workspace/tabrix_session.h"
#include "workspace/workspace.h"

namespace vorn {

namespace {

// Shows control characters as pictures; the cells keep the real characters.
class VisiblePasswordDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QString displayText(const QVariant& value, const QLocale&) const override {
        return visiblePassword(value.toString());
    }
};

}  // namespace

PassKeyWindow::PassKeyWindow(Session& session, QWidget* parent)
    : QWidget(parent), session_(session) {
    withDesignName(this, "frmPassKey");
    setWindowTitle(QStringLiteral("PassKey"));
    setWindowIcon(tabrixIcon());
    setAutoFillBackground(true);
    QPalette grey = palette();
    grey.setColor(QPalette::Window, QColor(0xC0, 0xC0, 0xC0));
    setPalette(grey);

    // The line starts from the sheet's owner text, and the edit is copied back to the sheet only
    // when print is pressed.
    txtName = withDesignName(new QLineEdit(sheet_.txtName), "txtName");
    txtName->setAccessibleName(QStringLiteral("Owner"));
    txtName->setStyleSheet(QStringLiteral("color: red; background: black;"));
    txtName->setFont(namedFont(QStringLiteral("Arial"), 12, true));
    cmdPrint = makeButton(QStringLiteral("print"), "cmdPrint");
    setSmallFont(cmdPrint);

    grdPass = withDesignName(new GridView(sheet_.grdPass), "grdPass");
    grdPass->setAccessibleName(QStringLiteral("Password Table"));
    // The grid view is the delegate's parent, so the delegate is destroyed with the view.
    grdPass->setItemDelegate(new VisiblePasswordDelegate(grdPass));
    // Monospaced, so 1, l and I or 0 and O are told apart and every password lines up.
    sheet_.grdPass.setFont(
        FontSpec{QStringLiteral("DejaVu Sans Mono"), 8, false, false, false, false});
    grdPass->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    // The filter lets fitColumns run again whenever the view is resized.
    grdPass->installEventFilter(this);

    auto* top = new QHBoxLayout;
    top->addWidget(txtName, 1);
    top->addWidget(cmdPrint);
    auto* body = new QHBoxLayout;
    body->addWidget(buildCommands());
    body->addWidget(grdPass, 1);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(12, 10, 12, 12);
    layout->addLayout(top);
    layout->addLayout(body, 1);
    resize(1240, 780);

    onCommand(cmdCompute, [this] {
        // The result is not checked, so the label and column widths are refreshed after a failed
        // run as well.
        generatePassKeys(session_, sheet_);
        showStrength();
        fitColumns();
    });
    onCommand(cmdRegen, [this] {
        regeneratePassKeys(session_, sheet_);
        showStrength();
        fitColumns();
    });
    // CLEAR leaves the column widths and the strength label as they are.
    onCommand(cmdAway, [this] { clearPassKeys(sheet_); });
    onCommand(cmdPrint, [this] {
        sheet_.txtName = txtName->text();
        printForm(*this, session_.services);
    });
    onCommand(cmdWhat, [this] {
        showInformation(InfoUses::passKey(), session_.infoWindows.textBox("frmPassKeyInfo"),
                        session_.drive, session_.files, session_.services);
    });
    onCommand(cmdBack, [this] {
        session_.windows.unloadPassKey();
        session_.windows.showConsole();
    });
    // The title bar's close box runs the same command as Return to Spreadsheet.
    onCloseBox(this, cmdBack);
    // The first label uses whatever option the workspace holds and the width in the tag, which is
    // 0 before any ask.
    showStrength();
}

PassKeyWindow::~PassKeyWindow() {
    // The view was built over sheet_.grdPass. As a child it would otherwise be deleted only in
    // ~QWidget, after sheet_ is destroyed, so it is deleted here first. Deleting it also removes
    // it from this widget's children.
    delete grdPass;
}

QWidget* PassKeyWindow::buildCommands() {
    auto* panel = new QWidget;
    auto* column = new QVBoxLayout(panel);
    column->setContentsMargins(0, 0, 0, 0);
    cmdWhat = makeButton(QStringLiteral("What is PassKey?"), "cmdWhat");
    Frame1 = makeFrame(QStringLiteral("Password content"), "Frame1");
    auto* optionColumn = new QVBoxLayout(Frame1);
    for (int option = 1; option < kPassKeyClasses; ++option) {
        const QByteArray name = "Option" + QByteArray::number(option);
        QRadioButton* button = makeOption(passKeyCaption(option), name.constData());
        options.push_back(button);
        optionColumn->addWidget(button);
        // Each handler captures its own option number. Choosing a class only stores it and updates
        // the label; the table stays until the next Generate.
        classes_.addStaying(button, [this, option] {
            session_.ws.PassKeyOption = option;
            showStrength();
        });
    }
    cmdCompute = makeButton(QStringLiteral("Generate"), "cmdCompute");
    paintButton(cmdCompute, kGreen, kBlack);
    cmdAway = makeButton(QStringLiteral("CLEAR"), "cmdAway");
    paintButton(cmdAway, kRed, kWhite);
    cmdRegen = makeButton(QStringLiteral("Regenerate"), "cmdRegen");
    cmdBack = makeButton(QStringLiteral("Return to Spreadsheet"), "cmdBack");
    lblStrength = withDesignName(new QLabel, "lblStrength");
    lblStrength->setWordWrap(true);
    column->addWidget(cmdWhat);
    column->addWidget(Frame1);
    for (QPushButton* button : {cmdCompute, cmdAway, cmdRegen, cmdBack}) {
        button->setMinimumHeight(32);
        column->addWidget(button);
    }
    column->addWidget(lblStrength);
    column->addStretch(1);
    // The fixed width keeps the command column steady while the grid takes the rest of the window.
    panel->setFixedWidth(210);
    return panel;
}

bool PassKeyWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == grdPass && event->type() == QEvent::Resize) {
        fitColumns();
    }
    // The event is always passed on, so the view still handles its own resize.
    return QWidget::eventFilter(watched, event);
}

// Passwords that fit share the table's width; wider ones keep their own and the table scrolls
// sideways, so no password is ever shown cut short.
void PassKeyWindow::fitColumns() {
    QHeaderView* header = grdPass->horizontalHeader();
    // Switching to Interactive first lets ResizeToContents measure what each column needs.
    header->setSectionResizeMode(QHeaderView::Interactive);
    header->resizeSections(QHeaderView::ResizeToContents);
    int widest = 0;
    for (int c = 0; c < header->count(); ++c) {
        widest = std::max(widest, header->sectionSize(c));
    }
    // Every column at the widest width must fit the viewport. In an 800 px view, 13 columns of 60
    // px need 780 px and stretch; 13 columns of 70 px need 910 px, so they keep their measured
    // sizes and the table scrolls.
    if (widest * header->count() <= grdPass->viewport()->width()) {
        header->setSectionResizeMode(QHeaderView::Stretch);
    }
}

void PassKeyWindow::showStrength() {
    const int option = session_.ws.PassKeyOption;
    // QString::toInt gives 0 for an empty or non-numeric tag, so before the first ask the label
    // reads width 0 and 0.0 bits.
    const int width = sheet_.grdPass.tag().toInt();
    const QString name = option == 0 ? QStringLiteral("no class chosen") : passKeyCaption(option);
    QString text = QStringLiteral("Strength of one password (%1, width %2): %3 bits")
                       .arg(name)
                       .arg(width)
                       .arg(passwordBits(option, width), 0, 'f', 1);
    // True for class 0, "FieldersChoice" and any option outside 0 .. 9, whose passwords repeat one
    // drawn character.
    if (passKeyCodes(option).empty()) {
        text += QStringLiteral(" - one character repeated: weak at any width");
    }
    lblStrength->setText(text);
}

}  // namespace vorn
