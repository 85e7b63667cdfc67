/*
 * Builds the print window over a snapshot: the constructor fills sheet_.grdPrint from the model's
 * CCost and the session's ws, then lays out a centred title box on top, a fixed-width side column
 * with the record range boxes and the command buttons, and a grid view of the copied sheet. The
 * buttons hand control to session-level calls, and the close box clicks Command1. Printing moves
 * the edited title and range texts into sheet_, passes sheet_ to printRecords with the current
 * time, then shows the range sheet_ holds afterwards.
 */
#include "present/ui/print_window.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTextEdit>
#include <QVBoxLayout>

#include "qt/app_icon.h"
#include "qt/close_box.h"
#include "qt/control_makers.h"
#include "qt/design_name.h"
#include "qt/fonts.h"
#include "qt/grid_view.h"
#include "qt/text_boxes.h"
#include "qt/window_placement.h"
#include "workspace/console_model.h"
#include "workspace/tabrix_session.h"

namespace vorn {

namespace {

constexpr QSize kPreferredSize(1120, 720);
// Shared by the range frame and the command column, so the two line up at one width.
constexpr int kCommandWidth = 290;

// Makes a red range box that takes its label's text as its accessible name and becomes the label's
// buddy, so a shortcut in the label's text would move focus to the box.
QLineEdit* rangeBox(const char* designName, QLabel* label) {
    auto* box = withDesignName(new QLineEdit, designName);
    setTextColor(box, kRed);
    box->setAccessibleName(label->text());
    label->setBuddy(box);
    return box;
}

// The title box shows line breaks as the platform writes them; the printer takes either.
QString shownText(QString text) {
    // For example, "Title\r\n" is shown as "Title\n"; printNow reads the box back with
    // toPlainText, so the sheet gets the normalised form.
    return text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
}

}  // namespace

PrintWindow::PrintWindow(Session& session, ConsoleModel& model, QWidget* parent)
    : QWidget(parent), session_(session) {
    withDesignName(this, "frmPrint");
    centreOnFirstShow(this);
    setWindowTitle(QStringLiteral("Tabrix Print"));
    setWindowIcon(tabrixIcon());
    // The copy must come first: the grid view made next shows sheet_.grdPrint as this call leaves
    // it.
    copyForPrinting(model.CCost, session.ws, sheet_.grdPrint);

    grdPrint = withDesignName(new GridView(sheet_.grdPrint), "grdPrint");
    grdPrint->setAccessibleName(QStringLiteral("Print Grid"));

    auto* side = new QVBoxLayout;
    side->setSpacing(14);
    side->addWidget(buildRange());
    side->addWidget(buildCommands());
    side->addStretch();

    auto* body = new QHBoxLayout;
    body->setSpacing(16);
    body->addLayout(side);
    // Stretch 1 gives the grid all the spare width, while the side column keeps the width its
    // parts are fixed to.
    body->addWidget(grdPrint, 1);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(16, 14, 16, 16);
    layout->setSpacing(12);
    layout->addWidget(buildTitle());
    // The title has a fixed height, so any extra window height goes to the body.
    layout->addLayout(body, 1);
    resize(kPreferredSize);

    // These connections must follow the build calls, which create the buttons; before them the
    // button pointers are still null.
    connect(cmdPrintNow, &QPushButton::clicked, this, [this] { printNow(); });
    connect(cmdDateTime, &QPushButton::clicked, this,
            [this] { cmdDateTime->setText(dateTimeCaption(QDateTime::currentDateTime())); });
    connect(Command1, &QPushButton::clicked, this, [this] { continueEditing(session_); });
    // Closing from the title bar acts as Continue EDIT rather than closing the window.
    onCloseBox(this, Command1);
    connect(cmdHome, &QPushButton::clicked, this, [this] { goHome(session_); });
    connect(Command2, &QPushButton::clicked, this, [this] { exitFromPrinting(session_); });
}

// The grid view goes before the copy it shows, which the window's members hold.
PrintWindow::~PrintWindow() {
    // Members such as sheet_ are destroyed before the QWidget base deletes its children, so
    // without this the grid view would outlive the data it shows.
    delete grdPrint;
}

// The height works out as two line spacings plus 20 pixels, so a font with 30-pixel line spacing
// gives an 80-pixel box.
QWidget* PrintWindow::buildTitle() {
    txtTitle = withDesignName(new TextBox, "txtTitle");
    txtTitle->setAcceptRichText(false);
    txtTitle->setAccessibleName(QStringLiteral("Title"));
    setPoints(txtTitle, 20, true);
    setTextColor(txtTitle, kRed);
    txtTitle->setPlainText(shownText(sheet_.txtTitle));
    // Alignment goes into the document's default option, so every paragraph is centred, including
    // ones typed later.
    QTextOption centred = txtTitle->document()->defaultTextOption();
    centred.setAlignment(Qt::AlignHCenter);
    txtTitle->document()->setDefaultTextOption(centred);
    // Room for two lines of the title: the default ends with a line break.
    txtTitle->setFixedHeight(QFontMetrics(txtTitle->font()).lineSpacing() * 2 + 20);
    return txtTitle;
}

// Puts the two labelled range boxes in a two-by-two grid inside Frame1.
QWidget* PrintWindow::buildRange() {
    Frame1 = makeFrame(QStringLiteral("Print Range"), "Frame1");
    lblFrom = withDesignName(new QLabel(QStringLiteral("FROM Record ID")), "lblFrom");
    lblTo = withDesignName(new QLabel(QStringLiteral("TO     Record ID")), "lblTo");
    Text1 = rangeBox("Text1", lblFrom);
    Text2 = rangeBox("Text2", lblTo);
    auto* grid = new QGridLayout(Frame1);
    grid->setHorizontalSpacing(10);
    grid->setVerticalSpacing(10);
    grid->addWidget(lblFrom, 0, 0);
    grid->addWidget(Text1, 0, 1);
    grid->addWidget(lblTo, 1, 0);
    grid->addWidget(Text2, 1, 1);
    Frame1->setFixedWidth(kCommandWidth);
    return Frame1;
}

QWidget* PrintWindow::buildCommands() {
    cmdPrintNow = makeButton(QStringLiteral("Print Now"), "cmdPrintNow");
    // Doubled, or the ampersand would turn into a keyboard shortcut instead of being shown.
    cmdDateTime = makeButton(QStringLiteral("Current Date && Time"), "cmdDateTime");
    Command1 = makeButton(QStringLiteral("Continue EDIT"), "Command1");
    cmdHome = makeButton(QStringLiteral("Home"), "cmdHome");
    Command2 = makeButton(QStringLiteral("EXIT"), "Command2");
    // Only Print Now and EXIT are painted red with white text; the other buttons keep the default
    // look.
    paintButton(cmdPrintNow, kRed, kWhite);
    paintButton(Command2, kRed, kWhite);

    auto* commands = new QWidget;
    auto* column = new QVBoxLayout(commands);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(10);
    // Auto-default is turned off so that none of these buttons claims Return as a default button.
    for (QPushButton* button : {cmdPrintNow, cmdDateTime, Command1, cmdHome, Command2}) {
        button->setMinimumHeight(34);
        button->setAutoDefault(false);
        column->addWidget(button);
    }
    commands->setFixedWidth(kCommandWidth);
    return commands;
}

// The boxes are refreshed from sheet_ afterwards, so they show whatever range printRecords leaves
// there. The title is not refreshed.
void PrintWindow::printNow() {
    sheet_.txtTitle = txtTitle->toPlainText();
    sheet_.Text1 = Text1->text();
    sheet_.Text2 = Text2->text();
    printRecords(session_, sheet_, QDateTime::currentDateTime());
    Text1->setText(sheet_.Text1);
    Text2->setText(sheet_.Text2);
}

}  // namespace vorn
