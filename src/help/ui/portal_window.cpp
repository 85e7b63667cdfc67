/*
 * Builds the portal window: a fixed-width form, centred in a maximised window. The form has three
 * rows, each made of a caption, a text box filled in from PortalActions' defaults, and a button,
 * followed by an exit button and an options button. The handlers read a box's text when the button
 * is clicked, so whatever the user typed or edited is used. Each button calls the matching
 * PortalActions function with that text.
 */
#include "help/ui/portal_window.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <tuple>

#include "help/portal_actions.h"
#include "qt/app_icon.h"
#include "qt/close_box.h"
#include "qt/design_name.h"
#include "qt/fonts.h"
#include "workspace/tabrix_session.h"

namespace vorn {

namespace {

// The form stays this wide while the maximised window around it grows.
constexpr int kFormWidth = 760;

QLabel* label(const QString& caption, const char* designName) {
    auto* control = withDesignName(new QLabel(caption), designName);
    // Every caption is set in 12 points.
    setPoints(control, 12);
    return control;
}

QLineEdit* textBox(const QString& text, const char* designName, const char* color,
                   QLabel* caption) {
    auto* box = withDesignName(new QLineEdit(text), designName);
    box->setStyleSheet(QStringLiteral("QLineEdit { color: %1; }").arg(QLatin1String(color)));
    setPoints(box, 12);
    // The accessible name is copied from the caption, so the caption's text must already be set.
    box->setAccessibleName(caption->text());
    // Makes the caption the box's buddy, so the two are linked.
    caption->setBuddy(box);
    return box;
}

QPushButton* button(const QString& caption, const char* designName) {
    auto* control = withDesignName(new QPushButton(caption), designName);
    setPoints(control, 11);
    // A shared minimum width keeps the buttons in column 1 the same size.
    control->setMinimumWidth(190);
    return control;
}

}  // namespace

PortalWindow::PortalWindow(Session& session, QWidget* parent) : QWidget(parent), session_(session) {
    withDesignName(this, "frmBug");
    setWindowTitle(QStringLiteral("Internet_Portal"));
    setWindowIcon(tabrixIcon());
    // Closing this window does not quit the application, even when it is the last one open.
    setAttribute(Qt::WA_QuitOnClose, false);

    auto* centred = new QHBoxLayout;
    centred->addStretch(1);
    centred->addWidget(buildForm());
    centred->addStretch(1);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(24, 24, 24, 24);
    // The stretches are 1 above and 2 below, so the form sits one third of the spare height from
    // the top; with 300 spare pixels, 100 go above it and 200 below.
    layout->addStretch(1);
    layout->addLayout(centred);
    layout->addStretch(2);

    wireCommands();
    // The window is maximised only once the layout is complete.
    setWindowState(Qt::WindowMaximized);
}

QWidget* PortalWindow::buildForm() {
    lblTitle = withDesignName(new QLabel(QStringLiteral("Activate Web Page or Mail via Outlook")),
                              "lblTitle");
    // The label's own font is copied, so only the size, bold and underline change.
    QFont titleFont = lblTitle->font();
    titleFont.setPointSizeF(18);
    titleFont.setBold(true);
    titleFont.setUnderline(true);
    lblTitle->setFont(titleFont);
    lblTitle->setAlignment(Qt::AlignCenter);

    lblURL = label(QStringLiteral("Internet URL Address"), "lblURL");
    Text1 = textBox(PortalActions::defaultWebPage(), "Text1", "blue", lblURL);
    Text1->setToolTip(QStringLiteral("Any WEB Page"));
    cmdURL = button(QStringLiteral("Go to WEB page"), "cmdURL");

    lblBug = label(QStringLiteral("Send a Bug (Uses MS Outlook)"), "lblBug");
    Text2 = textBox(PortalActions::defaultMailText(), "Text2", "red", lblBug);
    cmdBUG = button(QStringLiteral("Mail via Outlook"), "cmdBUG");
    cmdBUG->setToolTip(QStringLiteral("USING Microsoft OFFICE"));

    Label1 = label(QStringLiteral("Go to the TABRIX Spreadsheet System"), "Label1");
    Text3 = textBox(PortalActions::tabrixProgramPath(), "Text3", "red", Label1);
    QFont bold = Text3->font();
    bold.setBold(true);
    Text3->setFont(bold);
    Command2 = button(QStringLiteral("Go to Tabrix"), "Command2");

    cmdExit = button(QStringLiteral("Exit to Spreadsheet"), "cmdExit");
    cmdExit->setStyleSheet(QStringLiteral("QPushButton { color: red; }"));
    Command1 = button(QStringLiteral("Internet Options"), "Command1");

    // Each row: caption above, the text box and its button beside each other.
    auto* rows = new QGridLayout;
    rows->setHorizontalSpacing(12);
    rows->setVerticalSpacing(6);
    // The rows go: 0 caption, 1 box and button, 2 spacer, 3 caption, 4 box and button, 5 spacer, 6
    // caption, 7 box and button.
    int row = 0;
    for (const auto& [caption, box, action] :
         {std::tuple{lblURL, Text1, cmdURL}, std::tuple{lblBug, Text2, cmdBUG},
          std::tuple{Label1, Text3, Command2}}) {
        if (row > 0) {
            // No spacer goes before the first row; row is increased after it is used, so the
            // spacer takes its own row.
            rows->setRowMinimumHeight(row++, 14);
        }
        // The caption spans both columns, so it sits above the box and its button.
        rows->addWidget(caption, row++, 0, 1, 2);
        rows->addWidget(box, row, 0);
        rows->addWidget(action, row++, 1);
    }
    // Only column 0 stretches, so the text boxes take the spare width while the buttons keep their
    // minimum.
    rows->setColumnStretch(0, 1);

    auto* closing = new QHBoxLayout;
    closing->addWidget(Command1);
    closing->addStretch(1);
    closing->addWidget(cmdExit);

    auto* form = new QWidget;
    form->setFixedWidth(kFormWidth);
    auto* layout = new QVBoxLayout(form);
    layout->setSpacing(18);
    layout->addWidget(lblTitle);
    layout->addLayout(rows);
    layout->addSpacing(10);
    layout->addLayout(closing);
    return form;
}

void PortalWindow::wireCommands() {
    connect(cmdURL, &QPushButton::clicked, this,
            [this] { PortalActions::goToWebPage(session_, Text1->text()); });
    connect(cmdBUG, &QPushButton::clicked, this,
            [this] { PortalActions::mail(session_, Text2->text()); });
    connect(Command2, &QPushButton::clicked, this,
            [this] { PortalActions::goToTabrix(session_, Text3->text()); });
    onCloseBox(this, cmdExit);
    // This handler is connected after onCloseBox has been given cmdExit.
    connect(cmdExit, &QPushButton::clicked, this,
            [this] { PortalActions::exitToSpreadsheet(session_); });
    // "Internet Options" has nothing to set on this desktop.
}

}  // namespace vorn
