/*
 * Builds the help window's widgets and passes clicks on to HelpTopics. Every reading sets
 * unloading_ before it calls into HelpTopics, because those calls unload the window through the
 * session. closeEvent then sees the flag and does not unload the window a second time. helpOn_
 * starts from helpOnStart() and is passed by reference to each topic or editing reading, and the
 * hidden txtHelpOn box mirrors it afterwards. The getting-started reading works on txtHelpText's
 * own content instead. The topic list stays hidden until "Help ON....." is pressed.
 */
#include "help/ui/help_window.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QTextEdit>
#include <QVBoxLayout>

#include "help/help_topics.h"
#include "qt/app_icon.h"
#include "qt/commands.h"
#include "qt/design_name.h"
#include "qt/fonts.h"
#include "qt/qt_colors.h"
#include "qt/text_boxes.h"
#include "qt/window_placement.h"
#include "workspace/grid_types.h"
#include "workspace/tabrix_session.h"

namespace vorn {

namespace {

// The background colour in OLE form; toQColor turns it into the colour the style sheet needs.
constexpr OleColor kPaleYellow = 0x00C0FFFF;
constexpr QSize kCornerBox(96, 24);
// The boxes are numbered 1 to 50, so Text1 has 51 slots and slot 0 stays null.
constexpr int kCornerBoxes = 50;
constexpr int kTopicListWidth = 230;

QPushButton* button(const QString& caption, const char* designName) {
    auto* control = withDesignName(new QPushButton(caption), designName);
    // A shared minimum width makes the three command buttons line up at the same size.
    control->setMinimumWidth(170);
    return control;
}

}  // namespace

// The flags make a fixed-size dialog with only a title and a close box.
HelpWindow::HelpWindow(Session& session, QWidget* parent)
    : QWidget(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint),
      session_(session),
      helpOn_(HelpTopics::helpOnStart()) {
    withDesignName(this, "frmHELP");
    centreOnFirstShow(this);
    setWindowTitle(QStringLiteral("Zelt/Basic"));
    setWindowIcon(tabrixIcon());
    // Closing this window does not quit the application, even when it is the last one open.
    setAttribute(Qt::WA_QuitOnClose, false);
    // Without WA_StyledBackground, a plain QWidget would not paint the style sheet's background.
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(QStringLiteral("#frmHELP { background: %1; }").arg(toQColor(kPaleYellow).name()));

    lblHelp = withDesignName(new QLabel(QStringLiteral("     HELP TOPICS")), "lblHelp");
    setPoints(lblHelp, 20, true);
    lblHelp->setStyleSheet(QStringLiteral("color: red;"));

    cmdGettingStarted = button(QStringLiteral("Getting_Started"), "cmdGettingStarted");
    cmdEdit = button(QStringLiteral("Editing the Database"), "cmdEdit");
    cdmHelp = button(QStringLiteral("Help ON....."), "cdmHelp");
    OKButton = withDesignName(new QPushButton(QStringLiteral("OK")), "OKButton");
    CancelButton = withDesignName(new QPushButton(QStringLiteral("Cancel")), "CancelButton");
    // As the default button, OK answers the Enter key.
    OKButton->setDefault(true);

    txtHelpText = withDesignName(new PlainTextBox, "txtHelpText");
    txtHelpText->setAccessibleName(QStringLiteral("Help text"));
    txtHelpText->setReadOnly(true);
    // Lines never wrap; long lines scroll sideways, and both scroll bars always show.
    txtHelpText->setLineWrapMode(QPlainTextEdit::NoWrap);
    txtHelpText->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    txtHelpText->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    txtHelpText->setMinimumSize(340, 230);

    txtHelpOn = withDesignName(new TextBox, "txtHelpOn");
    txtHelpOn->setToolTip(QStringLiteral("Tabrix Help"));
    txtHelpOn->setAccessibleName(QStringLiteral("Tabrix Help"));
    // The hidden box holds text only; each topic or editing reading overwrites it with helpOn_.
    txtHelpOn->setPlainText(QStringLiteral("Help on Zelt/Basic"));
    txtHelpOn->hide();

    auto* commands = new QVBoxLayout;
    commands->setSpacing(8);
    commands->addWidget(cmdGettingStarted);
    commands->addWidget(cmdEdit);
    commands->addWidget(cdmHelp);
    commands->addSpacing(6);
    // A stretch of 1 gives the text box all the spare height in the column.
    commands->addWidget(txtHelpText, 1);
    commands->addWidget(txtHelpOn);

    auto* middle = new QHBoxLayout;
    middle->setSpacing(14);
    middle->addLayout(commands, 1);
    middle->addWidget(buildTopicList());

    auto* title = new QHBoxLayout;
    title->addWidget(buildCorner(), 0, Qt::AlignTop);
    title->addWidget(lblHelp, 1);

    auto* closing = new QHBoxLayout;
    closing->addStretch(1);
    closing->addWidget(OKButton);
    closing->addWidget(CancelButton);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(16, 14, 16, 14);
    layout->setSpacing(12);
    layout->addLayout(title);
    layout->addLayout(middle, 1);
    layout->addLayout(closing);
    // SetFixedSize keeps the window at its layout's size hint.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    wireCommands();
}

// Fifty boxes on one spot: only the top one, number 50, can be seen.
QWidget* HelpWindow::buildCorner() {
    auto* corner = new QWidget;
    corner->setFixedSize(kCornerBox);
    // Each box covers the whole corner at (0, 0); because the boxes are read-only and take no
    // focus, the Tab key skips all fifty.
    for (int i = 1; i <= kCornerBoxes; ++i) {
        auto* box = new QLineEdit(corner);
        box->setObjectName(QStringLiteral("Text1_%1").arg(i));
        box->setAccessibleDescription(QStringLiteral("Text1(%1)").arg(i));
        box->setGeometry(QRect(QPoint(0, 0), kCornerBox));
        box->setReadOnly(true);
        box->setFocusPolicy(Qt::NoFocus);
        // Counting starts at 1, so slot i holds box i and slot 0 is never filled.
        Text1[static_cast<std::size_t>(i)] = box;
    }
    QLineEdit* top = Text1[kCornerBoxes];
    top->setText(QStringLiteral("    VORN"));
    top->setAccessibleName(QStringLiteral("VORN"));
    top->setStyleSheet(
        QStringLiteral("QLineEdit { background: #00c000; color: white; font-weight: bold; }"));
    // raise() puts box 50 on top of the others regardless of the order they were created in.
    top->raise();
    return corner;
}

QWidget* HelpWindow::buildTopicList() {
    lstHelp = withDesignName(new QListWidget, "lstHelp");
    lstHelp->setToolTip(QStringLiteral("Help Topics"));
    lstHelp->setAccessibleName(QStringLiteral("Help Topics"));
    lstHelp->setStyleSheet(QStringLiteral("QListWidget { color: red; }"));
    for (const HelpTopic& topic : HelpTopics::topics()) {
        // Rows are added in topics() order, so a row number is also the index that showTopic uses.
        lstHelp->addItem(topic.topic);
    }
    lstHelp->setFixedWidth(kTopicListWidth);
    // The window keeps its size whether the list is shown or not.
    QSizePolicy policy = lstHelp->sizePolicy();
    // Because the list keeps its space while hidden, the fixed-size window does not change size
    // when the list appears.
    policy.setRetainSizeWhenHidden(true);
    lstHelp->setSizePolicy(policy);
    lstHelp->hide();
    return lstHelp;
}

void HelpWindow::wireCommands() {
    // Clicking only shows the list; nothing in this class hides it again.
    connect(cdmHelp, &QPushButton::clicked, lstHelp, &QWidget::show);
    onItemChosen(lstHelp, [this](int row) { readTopic(row); });
    connect(cmdEdit, &QPushButton::clicked, this,
            [this] { readIntoHelpOn(HelpTopics::editingTheDatabase); });
    connect(cmdGettingStarted, &QPushButton::clicked, this, [this] {
        // The reading starts from the visible box's current text and writes its result back there,
        // not into helpOn_.
        QString text = txtHelpText->toPlainText();
        // The flag has to be set before the call, because the call unloads the window, and
        // closeEvent must then skip a second close.
        unloading_ = true;
        HelpTopics::gettingStarted(session_, text);
        txtHelpText->setPlainText(text);
    });
    // OK and Cancel share one handler: both mark the window as unloading and close it.
    const auto closeWindow = [this] {
        unloading_ = true;
        HelpTopics::close(session_);
    };
    connect(OKButton, &QPushButton::clicked, this, closeWindow);
    connect(CancelButton, &QPushButton::clicked, this, closeWindow);
}

void HelpWindow::readIntoHelpOn(void (*reading)(Session&, QString&)) {
    unloading_ = true;
    // helpOn_ is passed by reference, so whatever the reading leaves in it carries over to the
    // next reading.
    reading(session_, helpOn_);
    txtHelpOn->setPlainText(helpOn_);
}

void HelpWindow::readTopic(int index) {
    unloading_ = true;
    HelpTopics::showTopic(session_, index, helpOn_);
    // Copies whatever showTopic left in helpOn_, including when an out-of-range index left it
    // unchanged.
    txtHelpOn->setPlainText(helpOn_);
}

// The close box unloads the window like Cancel.
void HelpWindow::closeEvent(QCloseEvent* event) {
    // The event is always accepted; the flag only decides whether this close still has to unload
    // the window.
    event->accept();
    if (!unloading_) {
        unloading_ = true;
        HelpTopics::close(session_);
    }
}

}  // namespace vorn
